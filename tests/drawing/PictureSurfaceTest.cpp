#include "common/drawing/PictureSurface.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using drawing::FillStyle;
using drawing::PictureSurface;
using drawing::PrintedText;
using namespace Qt::StringLiterals;

constexpr int kTw = text::TwipsPerPixel;

// 100 x 100 pixels in the font the app substitutes for its default.
PictureSurface makeSurface()
{
    PictureSurface surface(100 * kTw, 100 * kTw);
    surface.setFontName(QStringLiteral("IPAGothic"));
    return surface;
}

TEST(PictureSurface, FontIsTheInstalledGothic)
{
    // Widths below depend on it; a fallback font would make them meaningless.
    QFont font(QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
}

TEST(PictureSurface, PrintMovesTheCursorByEachItemsWidth)
{
    PictureSurface surface = makeSurface();
    surface.setCurrentX(300);
    surface.setCurrentY(450);
    // A full-width character of this font is as wide as the 13 px line is high.
    EXPECT_EQ(surface.textWidth(u"牛乳"_s), 2 * 13 * kTw);
    const int abc = surface.textWidth(u"abc"_s);
    EXPECT_GT(abc, 0);
    EXPECT_EQ(abc % kTw, 0);

    surface.print({u"牛乳"_s, "abc"}, false);
    ASSERT_EQ(surface.printedTexts().size(), 2);
    EXPECT_EQ(surface.printedTexts()[0].xTwips, 300);
    EXPECT_EQ(surface.printedTexts()[1].xTwips, 300 + 390);
    EXPECT_EQ(surface.printedTexts()[1].yTwips, 450);
    EXPECT_EQ(surface.currentX(), 300 + 390 + abc);
    EXPECT_EQ(surface.currentY(), 450);

    // The next list carries on where the last one stopped.
    surface.print({"x"}, false);
    EXPECT_EQ(surface.printedTexts().last().xTwips, 300 + 390 + abc);
}

TEST(PictureSurface, NumbersGetASignPlaceAndATrailingSpace)
{
    struct Case {
        double value;
        const char* printed;
    };
    const std::vector<Case> cases = {
        {5, " 5 "}, {-5, "-5 "}, {0, " 0 "}, {98.5, " 98.5 "}, {-0.25, "-0.25 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        PictureSurface surface = makeSurface();
        surface.print({c.value}, false);
        ASSERT_EQ(surface.printedTexts().size(), 1);
        EXPECT_EQ(surface.printedTexts()[0].text, QString::fromUtf8(c.printed));
        EXPECT_EQ(surface.currentX(), surface.textWidth(QString::fromUtf8(c.printed)));
    }

    // Mixed with texts, each item keeps its own place; a whole number is a number too.
    PictureSurface surface = makeSurface();
    surface.printLine({"計", 1200, "円"});
    const QList<PrintedText>& texts = surface.printedTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[1].text, u" 1200 "_s);
    EXPECT_EQ(texts[1].xTwips, surface.textWidth(u"計"_s));
    EXPECT_EQ(texts[2].xTwips, texts[1].xTwips + surface.textWidth(u" 1200 "_s));
}

TEST(PictureSurface, EndOfLineGoesToTheStartOfTheNextLine)
{
    struct Case {
        double points;
        int lineHeight;
    };
    const std::vector<Case> cases = {{9.75, 195}, {12, 240}, {10, 195}, {8.25, 165}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        PictureSurface surface = makeSurface();
        surface.setFontSize(c.points);
        EXPECT_EQ(surface.lineHeight(), c.lineHeight);
        surface.setCurrentX(500);
        surface.setCurrentY(100);
        surface.printLine({"a", 1});
        EXPECT_EQ(surface.currentX(), 0);
        EXPECT_EQ(surface.currentY(), 100 + c.lineHeight);
        surface.printLine({}); // a blank line
        surface.newLine();
        EXPECT_EQ(surface.currentY(), 100 + 3 * c.lineHeight);
        EXPECT_EQ(surface.printedTexts().size(), 2);
    }
}

TEST(PictureSurface, RecordsEachTextWithItsPlaceAndFont)
{
    PictureSurface surface = makeSurface();
    surface.setCurrentX(150);
    surface.setCurrentY(390);
    surface.setFontSize(12);
    surface.setFontBold(true);
    surface.setForeColor(Qt::red);
    surface.print({"家計簿"}, true);
    surface.setFontName(QStringLiteral("IPAMincho"));
    surface.setFontBold(false);
    surface.setForeColor(Qt::blue);
    surface.print({"合計"}, false);

    const QList<PrintedText>& texts = surface.printedTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, u"家計簿"_s);
    EXPECT_EQ(texts[0].xTwips, 150);
    EXPECT_EQ(texts[0].yTwips, 390);
    EXPECT_EQ(texts[0].fontName, u"IPAGothic"_s);
    EXPECT_EQ(texts[0].size, 12);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(nameOf(texts[0].color), nameOf(Qt::red));
    EXPECT_EQ(texts[1].xTwips, 0);
    EXPECT_EQ(texts[1].yTwips, 390 + 240);
    EXPECT_EQ(texts[1].fontName, u"IPAMincho"_s);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_EQ(nameOf(texts[1].color), nameOf(Qt::blue));
}

TEST(PictureSurface, TextFillsItsOwnLineAndNoOther)
{
    struct Case {
        double points;
        bool bold;
    };
    const std::vector<Case> cases = {{9.75, false}, {9.75, true}, {12, false}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << (c.bold ? " bold" : ""));
        PictureSurface surface = makeSurface();
        surface.setFontSize(c.points);
        surface.setFontBold(c.bold);
        surface.setForeColor(Qt::red);
        const int line = surface.lineHeight() / kTw;
        surface.setCurrentX(10 * kTw);
        surface.setCurrentY(surface.lineHeight()); // the second line
        // Tall glyphs: full-width ideographs, a bar, an accent over a capital.
        surface.print({"髙漢|Åg"}, false);

        const QImage& image = surface.image();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == Qt::white)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ASSERT_GE(x, 10) << y;
                // Red blended over white, nothing else.
                ASSERT_EQ(pixel.red(), 255) << x << "," << y;
                ASSERT_EQ(pixel.green(), pixel.blue()) << x << "," << y;
            }
        }
        // The text's top is the cursor and it runs down to the last row of its line.
        EXPECT_EQ(top, line);
        EXPECT_EQ(bottom, 2 * line - 1);
    }
}

TEST(PictureSurface, DotPaintsOnePixelAndMovesTheCursor)
{
    PictureSurface surface = makeSurface();
    surface.dot(10 * kTw, 20 * kTw, Qt::blue);
    EXPECT_EQ(colorAt(surface.image(), 10, 20), nameOf(Qt::blue));
    EXPECT_EQ(colorAt(surface.image(), 11, 20), nameOf(Qt::white));
    EXPECT_EQ(colorAt(surface.image(), 10, 21), nameOf(Qt::white));
    EXPECT_EQ(surface.currentX(), 10 * kTw);
    EXPECT_EQ(surface.currentY(), 20 * kTw);
}

TEST(PictureSurface, LinesUseTheForeColourUnlessGivenOneAndLeaveTheCursorAtTheEnd)
{
    PictureSurface surface = makeSurface();
    surface.setForeColor(Qt::darkGreen);
    surface.line(10 * kTw, 10 * kTw, 90 * kTw, 10 * kTw);
    EXPECT_EQ(surface.currentX(), 90 * kTw);
    EXPECT_EQ(surface.currentY(), 10 * kTw);
    surface.lineFromCursor(90 * kTw, 90 * kTw, QColor(Qt::red));
    EXPECT_EQ(surface.currentY(), 90 * kTw);

    const QImage& image = surface.image();
    for (int x : {10, 50, 89})
        EXPECT_EQ(colorAt(image, x, 10), nameOf(Qt::darkGreen)) << x;
    EXPECT_EQ(colorAt(image, 50, 11), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, 50, 9), nameOf(Qt::white));
    for (int y : {11, 50, 90})
        EXPECT_EQ(colorAt(image, 90, y), nameOf(Qt::red)) << y;
    EXPECT_EQ(colorAt(image, 91, 50), nameOf(Qt::white));
}

TEST(PictureSurface, BoxesCoverBothCorners)
{
    struct Probe {
        int x;
        int y;
        bool outline; // on the outline of the box
        bool inside;  // inside or on it
    };
    // Corners given the wrong way round on purpose: (80, 60) then (20, 20).
    const std::vector<Probe> probes = {
        {20, 20, true, true},   {80, 60, true, true},   {80, 20, true, true},
        {50, 60, true, true},   {50, 40, false, true},  {19, 20, false, false},
        {81, 60, false, false}, {80, 61, false, false}, {20, 19, false, false},
    };
    PictureSurface outline = makeSurface();
    outline.box(80 * kTw, 60 * kTw, 20 * kTw, 20 * kTw, QColor(Qt::blue));
    PictureSurface filled = makeSurface();
    filled.setForeColor(Qt::green);
    filled.filledBox(80 * kTw, 60 * kTw, 20 * kTw, 20 * kTw);
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(colorAt(outline.image(), p.x, p.y), nameOf(p.outline ? Qt::blue : Qt::white));
        EXPECT_EQ(colorAt(filled.image(), p.x, p.y), nameOf(p.inside ? Qt::green : Qt::white));
    }
    EXPECT_EQ(filled.currentX(), 20 * kTw);
    EXPECT_EQ(filled.currentY(), 20 * kTw);
}

TEST(PictureSurface, CircleIsFilledOnlyWhenTheFillStyleIsSolid)
{
    for (FillStyle style : {FillStyle::Transparent, FillStyle::Solid}) {
        SCOPED_TRACE(style == FillStyle::Solid ? "solid" : "transparent");
        PictureSurface surface = makeSurface();
        surface.setFillStyle(style); // the default fill colour is dark red
        surface.circle(50 * kTw, 50 * kTw, 30 * kTw, Qt::blue);
        const QImage& image = surface.image();
        const QColor inside = style == FillStyle::Solid ? QColor(128, 0, 0) : QColor(Qt::white);
        EXPECT_EQ(colorAt(image, 50, 50), nameOf(inside));
        EXPECT_EQ(colorAt(image, 65, 40), nameOf(inside));
        for (QPoint edge : {QPoint(80, 50), QPoint(50, 20), QPoint(20, 50), QPoint(50, 80)})
            EXPECT_EQ(colorAt(image, edge.x(), edge.y()), nameOf(Qt::blue));
        EXPECT_EQ(colorAt(image, 84, 50), nameOf(Qt::white));
        EXPECT_EQ(colorAt(image, 75, 25), nameOf(Qt::white)); // outside, towards the corner
    }
}

TEST(PictureSurface, ClearStartsAfresh)
{
    PictureSurface surface = makeSurface();
    surface.filledBox(0, 0, 99 * kTw, 99 * kTw, QColor(Qt::black));
    surface.printLine({"残高", 3});
    surface.setBackColor(Qt::yellow);
    surface.clear();

    QImage expected(100, 100, QImage::Format_RGB32);
    expected.fill(Qt::yellow);
    EXPECT_TRUE(surface.image() == expected);
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 0);
    EXPECT_TRUE(surface.printedTexts().isEmpty());
}

TEST(PictureSurface, ResizeKeepsWhatIsDrawnAndFillsTheRest)
{
    PictureSurface surface = makeSurface();
    surface.filledBox(10 * kTw, 10 * kTw, 20 * kTw, 20 * kTw, QColor(Qt::red));
    surface.setBackColor(Qt::cyan);
    // Pixels are rounded: 3007 twips is 200.47 px, 1493 is 99.53.
    surface.resize(3007, 1493);
    EXPECT_EQ(surface.widthTwips(), 3007);
    EXPECT_EQ(surface.heightTwips(), 1493);
    EXPECT_EQ(surface.image().size(), QSize(200, 100));
    EXPECT_EQ(colorAt(surface.image(), 15, 15), nameOf(Qt::red));
    EXPECT_EQ(colorAt(surface.image(), 50, 50), nameOf(Qt::white)); // old back colour stays
    EXPECT_EQ(colorAt(surface.image(), 150, 50), nameOf(Qt::cyan));

    surface.resize(15 * kTw, 15 * kTw);
    EXPECT_EQ(surface.image().size(), QSize(15, 15));
    EXPECT_EQ(colorAt(surface.image(), 12, 12), nameOf(Qt::red));
}

// Every kind of call, some across the view's edges, some wholly outside it.
void drawEverything(PictureSurface& s)
{
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(Qt::green);
    s.filledBox(250 * kTw, 10 * kTw, 320 * kTw, 30 * kTw, QColor(Qt::red)); // across the left edge
    s.filledBox(20 * kTw, 10 * kTw, 40 * kTw, 30 * kTw, QColor(Qt::red));   // left of the view
    s.box(380 * kTw, 40 * kTw, 420 * kTw, 60 * kTw, QColor(Qt::blue));      // across the right edge
    s.line(0, 70 * kTw, 1000 * kTw, 75 * kTw, QColor(Qt::magenta));         // right across
    s.dot(350 * kTw, 5 * kTw, Qt::black);
    s.circle(340 * kTw, 50 * kTw, 15 * kTw, Qt::darkCyan);
    s.setCurrentX(290 * kTw); // the text starts left of the view and runs into it
    s.setCurrentY(80 * kTw);
    s.printLine({"家計簿 1200"});
    s.setForeColor(Qt::darkYellow);
    drawing::pie(s, 360, 10, 400, 50, QPoint(400, 30), QPoint(380, 10));
    drawing::polygon(s, {QPoint(305, 85), QPoint(330, 99), QPoint(295, 99)});
    drawing::polyline(s, {QPoint(0, 2), QPoint(350, 2), QPoint(395, 40)});
}

TEST(PictureSurface, ViewportHoldsOnlyItsPartOfTheWholeDrawing)
{
    // A drawing 1000 pixels wide, seen 100 pixels wide from pixel 300.
    PictureSurface whole(1000 * kTw, 100 * kTw);
    whole.setFontName(QStringLiteral("IPAGothic"));
    drawEverything(whole);

    PictureSurface view;
    view.setFontName(QStringLiteral("IPAGothic"));
    view.setViewport(300 * kTw, 100 * kTw);
    view.resize(1000 * kTw, 100 * kTw);
    EXPECT_EQ(view.widthTwips(), 1000 * kTw);
    EXPECT_EQ(view.image().size(), QSize(100, 100));
    EXPECT_EQ(view.viewLeftTwips(), 300 * kTw);
    EXPECT_EQ(view.viewRightTwips(), 400 * kTw);
    drawEverything(view);

    // Pixel for pixel what the whole drawing holds there. A slanted outline
    // that leaves the image may lose its pixel in the outermost column, where
    // the painter cuts it, so those two columns are probed on their own.
    const QImage part = whole.image().copy(300, 0, 100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 1; x < 99; ++x)
            ASSERT_EQ(colorAt(view.image(), x, y), colorAt(part, x, y)) << x << "," << y;
    }
    for (int y : {2, 20, 40, 50, 60, 70})
        for (int x : {0, 99})
            EXPECT_EQ(colorAt(view.image(), x, y), colorAt(part, x, y)) << x << "," << y;
    EXPECT_EQ(colorAt(view.image(), 10, 20), nameOf(Qt::red)); // the calls did reach the view
    EXPECT_EQ(colorAt(view.image(), 50, 5), nameOf(Qt::black));
    // Texts and the cursor stay in coordinates of the whole drawing.
    ASSERT_EQ(view.printedTexts().size(), 1);
    EXPECT_EQ(view.printedTexts()[0].xTwips, 290 * kTw);
    EXPECT_EQ(view.currentY(), 80 * kTw + view.lineHeight());
}

TEST(PictureSurface, ViewportCanCutTheDrawingAtTopAndBottomToo)
{
    // The same drawing seen from (300, 20), 100 by 65 pixels: the text at
    // rows 80 to 92 is cut at the bottom edge, the pie at the top edge.
    PictureSurface whole(1000 * kTw, 100 * kTw);
    whole.setFontName(QStringLiteral("IPAGothic"));
    drawEverything(whole);

    PictureSurface view;
    view.setFontName(QStringLiteral("IPAGothic"));
    view.setViewport(300 * kTw, 20 * kTw, 100 * kTw, 65 * kTw);
    view.resize(1000 * kTw, 100 * kTw);
    EXPECT_EQ(view.heightTwips(), 100 * kTw);
    EXPECT_EQ(view.image().size(), QSize(100, 65));
    EXPECT_EQ(view.viewTopTwips(), 20 * kTw);
    EXPECT_EQ(view.viewBottomTwips(), 85 * kTw);
    drawEverything(view);

    // As at the sides, the slanted line that enters from above may land a
    // pixel off in the two rows where the painter cuts it; the rest is exact,
    // the cut text in the bottom row and the box across the top one too.
    const QImage part = whole.image().copy(300, 20, 100, 65);
    for (int y = 0; y < 65; ++y) {
        for (int x = y < 2 ? 0 : 1; x < (y < 2 ? 60 : 99); ++x)
            ASSERT_EQ(colorAt(view.image(), x, y), colorAt(part, x, y)) << x << "," << y;
    }
    EXPECT_EQ(colorAt(view.image(), 50, 0), nameOf(Qt::white)); // the dot stands above the view
    EXPECT_EQ(colorAt(view.image(), 10, 5), nameOf(Qt::red));
    EXPECT_EQ(view.printedTexts()[0].yTwips, 80 * kTw);

    // A drawing shorter than the view ends the image where it ends.
    view.setViewport(0, 90 * kTw, 100 * kTw, 65 * kTw);
    EXPECT_EQ(view.image().size(), QSize(100, 10));
    view.setViewport(0, 100 * kTw);
    EXPECT_EQ(view.image().size(), QSize(100, 100));
}

TEST(PictureSurface, ViewportEndsWithTheDrawingAndCanBeLeft)
{
    PictureSurface surface;
    surface.setViewport(950 * kTw, 100 * kTw);
    surface.resize(1000 * kTw, 40 * kTw);
    EXPECT_EQ(surface.image().size(), QSize(50, 40)); // nothing is kept past the drawing's end
    surface.filledBox(990 * kTw, 0, 999 * kTw, 39 * kTw, QColor(Qt::red));
    EXPECT_EQ(colorAt(surface.image(), 40, 10), nameOf(Qt::red));
    EXPECT_EQ(colorAt(surface.image(), 39, 10), nameOf(Qt::white));

    // Moving the view starts a fresh image; so does going back to the whole drawing.
    surface.setViewport(0, 100 * kTw);
    EXPECT_EQ(surface.image().size(), QSize(100, 40));
    EXPECT_EQ(colorAt(surface.image(), 40, 10), nameOf(Qt::white));
    surface.clearViewport();
    EXPECT_FALSE(surface.hasViewport());
    EXPECT_EQ(surface.image().size(), QSize(1000, 40));
    surface.filledBox(990 * kTw, 0, 999 * kTw, 39 * kTw, QColor(Qt::red));
    EXPECT_EQ(colorAt(surface.image(), 990, 10), nameOf(Qt::red));
}

} // namespace
