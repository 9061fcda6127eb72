// A drawing on paper: the parts the sheets show and the PDF that holds them.

#include "common/drawing/PictureSheets.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

using namespace drawing;

namespace {

// A drawing of `whole` pixels of which a sheet shows at least `sheet`.
PictureOnPaper pictureOf(QSize whole, QSize sheet, int keptLeft = 0)
{
    PictureOnPaper p;
    p.whole = whole;
    p.sheet = sheet;
    p.keptLeft = keptLeft;
    p.part = [](const QRect& part) {
        QImage image(part.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    p.heading = QStringLiteral("日付別支出額　2026/12/13");
    p.headingFont = QFont(QStringLiteral("IPAGothic"), 10);
    return p;
}

TEST(PictureSheets, PartsCoverTheWholeDrawingAcrossThenDown)
{
    struct Case {
        const char* name;
        QSize whole;
        int sheetWidth, keptLeft, partHeight;
        std::vector<QRect> parts;
    };
    const std::vector<Case> cases = {
        {"fits one sheet", {300, 200}, 300, 0, 500, {{0, 0, 300, 200}}},
        {"a tall list goes down",
         {300, 1000},
         300,
         0,
         400,
         {{0, 0, 300, 400}, {0, 400, 300, 400}, {0, 800, 300, 200}}},
        {"a wide graph goes across, each part behind the axis panel of the last",
         {1000, 200},
         400,
         60,
         500,
         {{0, 0, 400, 200}, {340, 0, 400, 200}, {680, 0, 320, 200}}},
        {"a part that would only show the panel is not needed",
         {740, 200},
         400,
         60,
         500,
         {{0, 0, 400, 200}, {340, 0, 400, 200}}},
        {"both ways: across first",
         {500, 300},
         300,
         0,
         200,
         {{0, 0, 300, 200}, {300, 0, 200, 200}, {0, 200, 300, 100}, {300, 200, 200, 100}}},
        {"a sheet no wider than the panel still moves on",
         {12, 10},
         10,
         10,
         10,
         {{0, 0, 10, 10}, {1, 0, 10, 10}, {2, 0, 10, 10}}},
        {"nothing drawn", {0, 0}, 300, 0, 400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheetParts(pictureOf(c.whole, {c.sheetWidth, 1}, c.keptLeft), c.partHeight),
                  c.parts);
    }
    // Rows of 13.5 pixels: each sheet ends where a row does (after 27 rows
    // at 364.5, after 54 at 729).
    PictureOnPaper rows = pictureOf({300, 1000}, {300, 1});
    rows.rowPitch = 13.5;
    EXPECT_EQ(sheetParts(rows, 370),
              (std::vector<QRect>{{0, 0, 300, 364}, {0, 364, 300, 365}, {0, 729, 300, 271}}));
}

TEST(PictureSheets, PdfHoldsOneSheetAPartUpToTheLimit)
{
    const auto pdfPages = [](const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return QString::fromLatin1(pdf).count(page);
    };
    // Six frames of a graph side by side: one landscape sheet each.
    const PictureOnPaper wide = pictureOf({6 * 500 - 5 * 60, 380}, {500, 380}, 60);
    EXPECT_TRUE(wantsLandscape(wide));
    const PdfPages whole = pdfOfPicture(wide, QStringLiteral("家計"), 100);
    ASSERT_TRUE(whole.pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(whole.pdf), 6);
    EXPECT_FALSE(whole.tooMany);
    const PdfPages cut = pdfOfPicture(wide, QStringLiteral("家計"), 4);
    EXPECT_EQ(pdfPages(cut.pdf), 4);
    EXPECT_TRUE(cut.tooMany);
    // A list three frames tall stands upright, a frame or more on each sheet.
    const PictureOnPaper tall = pictureOf({350, 3 * 480}, {350, 480});
    EXPECT_FALSE(wantsLandscape(tall));
    const int tallPages = pdfPages(pdfOfPicture(tall, QStringLiteral("家計"), 100).pdf);
    EXPECT_GE(tallPages, 2);
    EXPECT_LE(tallPages, 3);
}

} // namespace
