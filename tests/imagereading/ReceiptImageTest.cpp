/*
 * Exercises the path from an image file to a receipt draft. readReceiptImage runs an engine from
 * EngineRecognizer::create over a file and returns an ImageDraft, whose draft, error and page are
 * checked. prepareReceiptImage and pictureKind are also called on their own, to check how files
 * that are no image are reported, how EXIF orientation and size shape the prepared image, and how
 * faded print is stretched. Every file is written into a QTemporaryDir, which deletes it when the
 * test ends.
 */
#include "tallyra/imagereading/EngineRecognizer.h"
#include "tallyra/imagereading/ReceiptImage.h"

#include "tests/PrintQt.h"
#include "tests/imagereading/RenderedReceipt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace tallyra::imagereading;
using tallyra::test::renderedReceipt;

namespace {

TEST(ReceiptImage, TheEngineReadsARenderedReceipt)
{
    QString error;
    // create reports failure by returning an empty result and filling error, so the assert stops
    // the test before *engine is used below.
    const auto engine = EngineRecognizer::create(error);
    ASSERT_TRUE(engine) << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipt.png"));
    ASSERT_TRUE(renderedReceipt().save(path));

    // To pass, the engine must read the drawn text back: 189 + 198 + 150 = 537, so the items
    // balance against the printed total.
    const ImageDraft read = readReceiptImage(path, *engine);
    ASSERT_TRUE(read.draft) << read.error.toStdString();
    EXPECT_EQ(read.draft->store.value_or(QString()), QStringLiteral("スーパーみどり"));
    EXPECT_EQ(read.draft->date.value_or(QDate()), QDate(2026, 1, 5));
    EXPECT_EQ(read.draft->printedTotal.value_or(-1), 537);
    EXPECT_TRUE(read.draft->balances());
    // The rendered receipt of six lines is 600 by 60 + 6 × (30 + 22) + 46 = 418 pixels, and the
    // page must keep that size.
    EXPECT_EQ(read.page.size, renderedReceipt().size());
}

TEST(ReceiptImage, FilesThatAreNoImageGetAMessage)
{
    QTemporaryDir dir;
    // The PNG is encoded into memory once, then used cut in half below and again whole under a
    // .txt name.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        renderedReceipt().save(&buffer, "PNG");
    }
    // Each case holds a file name, the bytes to write, a fragment the error must contain, and the
    // kind pictureKind must report.
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* says;
        PictureKind kind;
    } cases[] = {
        {"empty.png", QByteArray(), u"空のファイルです", PictureKind::Other},
        {"scan.png", QByteArray("%PDF-1.7\n%\xe2\xe3\n1 0 obj"), u"PDF です",
         PictureKind::UnreadablePicture},
        {"photo.jpg",
         QByteArray("\0\0\0\x18"
                    "ftypheic\0\0\0\0",
                    16),
         u"HEIC", PictureKind::UnreadablePicture},
        {"notes.png", QByteArray("スーパーみどり\r\n牛乳 \\189\r\n"), u"ではありません",
         PictureKind::Other},
        // An image by its start: reading it says what is wrong.
        {"cut.png", png.left(png.size() / 2), u"画像として読めません", PictureKind::Image},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        // The error must both carry the case's fragment and name the file. Kind and decoding are
        // checked separately, so cut.png counts as an Image by kind yet still fails to prepare.
        const PreparedImage prepared = prepareReceiptImage(path);
        EXPECT_TRUE(prepared.image.isNull());
        EXPECT_TRUE(prepared.error.contains(QString::fromUtf16(c.says)))
            << prepared.error.toStdString();
        EXPECT_TRUE(prepared.error.contains(QString::fromLatin1(c.name)));
        EXPECT_EQ(pictureKind(path), c.kind);
    }
    // By content, not by name.
    const QString named = dir.filePath(QStringLiteral("receipt.txt"));
    QFile f(named);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    // Full PNG bytes behind a .txt name still give Image.
    EXPECT_EQ(pictureKind(named), PictureKind::Image);
}

TEST(ReceiptImage, OrientationAndSizeAreTheImageAsShown)
{
    QTemporaryDir dir;
    // A phone held upright stores its photo lying down, with an EXIF orientation.
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    QImage lying(400, 200, QImage::Format_RGB32);
    lying.fill(Qt::white);
    QImageWriter writer(photo);
    // The file stores 400 × 200 pixels plus a rotate-90 transformation, so the size as shown, and
    // the prepared image, must be 200 × 400.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(lying)) << writer.errorString().toStdString();
    const PreparedImage upright = prepareReceiptImage(photo);
    EXPECT_EQ(upright.shownSize, QSize(200, 400));
    EXPECT_EQ(upright.image.size(), QSize(200, 400));

    const QString path = dir.filePath(QStringLiteral("wide.png"));
    // shownSize keeps the 5000 × 1200 of the file, while the prepared image is scaled to
    // MaxRecognisedSide wide and turned into 8-bit grey.
    QImage big(5000, 1200, QImage::Format_RGB32);
    big.fill(Qt::white);
    ASSERT_TRUE(big.save(path));
    const PreparedImage prepared = prepareReceiptImage(path);
    EXPECT_EQ(prepared.shownSize, QSize(5000, 1200));
    EXPECT_EQ(prepared.image.width(), MaxRecognisedSide);
    EXPECT_EQ(prepared.image.format(), QImage::Format_Grayscale8);
}

// Faded print, grey on grey with a gradient, is read as if it were fresh.
TEST(ReceiptImage, FadedPrintIsStretchedToFullContrast)
{
    QString error;
    const auto engine = EngineRecognizer::create(error);
    ASSERT_TRUE(engine) << error.toStdString();
    QImage faded = renderedReceipt().convertToFormat(QImage::Format_Grayscale8);
    // Each pixel is mapped into 150..229: ink at 0 becomes 150 plus up to 19 from the
    // left-to-right gradient, and white at 255 becomes 150 + 60 + up to 19.
    for (int y = 0; y < faded.height(); ++y) {
        uchar* line = faded.scanLine(y);
        for (int x = 0; x < faded.width(); ++x)
            line[x] = uchar(150 + line[x] * 60 / 255 + x * 20 / faded.width());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faded.png"));
    ASSERT_TRUE(faded.save(path));

    const PreparedImage prepared = prepareReceiptImage(path);
    // Starting at the opposite extremes lets the first pixel set both.
    int darkest = 255, lightest = 0;
    for (int y = 0; y < prepared.image.height(); ++y)
        for (int x = 0; x < prepared.image.width(); ++x) {
            darkest = std::min<int>(darkest, prepared.image.constScanLine(y)[x]);
            lightest = std::max<int>(lightest, prepared.image.constScanLine(y)[x]);
        }
    // Preparation must spread the roughly 80 levels of the faded file to at least 10..245.
    EXPECT_LE(darkest, 10);
    EXPECT_GE(lightest, 245);

    // The engine must still read the total 537 from the faded file.
    const ImageDraft read = readReceiptImage(path, *engine);
    ASSERT_TRUE(read.draft) << read.error.toStdString();
    EXPECT_EQ(read.draft->printedTotal.value_or(-1), 537);
    EXPECT_TRUE(read.draft->balances());
}

} // namespace
