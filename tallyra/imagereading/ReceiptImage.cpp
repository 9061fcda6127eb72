/*
 * Turns an image file into a grey, upright, size-limited picture for text recognition, then maps
 * what the recognizer reads back onto the picture as the user sees it. prepareReceiptImage decodes
 * by content with the EXIF turn applied, caps first the decoded pixel count and then the longest
 * side, converts to grey and stretches faded contrast. On failure it fills in a message chosen
 * from the file's first bytes. readReceiptImage runs it, hands the image to the recognizer,
 * rescales every line and word box to the shown size and reads the layout into a draft;
 * pictureKind applies the same content tests to sort files.
 */
#include "tallyra/imagereading/ReceiptImage.h"

#include "tallyra/imagereading/ReceiptLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace tallyra::imagereading {
namespace {

// Decoding is asked for no more pixels than this; recognition needs far fewer.
constexpr qint64 MaxDecodedPixels = 24'000'000;

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// True for a PDF, told by its leading "%PDF", or for a HEIF container whose ftyp box carries one
// of these brands at bytes 4 to 11. These are the same tests refusedFileMessage makes one by one
// to pick its message.
bool isUnreadablePicture(const QByteArray& head)
{
    const QByteArray brand = head.mid(4, 8);
    return head.startsWith("%PDF") || brand == "ftypheic" || brand == "ftypheix" ||
           brand == "ftypmif1" || brand == "ftyphevc";
}

// What a file the image reader refuses is, told from its first bytes.
QString refusedFileMessage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 を読めません。%2。").arg(shownName(path), f.errorString());
    // Sixteen bytes cover both the PDF signature and the brand at bytes 4 to 11. A shorter file
    // just gives a shorter head, which matches neither.
    const QByteArray head = f.read(16);
    if (head.isEmpty())
        return QStringLiteral("%1 は空のファイルです。").arg(shownName(path));
    if (head.startsWith("%PDF"))
        return QStringLiteral("%1 は PDF です。PNG か JPEG の画像にしてから読み取ってください。")
            .arg(shownName(path));
    const QByteArray brand = head.mid(4, 8);
    if (brand == "ftypheic" || brand == "ftypheix" || brand == "ftypmif1" || brand == "ftyphevc")
        return QStringLiteral("%1 は HEIC の写真です。JPEG にしてから読み取ってください。")
            .arg(shownName(path));
    return QStringLiteral("%1 は読み取れる画像（PNG, JPEG, TIFF, BMP）ではありません。")
        .arg(shownName(path));
}

// Faded thermal print: the grey levels between the darkest and the lightest
// hundredth of the pixels spread over the whole range, so the text is black
// on white again. An image already of full contrast is left as it is.
void stretchContrast(QImage& grey)
{
    std::array<qint64, 256> histogram{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ++histogram[line[x]];
    }
    // The tail is a hundredth of the pixels. With 1,000,000 pixels, low stops at the first level
    // where the running count from black passes 10,000, and high does the same counting down from
    // white.
    const qint64 pixels = qint64(grey.width()) * grey.height();
    const qint64 tail = pixels / 100;
    int low = 0, high = 255;
    for (qint64 seen = 0; low < 255 && (seen += histogram[std::size_t(low)]) <= tail;)
        ++low;
    for (qint64 seen = 0; high > 0 && (seen += histogram[std::size_t(high)]) <= tail;)
        --high;
    // A spread of 200 or more counts as full contrast, and a spread under 16 is too narrow to
    // stretch; both leave the image unchanged.
    if (high - low >= 200 || high - low < 16)
        return;
    // Example: low 60 and high 180 map 120 to 60*255/120 = 127, every level at or under 60 to 0
    // and every level at or over 180 to 255.
    std::array<uchar, 256> map{};
    for (int v = 0; v < 256; ++v)
        map[std::size_t(v)] = uchar(std::clamp((v - low) * 255 / (high - low), 0, 255));
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            line[x] = map[line[x]];
    }
}

QRect scaledBox(const QRect& box, double sx, double sy)
{
    // A null box stays null, so callers can still tell that it has no position.
    if (box.isNull())
        return box;
    // toAlignedRect rounds outwards, so the result always covers the scaled area.
    return QRectF(box.x() * sx, box.y() * sy, box.width() * sx, box.height() * sy).toAlignedRect();
}

} // namespace

PictureKind pictureKind(const QString& path)
{
    // The content decides, not the suffix: anything Qt's image plugins can read is an Image, and
    // only then are the first bytes checked for a PDF or HEIC. A file that cannot be opened is
    // Other.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.canRead())
        return PictureKind::Image;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && isUnreadablePicture(f.read(16)))
        return PictureKind::UnreadablePicture;
    return PictureKind::Other;
}

PreparedImage prepareReceiptImage(const QString& path)
{
    PreparedImage prepared;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Auto-transform applies the EXIF orientation while reading, so the decoded image comes out
    // upright. reader.size() still gives the stored size, which is why it is transposed when the
    // transform turns the image by 90 degrees.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        prepared.error = refusedFileMessage(path);
        return prepared;
    }
    QSize stored = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    prepared.shownSize = turned ? stored.transposed() : stored;
    // Example: a 6000×5000 photo (30,000,000 pixels) gets f = sqrt(0.8) ≈ 0.894 and is decoded at
    // 5366×4472, just under the cap. The side ratio is kept, and neither side drops below 1.
    if (stored.isValid() && qint64(stored.width()) * stored.height() > MaxDecodedPixels) {
        const double f =
            std::sqrt(double(MaxDecodedPixels) / (double(stored.width()) * stored.height()));
        reader.setScaledSize(
            QSize(std::max(1, int(stored.width() * f)), std::max(1, int(stored.height() * f))));
    }
    QImage image = reader.read();
    // When the stored size was over the cap, the failure is reported with that size; otherwise it
    // is reported with the reader's own error text.
    if (image.isNull()) {
        prepared.error =
            stored.isValid() && qint64(stored.width()) * stored.height() > MaxDecodedPixels
                ? QStringLiteral("%1 は大きすぎて読めません（%2×%3 ピクセル）。")
                      .arg(shownName(path))
                      .arg(stored.width())
                      .arg(stored.height())
                : QStringLiteral("%1 を画像として読めません（%2）。")
                      .arg(shownName(path), reader.errorString());
        return prepared;
    }
    // Some formats report no size before decoding; in that case the decoded, already turned image
    // gives it.
    if (!prepared.shownSize.isValid())
        prepared.shownSize = image.size();
    // The 5366×4472 decode above comes out at about 3500×2917 here. This step also bounds long,
    // narrow images that stay under the pixel cap.
    if (std::max(image.width(), image.height()) > MaxRecognisedSide)
        image = image.scaled(MaxRecognisedSide, MaxRecognisedSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    prepared.image = image.convertToFormat(QImage::Format_Grayscale8);
    // The grey conversion must come first, because stretchContrast reads one byte per pixel.
    stretchContrast(prepared.image);
    return prepared;
}

ImageDraft readReceiptImage(const QString& path, TextRecognizer& recognizer,
                            const Vocabulary* vocabulary)
{
    ImageDraft result;
    result.image = path;
    const PreparedImage prepared = prepareReceiptImage(path);
    // A null image means preparation failed: the draft stays empty and the page holds no lines.
    if (prepared.image.isNull()) {
        result.error = prepared.error;
        return result;
    }
    result.page = recognizer.recognise(prepared.image);
    // Boxes go back to the image as the user sees it.
    const double sx = double(prepared.shownSize.width()) / prepared.image.width();
    const double sy = double(prepared.shownSize.height()) / prepared.image.height();
    result.page.size = prepared.shownSize;
    for (RecognisedLine& line : result.page.lines) {
        line.box = scaledBox(line.box, sx, sy);
        for (RecognisedWord& word : line.words)
            word.box = scaledBox(word.box, sx, sy);
    }
    // The layout is read after rescaling, so the draft's boxes are in shown pixels too.
    result.draft = readReceiptLayout(result.page, vocabulary);
    return result;
}

} // namespace tallyra::imagereading
