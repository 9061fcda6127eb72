// The add-ins' share pies: the wedge's geometry probed in the drawing, the
// grids and rows of cells, the total pie's square, and labels that keep clear
// of each other and of the pies.

#include "addins/core/PieGraphs.h"

#include "addins/core/SharePie.h"
#include "common/text/Twips.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace addins;
using namespace addins::graphs;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kTw = text::TwipsPerPixel;

const QString kWhite = nameOf(Qt::white);
const QString kDark = nameOf(kSharePieDark);
const QString kLight = nameOf(kSharePieLight);

drawing::PictureSurface newSurface()
{
    drawing::PictureSurface surface;
    surface.setFontName(u"IPAGothic"_s);
    return surface;
}

// The colour halfway out from the centre of `box` at a clock position
// (hours, 12 at the top, running clockwise).
QString colorAtClock(const QImage& image, const QRect& box, double hours)
{
    const double angle = hours / 12 * 2 * std::numbers::pi;
    const double cx = (box.left() + box.right()) / 2.0;
    const double cy = (box.top() + box.bottom()) / 2.0;
    const double r = box.width() / 4.0;
    return colorAt(image, static_cast<int>(std::lround(cx + r * std::sin(angle))),
                   static_cast<int>(std::lround(cy - r * std::cos(angle))));
}

// Where a printed text lies, in pixels of the whole drawing.
QRect textRect(const drawing::PictureSurface& surface, const drawing::PrintedText& t)
{
    return QRect(t.xTwips / kTw, t.yTwips / kTw, surface.textWidth(t.text) / kTw,
                 surface.lineHeight() / kTw);
}

QStringList printed(const drawing::PictureSurface& surface)
{
    QStringList out;
    for (const drawing::PrintedText& t : surface.printedTexts())
        out << t.text;
    return out;
}

// Whether a text's box comes within the pen of the disc in `pie`.
bool overDisc(const QRect& text, const QRect& pie)
{
    const double cx = (pie.left() + pie.right()) / 2.0;
    const double cy = (pie.top() + pie.bottom()) / 2.0;
    const double nx = std::clamp(cx, double(text.left()), double(text.right()));
    const double ny = std::clamp(cy, double(text.top()), double(text.bottom()));
    return std::hypot(nx - cx, ny - cy) <= pie.width() / 2.0 + 2;
}

// No text runs over another, over a pie, or off the drawing.
void expectTextsClear(const drawing::PictureSurface& surface, const std::vector<QRect>& pies)
{
    const QRect drawing(0, 0, surface.widthTwips() / kTw, surface.heightTwips() / kTw);
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRect r = textRect(surface, texts[i]);
        SCOPED_TRACE(texts[i].text.toStdString());
        EXPECT_TRUE(drawing.contains(r)) << r.x() << "," << r.y() << " " << r.width();
        for (const QRect& pie : pies)
            EXPECT_FALSE(overDisc(r, pie)) << pie.x() << "," << pie.y();
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(r.intersects(textRect(surface, texts[j]))) << texts[j].text.toStdString();
    }
}

// ---- one pie ------------------------------------------------------------------

TEST(SharePie, TheDarkWedgeRunsClockwiseFromTwelveThroughTheFilteredShare)
{
    const QRect box(QPoint(20, 20), QPoint(220, 220));
    struct Case {
        const char* name;
        double total;
        double filtered;
        std::vector<std::pair<double, bool>> dark; // clock position, dark there
    };
    const std::vector<Case> cases = {
        {"25 %: twelve to three",
         400,
         100,
         {{1.5, true}, {2.8, true}, {3.2, false}, {7.5, false}, {11.8, false}}},
        {"75 %: twelve to nine",
         400,
         300,
         {{1.5, true}, {7.5, true}, {8.8, true}, {9.2, false}, {10.5, false}}},
        {"0 %: all light", 400, 0, {{1.5, false}, {4.5, false}, {7.5, false}, {10.5, false}}},
        {"no total: all light", 0, 0, {{1.5, false}, {7.5, false}}},
        {"a share but no total: all light", 0, 50, {{1.5, false}, {7.5, false}}},
        {"100 %: all dark", 400, 400, {{0.5, true}, {4.5, true}, {7.5, true}, {11.5, true}}},
        // Rounded to a pixel, the end of these wedges lands on twelve o'clock.
        {"99.99 %: dark, not the whole disc light", 1e4, 9999, {{4.5, true}, {11.5, true}}},
        {"0.01 %: light, not the whole disc dark", 1e4, 1, {{1.5, false}, {10.5, false}}},
        // Negative amounts can push a share past the whole or below nothing.
        {"150 % reads as full", 100, 150, {{4.5, true}, {10.5, true}}},
        {"-50 % reads as nothing", 100, -50, {{4.5, false}, {10.5, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::PictureSurface surface = newSurface();
        surface.resize(240 * kTw, 240 * kTw);
        DrawDisc(surface, box, kSharePieDark);
        DrawLightPart(surface, box, TwelveOClock(box), c.total, c.filtered, kSharePieLight);
        for (const auto& [hours, dark] : c.dark)
            EXPECT_EQ(colorAtClock(surface.image(), box, hours), dark ? kDark : kLight) << hours;
    }
}

TEST(SharePie, AFullPieKeepsItsLightSliverAtTwelveOnly)
{
    const QRect box(QPoint(20, 20), QPoint(220, 220));
    drawing::PictureSurface surface = newSurface();
    surface.resize(240 * kTw, 240 * kTw);
    DrawDisc(surface, box, kSharePieDark);
    DrawLightPart(surface, box, TwelveOClock(box), 600, 600, kSharePieLight);
    // The sliver is 3 pixels wide at the rim, right of twelve o'clock, and
    // narrows to the centre: whatever light shows stands there.
    const QImage& image = surface.image();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (colorAt(image, x, y) == kLight) {
                EXPECT_GE(x, 119) << x << "," << y;
                EXPECT_LE(x, 124) << x << "," << y;
                EXPECT_LT(y, 120) << x << "," << y;
            }
    // Its second radius stands 3 pixels right of twelve o'clock.
    EXPECT_EQ(colorAt(image, 123, 26), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, 127, 26), kDark);
}

TEST(SharePie, GridPiesStartAtTheirOwnTwelveWhateverTheWidth)
{
    // The start radial point of a grid cell is the column's middle; worked
    // out apart from the pie box it fell a pixel beside the box's middle for
    // some widths, and a share of a hair then drew the whole disc dark.
    // Rows of 500 / 3 pixels: the cells' sides are cut to whole pixels.
    for (int width = 600; width < 630; ++width) {
        SCOPED_TRACE(width);
        drawing::PictureSurface surface = newSurface();
        surface.resize(width * kTw, 500 * kTw);
        for (int k = 1; k < 6; ++k) {
            const PieCell cell = GridCell(width * kTw, 500 * kTw, 3, k);
            EXPECT_EQ(cell.twelveOClock.x(), (cell.pieBox.left() + cell.pieBox.right()) / 2);
            EXPECT_EQ(cell.twelveOClock.y(), cell.top);
            DrawDisc(surface, cell.pieBox, kSharePieDark);
            DrawLightPart(surface, cell.pieBox, cell.twelveOClock, 1e5, 1, kSharePieLight);
            for (double hours : {1.5, 4.5, 7.5, 10.5})
                EXPECT_EQ(colorAtClock(surface.image(), cell.pieBox, hours), kLight) << k;
        }
    }
}

// ---- the grand total ----------------------------------------------------------

// One row per store, all on one day.
AddinSession shopsOf(std::initializer_list<std::pair<const char*, double>> stores)
{
    QStringList rows;
    for (const auto& [store, amount] : stores)
        rows << row(QString::fromUtf8(store), u"2003/5/4"_s, u"10:00"_s, u"品"_s, u"食品"_s,
                    amount);
    return sessionOf(rows);
}

void filterStores(AddinSession& s, const QStringList& stores)
{
    FilterRecord filter;
    filter.stores = stores;
    s.refilter(filter);
}

TEST(DrawTotalPie, IsASquareCentredAlongTheLongerSide)
{
    AddinSession s = shopsOf({{"A", 300}, {"B", 100}});
    struct Case {
        GraphView view;
        int side;
        QPoint offset;
    };
    const std::vector<Case> cases = {
        {{600, 400, 0}, 400, {100, 0}},
        {{300, 500, 0}, 300, {0, 100}},
        {{401, 400, 0}, 400, {0, 0}},
        // A scroll left over from a scrolled graph changes nothing.
        {{700, 500, 90}, 500, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        drawing::PictureSurface surface = newSurface();
        const GraphFrame frame = DrawTotalPie(s, c.view, surface);
        EXPECT_EQ(surface.image().size(), QSize(c.side, c.side));
        EXPECT_EQ(frame.dspOffset, c.offset);
        EXPECT_FALSE(frame.scrollVisible);
        EXPECT_EQ(frame.scrollMax, 0);
        EXPECT_EQ(frame.widthTwips, c.side * kTw);
    }
}

TEST(DrawTotalPie, TheWedgeIsTheFilteredShareAndTheLabelsStandOutsideIt)
{
    AddinSession s = shopsOf({{"A", 300}, {"B", 100}});
    filterStores(s, {u"B"_s});
    drawing::PictureSurface surface = newSurface();
    const GraphFrame frame = DrawTotalPie(s, {600, 400, 0}, surface);
    ASSERT_EQ(frame.dspOffset, QPoint(100, 0));

    // D = 400: the disc from (100, 100) to (300, 300).
    const QRect disc(QPoint(100, 100), QPoint(300, 300));
    const QImage& image = surface.image();
    EXPECT_EQ(colorAtClock(image, disc, 1.5), nameOf(kTotalPieDark));
    EXPECT_EQ(colorAtClock(image, disc, 7.5), nameOf(kTotalPieLight));
    EXPECT_EQ(colorAtClock(image, disc, 4.5), nameOf(kTotalPieLight));
    EXPECT_EQ(colorAt(image, 50, 200), kWhite);

    EXPECT_EQ(printed(surface), QStringList({u"フィルター分 "_s, u"100円"_s, u"25%"_s, u"総計 "_s,
                                             u"400"_s, u"円"_s}));
    // 30 pixels out from the circle at the middle of the wedge (half of 25 %
    // of the add-ins' 2·3.1415), raised by 15.
    const double half = PiePi / 4;
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    EXPECT_NEAR(texts[0].xTwips, (200 + std::sin(half) * 130) * kTw, 1);
    EXPECT_NEAR(texts[0].yTwips, (200 - 15 - std::cos(half) * 130) * kTw, 1);
    for (int line : {1, 2}) {
        EXPECT_EQ(texts[line].xTwips, texts[0].xTwips);
        EXPECT_EQ(texts[line].yTwips, texts[0].yTwips + line * surface.lineHeight());
    }
    EXPECT_EQ(texts[3].xTwips, 140 * kTw);
    EXPECT_EQ(texts[3].yTwips, 40 * kTw);
    expectTextsClear(surface, {disc});
}

TEST(DrawTotalPie, NothingSpentOrNothingFilteredIsALightDiscAtNoPercent)
{
    struct Case {
        const char* name;
        AddinSession session;
        QStringList filter;
        QStringList texts;
    };
    std::vector<Case> cases;
    cases.push_back({"no filter",
                     shopsOf({{"A", 300}, {"B", 100}}),
                     {},
                     {u"フィルター分 "_s, u"円"_s, u"0%"_s, u"総計 "_s, u"400"_s, u"円"_s}});
    // Every amount 0: no share can be taken of the grand total.
    cases.push_back({"nothing spent",
                     shopsOf({{"A", 0}, {"B", 0}}),
                     {u"B"_s},
                     {u"フィルター分 "_s, u"円"_s, u"0%"_s, u"総計 "_s, u"円"_s}});
    // A refund that cancels the spending: a share of nothing is no share.
    cases.push_back({"spending cancelled",
                     shopsOf({{"A", -100}, {"B", 100}}),
                     {u"B"_s},
                     {u"フィルター分 "_s, u"100円"_s, u"0%"_s, u"総計 "_s, u"円"_s}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        filterStores(c.session, c.filter);
        drawing::PictureSurface surface = newSurface();
        DrawTotalPie(c.session, {400, 400, 0}, surface);
        const QRect disc(QPoint(100, 100), QPoint(300, 300));
        for (double hours : {1.5, 4.5, 7.5, 10.5})
            EXPECT_EQ(colorAtClock(surface.image(), disc, hours), nameOf(kTotalPieLight)) << hours;
        EXPECT_EQ(printed(surface), c.texts);
        // The label stands over twelve o'clock, above the disc.
        EXPECT_EQ(surface.printedTexts()[0].xTwips, 200 * kTw);
        expectTextsClear(surface, {disc});
    }
}

TEST(DrawTotalPie, TheShareLabelNeverRunsOffThePictureOrOverThePie)
{
    // Half the total puts the label right of the disc, where a small square
    // has no room for it.
    AddinSession s = shopsOf({{"ドラッグストア", 12345678}, {"B", 12345678}});
    filterStores(s, {u"B"_s});
    struct Case {
        GraphView view;
        int width;   // of the picture, pixels
        int offsetX; // in GraphBase
    };
    const std::vector<Case> cases = {
        {{800, 600, 0}, 600, 100}, // room in the square
        {{520, 340, 0}, 372, 90},  // the square grows into GraphBase's spare width
        {{380, 340, 0}, 372, 8},   // and moves left where GraphBase ends first
        {{360, 340, 0}, 360, 0},   // too little: the label moves in, beside the disc
        {{340, 340, 0}, 340, 0},   // none to spare: the label moves below the disc
        {{340, 600, 0}, 340, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.baseWidth);
        drawing::PictureSurface surface = newSurface();
        const GraphFrame frame = DrawTotalPie(s, c.view, surface);
        const int D = std::min(c.view.baseWidth, c.view.baseHeight);
        EXPECT_NEAR(surface.image().width(), c.width, 1);
        EXPECT_EQ(surface.image().height(), D);
        EXPECT_NEAR(frame.dspOffset.x(), c.offsetX, 1);
        EXPECT_EQ(frame.dspOffset.y(), (c.view.baseHeight - D) / 2);
        EXPECT_LE(frame.dspOffset.x() + surface.image().width(), c.view.baseWidth);
        const QRect disc(QPoint(D / 4, D / 4), QPoint(3 * D / 4, 3 * D / 4));
        EXPECT_EQ(colorAtClock(surface.image(), disc, 3), nameOf(kTotalPieDark));
        EXPECT_EQ(colorAtClock(surface.image(), disc, 9), nameOf(kTotalPieLight));
        expectTextsClear(surface, {disc});
    }
}

// ---- the grids of weekdays and price bands ------------------------------------

// Sunday 2003/5/4: A 300, B 100; Monday 2003/5/5: B 100; no other weekday.
AddinSession weekdaysWithB()
{
    AddinSession s = sessionOf({row(u"A"_s, u"2003/5/4"_s, u"10:00"_s, u"x"_s, u""_s, 300),
                                row(u"B"_s, u"2003/5/4"_s, u"11:00"_s, u"x"_s, u""_s, 100),
                                row(u"B"_s, u"2003/5/5"_s, u"11:00"_s, u"x"_s, u""_s, 100)});
    filterStores(s, {u"B"_s});
    return s;
}

// One cell of a pie grid as drawn: its label, top-left corner (pixels) and
// clock positions that must be dark and light.
struct GridCellDrawn {
    QString label;
    int left;
    int top;
    std::vector<double> dark;
    std::vector<double> light;
};

// Checks the legend and every cell of a grid of cells `side` pixels wide.
void expectGrid(const drawing::PictureSurface& surface, QPoint legend, int side,
                const std::vector<GridCellDrawn>& cells)
{
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    ASSERT_EQ(texts.size(), qsizetype(cells.size()) + 2);
    // The legend: a dark square and the words, in the middle of cell 0.
    EXPECT_EQ(texts[0].text, u"■");
    EXPECT_EQ(nameOf(texts[0].color), kDark);
    EXPECT_EQ(QPoint(texts[0].xTwips, texts[0].yTwips), legend * kTw);
    EXPECT_EQ(texts[1].text, u"フィルター分割合");
    EXPECT_EQ(nameOf(texts[1].color), nameOf(Qt::black));
    EXPECT_EQ(texts[1].yTwips, texts[0].yTwips);
    EXPECT_EQ(texts[1].xTwips, texts[0].xTwips + surface.textWidth(u"■"_s));

    std::vector<QRect> pies;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GridCellDrawn& c = cells[i];
        SCOPED_TRACE(c.label.toStdString());
        const drawing::PrintedText& label = texts[qsizetype(i) + 2];
        EXPECT_EQ(label.text, c.label);
        EXPECT_EQ(QPoint(label.xTwips, label.yTwips), QPoint(c.left, c.top) * kTw);
        // The pie keeps 20 pixels to every side of its cell.
        const QRect pie(QPoint(c.left + 20, c.top + 20),
                        QPoint(c.left + side - 20, c.top + side - 20));
        pies.push_back(pie);
        for (double hours : c.dark)
            EXPECT_EQ(colorAtClock(surface.image(), pie, hours), kDark) << hours;
        for (double hours : c.light)
            EXPECT_EQ(colorAtClock(surface.image(), pie, hours), kLight) << hours;
        EXPECT_EQ(colorAt(surface.image(), c.left + 10, c.top + side / 2), kWhite);
    }
    expectTextsClear(surface, pies);
}

TEST(DrawWeekdayPies, TwoColumnsOfFourCellsWithTheLegendFirst)
{
    const AddinSession s = weekdaysWithB();
    drawing::PictureSurface surface = newSurface();
    // GraphBase 800 x 600: cells of min(400, 150) = 150 pixels, centred in
    // their halves (left 125 and 525), rows at 0, 150, 300, 450.
    const GraphFrame frame = DrawWeekdayPies(s, {800, 600, 40}, surface);
    EXPECT_FALSE(frame.scrollVisible);
    EXPECT_EQ(frame.scrollMax, 0);
    EXPECT_EQ(frame.dspOffset, QPoint(0, 0));
    EXPECT_EQ(surface.image().size(), QSize(800, 600));
    EXPECT_EQ(surface.viewLeftTwips(), 0);
    expectGrid(surface, {125, 75}, 150,
               {{u"日  25%"_s, 125, 150, {1.5}, {7.5}},
                {u"月  100%"_s, 125, 300, {1.5, 7.5}, {}},
                // Weekdays without rows: light discs at 0 %.
                {u"火  0%"_s, 125, 450, {}, {1.5, 7.5}},
                {u"水  0%"_s, 525, 0, {}, {1.5, 7.5}},
                {u"木  0%"_s, 525, 150, {}, {1.5}},
                {u"金  0%"_s, 525, 300, {}, {1.5}},
                {u"土  0%"_s, 525, 450, {}, {1.5}}});
}

TEST(DrawPriceBandPies, TwoColumnsOfThreeCellsLabelledByBand)
{
    // 500 is band 0, 501 and 3000 band 1, 100000 band 3; the 501 is filtered.
    AddinSession s = sessionOf({row(u"A"_s, u"2003/5/4"_s, u"10:00"_s, u"x"_s, u""_s, 500),
                                row(u"B"_s, u"2003/5/4"_s, u"11:00"_s, u"x"_s, u""_s, 501),
                                row(u"A"_s, u"2003/5/4"_s, u"12:00"_s, u"x"_s, u""_s, 3000),
                                row(u"A"_s, u"2003/5/4"_s, u"13:00"_s, u"x"_s, u""_s, 100000)});
    filterStores(s, {u"B"_s});
    drawing::PictureSurface surface = newSurface();
    // GraphBase 800 x 600: cells of min(400, 200) = 200 pixels, left 100 and 500.
    DrawPriceBandPies(s, {800, 600, 0}, surface);
    expectGrid(surface, {100, 100}, 200,
               {{u"～500円  0%"_s, 100, 200, {}, {1.5}},
                // 501 of 3501: dark from twelve to about half past one.
                {u"～3000円  14%"_s, 100, 400, {0.8}, {2, 7.5}},
                {u"～1万円  0%"_s, 500, 0, {}, {1.5}},
                {u"～10万円  0%"_s, 500, 200, {}, {1.5}},
                {u"10万円以上～  0%"_s, 500, 400, {}, {1.5}}});
}

// ---- the rows of stores and categories --------------------------------------

QStringList storeRows(const QStringList& stores, double amount = 100)
{
    QStringList rows;
    for (const QString& store : stores)
        rows << row(store, u"2003/5/4"_s, u"10:00"_s, u"x"_s, u"分類"_s + store, amount);
    return rows;
}

TEST(DrawStorePies, CellsOfTwoThirdsTheHeightScrollOnceTheyOutgrowGraphBase)
{
    struct Case {
        int stores;
        int width; // twips: 300 + c·n, at least GraphBase's 9000
        int scrollMax;
    };
    // GraphBase 600 x 300: c = 3000 twips (200 pixels).
    const std::vector<Case> cases = {{1, 9000, 0}, {2, 9000, 0}, {3, 9300, 20}, {10, 30300, 1420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stores);
        QStringList names;
        for (int i = 0; i < c.stores; ++i)
            names << QStringLiteral("店%1").arg(i);
        const AddinSession s = sessionOf(storeRows(names));
        for (GraphKind kind : {GraphKind::StorePies, GraphKind::CategoryPies}) {
            drawing::PictureSurface surface = newSurface();
            const GraphFrame frame = DrawGraph(kind, s, {600, 300, 0}, surface);
            EXPECT_TRUE(frame.scrollVisible);
            EXPECT_EQ(frame.widthTwips, c.width);
            EXPECT_EQ(frame.scrollMax, c.scrollMax);
            EXPECT_EQ(surface.image().size(), QSize(600, 300));
        }
    }
}

TEST(DrawStorePies, EachCellHasItsPieLegendAndLabel)
{
    AddinSession s =
        sessionOf(storeRows({u"八百屋"_s, u"魚屋"_s}) +
                  QStringList{row(u"魚屋"_s, u"2003/5/4"_s, u"10:00"_s, u"y"_s, u"分類魚屋"_s, 300),
                              // All its amounts 0: no share can be taken.
                              row(u"無料"_s, u"2003/5/4"_s, u"10:00"_s, u"z"_s, u"分類無料"_s, 0)});
    FilterRecord filter;
    filter.items = {u"x"_s, u"z"_s}; // 八百屋's 100, 魚屋's 100 of 400, 無料's 0
    s.refilter(filter);
    // GraphBase 600 x 300: c = 200 pixels, cell top 50, pies 160 across.
    drawing::PictureSurface surface = newSurface();
    DrawStorePies(s, {600, 300, 0}, surface);
    const QImage& image = surface.image();
    const std::vector<QRect> pies = {QRect(QPoint(20, 70), QPoint(180, 230)),
                                     QRect(QPoint(220, 70), QPoint(380, 230)),
                                     QRect(QPoint(420, 70), QPoint(580, 230))};
    EXPECT_EQ(colorAtClock(image, pies[0], 1.5), kDark); // 100 %
    EXPECT_EQ(colorAtClock(image, pies[0], 7.5), kDark);
    EXPECT_EQ(colorAtClock(image, pies[1], 1.5), kDark); // 25 %
    EXPECT_EQ(colorAtClock(image, pies[1], 7.5), kLight);
    EXPECT_EQ(colorAtClock(image, pies[2], 1.5), kLight); // nothing spent: light
    EXPECT_EQ(colorAtClock(image, pies[2], 7.5), kLight);
    EXPECT_EQ(colorAt(image, 150, 4), kDark); // the legend's box, (2030, 30)-(2300, 120)

    EXPECT_EQ(printed(surface), QStringList({u"フィルター分割合"_s, u"八百屋  100%"_s,
                                             u"魚屋  25%"_s, u"無料  0%"_s}));
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    EXPECT_EQ(texts[0].xTwips, 2330);
    EXPECT_EQ(texts[0].yTwips, 30);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[k + 1].xTwips, 3000 * k) << k;
        EXPECT_EQ(texts[k + 1].yTwips, 750) << k;
    }
    expectTextsClear(surface, pies);

    // The categories take their own names.
    DrawCategoryPies(s, {600, 300, 0}, surface);
    EXPECT_EQ(printed(surface).mid(1),
              QStringList({u"分類八百屋  100%"_s, u"分類魚屋  25%"_s, u"分類無料  0%"_s}));
}

TEST(DrawStorePies, LongNamesWidenTheirCellsSoNoLabelReachesTheNextCell)
{
    // Twenty characters and more make labels wider than a cell of 200 pixels.
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << (i % 3 == 0 ? QStringLiteral("ホームセンター本店第%1号館東口特設売場")
                                   .arg(i, 2, 10, QChar(u'０'))
                             : QStringLiteral("店%1").arg(i));
    ASSERT_GE(names[0].size(), 20);
    const AddinSession s = sessionOf(storeRows(names));

    drawing::PictureSurface whole = newSurface();
    const GraphFrame frame = DrawStorePies(s, {600, 300, 0}, whole);
    ASSERT_GT(frame.scrollMax, 0);
    // Scrolled through view by view, every label is drawn once, clear of
    // every other text and of every pie, and within the drawing.
    std::vector<QRect> pies;
    std::vector<QRect> labels;
    QStringList seen;
    for (int scroll = 0;; scroll = std::min(scroll + 600, frame.scrollMax)) {
        drawing::PictureSurface surface = newSurface();
        const GraphFrame f = DrawStorePies(s, {600, 300, scroll}, surface);
        EXPECT_EQ(f.scrollMax, frame.scrollMax);
        EXPECT_EQ(surface.viewportOriginPixels(), scroll);
        EXPECT_EQ(surface.image().size(), QSize(std::min(600, f.widthTwips / kTw - scroll), 300));
        for (const drawing::PrintedText& t : surface.printedTexts()) {
            if (t.yTwips != 750 || seen.contains(t.text))
                continue;
            seen << t.text;
            const QRect r = textRect(surface, t);
            labels.push_back(r);
            EXPECT_LE(r.right(), f.widthTwips / kTw) << t.text.toStdString();
            // Its cell's pie stands below it, 20 pixels in.
            const QRect pie(QPoint(r.left() + 20, 70), QPoint(r.left() + 180, 230));
            pies.push_back(pie);
            if (pie.left() >= scroll && pie.right() < scroll + 600) {
                EXPECT_EQ(colorAtClock(surface.image(), pie.translated(-scroll, 0), 7.5), kLight);
            }
        }
        if (scroll == frame.scrollMax)
            break;
    }
    ASSERT_EQ(seen.size(), names.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(seen[qsizetype(i)].toStdString());
        for (std::size_t j = 0; j < labels.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(labels[i].intersects(labels[j]));
            }
        }
        for (const QRect& pie : pies)
            EXPECT_FALSE(overDisc(labels[i], pie));
    }
}

TEST(PieGraphs, AnEmptyRangeDrawsNothing)
{
    AddinSession s = sessionOf({row(u"A"_s, u"2003/4/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
                                row(u"A"_s, u"2003/6/1"_s, u"10:00"_s, u"x"_s, u""_s, 100)});
    s.selectRange({RangeKind::Month, 1});
    ASSERT_EQ(s.rowCount(), 0);
    for (GraphKind kind : {GraphKind::TotalPie, GraphKind::WeekdayPies, GraphKind::StorePies,
                           GraphKind::CategoryPies, GraphKind::PriceBandPies}) {
        SCOPED_TRACE(int(kind));
        drawing::PictureSurface surface = newSurface();
        const GraphFrame frame = DrawGraph(kind, s, {400, 300, 0}, surface);
        EXPECT_FALSE(frame.scrollVisible);
        EXPECT_EQ(frame.dspOffset, QPoint(0, 0));
        EXPECT_TRUE(surface.printedTexts().isEmpty());
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_TRUE(surface.image() == white);
    }
}

} // namespace
