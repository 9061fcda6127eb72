// Lastcart's tables and its four drawings, headless: the latest day's shares
// (tab 1), the latest day within its month (tab 2) and the month's lines by
// category and store (tabs 3 and 4).

#include "addins/core/LabelPlaces.h"
#include "addins/core/LineLegend.h"
#include "addins/lastcart/LastcartDraws.h"
#include "addins/lastcart/LastcartTables.h"

#include "addins/core/Palette.h"
#include "common/drawing/ColorContrast.h"
#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <QRect>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

using namespace addins;
using namespace addins::test;
using namespace lastcart;
using addins::graphs::PlaceLabels;
using namespace Qt::StringLiterals;

namespace {

constexpr int kTw = text::TwipsPerPixel;

int px(int twips)
{
    return text::twipsToPixels(twips);
}

const QString kWhite = nameOf(Qt::white);

QString rowOf(const QString& date, const QString& category, double amount,
              const QString& store = u"八百屋"_s)
{
    return row(store, date, u"10:10"_s, u"品"_s, category, amount);
}

// The latest day is 2003/5/20, with food and daily goods bought on it.
// Books were bought only in April, the fish shop only in 2002.
// Categories in order: 食品, 書籍, 日用品; stores: 魚屋, 八百屋, 本屋, 薬局.
QStringList twoCategoriesOnTheLastDay()
{
    return {
        rowOf(u"2002/12/24"_s, u"食品"_s, 400, u"魚屋"_s),  rowOf(u"2003/4/10"_s, u"食品"_s, 1000),
        rowOf(u"2003/4/12"_s, u"書籍"_s, 800, u"本屋"_s),   rowOf(u"2003/5/3"_s, u"食品"_s, 300),
        rowOf(u"2003/5/3"_s, u"日用品"_s, 300, u"薬局"_s),  rowOf(u"2003/5/20"_s, u"食品"_s, 600),
        rowOf(u"2003/5/20"_s, u"日用品"_s, 900, u"薬局"_s),
    };
}

using Texts = std::vector<std::pair<int, QString>>;

Texts textsAt(const drawing::PictureSurface& surface, int y)
{
    Texts out;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.yTwips == y)
            out.emplace_back(t.xTwips, t.text);
    }
    return out;
}

bool hasText(const drawing::PictureSurface& surface, const QString& text)
{
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.text == text)
            return true;
    }
    return false;
}

// The pixel box a printed text covers.
QRect textBox(const drawing::PictureSurface& surface, const drawing::PrintedText& t)
{
    return QRect(px(t.xTwips), px(t.yTwips), surface.textWidth(t.text) / kTw,
                 surface.lineHeight() / kTw);
}

drawing::PictureSurface newSurface()
{
    drawing::PictureSurface surface;
    surface.setFontName(u"IPAGothic"_s);
    return surface;
}

// ---- tab 1 ----------------------------------------------------------------

TEST(PlaceLabels, EachTakesTheFirstFreePlaceOrNone)
{
    const QRect bounds(0, 0, 100, 100);
    const QRect a(10, 10, 30, 10);
    const QRect b(30, 10, 30, 10); // runs into a
    const QRect c(45, 10, 30, 10); // 5 pixels clear of a
    const QRect outside(90, 10, 30, 10);
    struct Case {
        const char* name;
        std::vector<std::vector<QRect>> candidates;
        std::vector<std::optional<QRect>> places;
        int gap;
    };
    const std::vector<Case> cases = {
        {"first free place", {{a}, {b, c}}, {a, c}, 0},
        {"none free: left out", {{a}, {b}, {c}}, {a, std::nullopt, c}, 0},
        {"within the bounds only", {{outside, a}}, {a}, 0},
        {"too close for the gap", {{a}, {c}}, {a, std::nullopt}, 6},
        {"clear of the gap", {{a}, {c}}, {a, c}, 5},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(PlaceLabels(t.candidates, bounds, {}, t.gap), t.places);
    }
    // Places already taken count like placed labels.
    EXPECT_EQ(PlaceLabels({{a, c}}, bounds, {QRect(0, 0, 42, 42)}),
              (std::vector<std::optional<QRect>>{c}));
}

// GraphBase of 600 x 450 pixels: cells 150 pixels square, column 0 from x 75,
// column 1 from x 375, rows from y 0, 150 and 300; each pie 20 pixels in.
const GraphView kSharesView{600, 450, 0};

struct PieProbe {
    QPoint centre;
    double r;
};
PieProbe pieOfCell(int k)
{
    const int left = k < 3 ? 75 : 375;
    const int top = 150 * (k % 3);
    return {QPoint(left + 75, top + 75), 55};
}

// The colours met along the pie between two angles (degrees clockwise from
// twelve o'clock), away from the centre where the outlines meet.
std::set<QString> coloursBetween(const QImage& image, int cell, double from, double to)
{
    const PieProbe p = pieOfCell(cell);
    std::set<QString> seen;
    for (double a = from; a <= to; a += 1) {
        for (double part = 0.3; part <= 0.9; part += 0.05) {
            const double rad = a * std::numbers::pi / 180;
            const int x = static_cast<int>(std::lround(p.centre.x() + part * p.r * std::sin(rad)));
            const int y = static_cast<int>(std::lround(p.centre.y() - part * p.r * std::cos(rad)));
            seen.insert(colorAt(image, x, y));
        }
    }
    return seen;
}

// The wedges' labels: every text but the bold titles and cell 0's caption.
std::vector<drawing::PrintedText> pieLabels(const drawing::PictureSurface& surface)
{
    std::vector<drawing::PrintedText> labels;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (!t.bold && !(px(t.xTwips) < 300 && px(t.yTwips) < 150))
            labels.push_back(t);
    }
    return labels;
}

// The label texts printed within cell k.
QStringList labelsOfCell(const drawing::PictureSurface& surface, int k)
{
    const QRect cell(k < 3 ? 75 : 375, 150 * (k % 3), 150, 150);
    QStringList labels;
    for (const drawing::PrintedText& t : pieLabels(surface)) {
        if (cell.contains(px(t.xTwips), px(t.yTwips)))
            labels << t.text;
    }
    return labels;
}

TEST(DayShareTable, ColumnsAreTheLatestDayMonthYearAndAll)
{
    const AddinSession s = sessionOf(twoCategoriesOnTheLastDay());
    const LatestDay latest = LatestDayOf(s);
    EXPECT_EQ(latest.dateText, u"2003/5/20");
    EXPECT_EQ(latest.day, 20);
    const DayShareTable t = BuildDayShareTable(s, latest);
    using Row = DayShareTable::Row;
    ASSERT_EQ(t.categories.size(), 3u);
    EXPECT_EQ(t.categories[0], (Row{1, 600, 900, 1900, 2300}));  // 食品
    EXPECT_EQ(t.categories[1], (Row{1, 0, 0, 800, 800}));        // 書籍
    EXPECT_EQ(t.categories[2], (Row{1, 900, 1200, 1200, 1200})); // 日用品
    EXPECT_EQ(t.sums, (Row{3, 1500, 2100, 3900, 4300}));

    // One day written two ways is one day.
    const AddinSession twoWays =
        sessionOf({rowOf(u"2003/5/20"_s, u"食品"_s, 100), rowOf(u"2003/05/20"_s, u"食品"_s, 200)});
    EXPECT_EQ(BuildDayShareTable(twoWays, LatestDayOf(twoWays)).sums[1], 300);
}

TEST(DayShareTable, WedgesShareTheTurnAmongTheAmountsAboveZero)
{
    DayShareTable t;
    t.categories = {{1, 100, 0, -50, 0}, {1, 0, 0, 150, 0}, {1, 300, 0, 50, 0}};
    struct Case {
        int column;
        std::vector<std::pair<int, double>> wedges; // entry, share of the turn
    };
    const std::vector<Case> cases = {
        {0, {{0, 1.0 / 3}, {1, 1.0 / 3}, {2, 1.0 / 3}}},
        {1, {{0, 0.25}, {2, 0.75}}}, // a category without an amount gets no wedge
        {2, {}},                     // nothing bought: no pie to share
        {3, {{1, 0.75}, {2, 0.25}}}, // one below 0 has no share, the rest close the pie
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const std::vector<Wedge> wedges = ColumnWedges(t, c.column);
        ASSERT_EQ(wedges.size(), c.wedges.size());
        double at = 0;
        for (std::size_t i = 0; i < wedges.size(); ++i) {
            EXPECT_EQ(wedges[i].entry, c.wedges[i].first);
            EXPECT_DOUBLE_EQ(wedges[i].start, at);
            at += 2 * 3.1415 * c.wedges[i].second;
            EXPECT_NEAR(wedges[i].end, at, 1e-12);
        }
    }
}

TEST(DrawDayShares, TheLatestDayShowsItsTwoCategoriesAndLabelsAddUpToTheTitle)
{
    const AddinSession s = sessionOf(twoCategoriesOnTheLastDay());
    drawing::PictureSurface surface = newSurface();
    const GraphFrame frame = DrawDayShares(s, kSharesView, surface);
    EXPECT_FALSE(frame.scrollVisible);
    const QImage& image = surface.image();
    ASSERT_EQ(image.size(), QSize(600, 450));

    // Cell 2: food from twelve o'clock to 144°, daily goods the rest, in
    // the colours of categories 1 and 3.
    const QString food = nameOf(LineColor(1));
    const QString books = nameOf(LineColor(2));
    const QString daily = nameOf(LineColor(3));
    EXPECT_TRUE(coloursBetween(image, 2, 10, 134).contains(food));
    EXPECT_FALSE(coloursBetween(image, 2, 10, 134).contains(daily));
    EXPECT_TRUE(coloursBetween(image, 2, 154, 350).contains(daily));
    EXPECT_FALSE(coloursBetween(image, 2, 154, 350).contains(food));

    const QStringList labels = labelsOfCell(surface, 2);
    ASSERT_EQ(labels.size(), 2);
    double sum = 0;
    for (const QString& l : labels) {
        ASSERT_TRUE(l.endsWith(u'円')) << l.toStdString();
        sum += QString(l).remove(u',').chopped(1).toDouble();
    }
    EXPECT_EQ(sum, 1500);
    EXPECT_TRUE(hasText(surface, u"2003/5/20日分  1,500円"_s));

    // Books were bought in April only: no wedge for the day or the month,
    // one for the year and for all data.
    for (int cell : {2, 3})
        EXPECT_FALSE(coloursBetween(image, cell, 0, 359).contains(books)) << cell;
    for (int cell : {4, 5})
        EXPECT_TRUE(coloursBetween(image, cell, 0, 359).contains(books)) << cell;

    // Titles in bold, the latest day in the caption.
    for (const char* title :
         {"分類名別色分け", "2003年5月分  2,100円", "2003年分  3,900円", "全体  4,300円"}) {
        bool bold = false;
        for (const drawing::PrintedText& t : surface.printedTexts())
            bold |= t.text == QString::fromUtf8(title) && t.bold;
        EXPECT_TRUE(bold) << title;
    }
    EXPECT_TRUE(hasText(surface, u"　最新の購買日は2003/5/20です。"_s));
    // The colour key names every category.
    EXPECT_EQ(labelsOfCell(surface, 1), (QStringList{u"食品"_s, u"書籍"_s, u"日用品"_s}));
}

TEST(DrawDayShares, ManyCategoriesLabelsNeverRunIntoOneAnother)
{
    // Twenty categories on the last day, some small: the labels crowd the pies.
    QStringList rows;
    for (int i = 0; i < 20; ++i)
        rows << rowOf(u"2003/5/20"_s, u"分類%1"_s.arg(i), 100 + 37 * i * i);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    DrawDayShares(s, kSharesView, surface);
    std::vector<QRect> labels;
    for (const drawing::PrintedText& t : pieLabels(surface))
        labels.push_back(textBox(surface, t));
    ASSERT_GT(labels.size(), 30u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " " << j;
    }
}

TEST(DrawDayShares, LabelsGoToTheLargestWedgesFirst)
{
    // Six wedges of 2° from twelve o'clock, then 30° of 交通 and the rest
    // for food: taken in turn, the six small labels would fill every place
    // of the 30° wedge's.
    QStringList rows;
    for (int i = 0; i < 6; ++i)
        rows << rowOf(u"2003/5/20"_s, u"小%1"_s.arg(i), 10);
    rows << rowOf(u"2003/5/20"_s, u"交通"_s, 150) << rowOf(u"2003/5/20"_s, u"食品"_s, 1590);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    DrawDayShares(s, kSharesView, surface);
    const QStringList labels = labelsOfCell(surface, 2);
    EXPECT_TRUE(labels.contains(u"1,590円"_s)) << labels.join(u' ').toStdString();
    EXPECT_TRUE(labels.contains(u"150円"_s)) << labels.join(u' ').toStdString();
    // Where labels crowd, the small wedges are the ones without.
    EXPECT_LT(labels.count(u"10円"_s), 6);
}

TEST(DrawDayShares, EveryLabelStandsOnOneGroundItReadsOn)
{
    // Twenty categories, so every palette colour has a wedge: yellow, light
    // cyan, light green and light grey among them, and the dark ones.
    QStringList rows;
    for (int i = 0; i < 20; ++i)
        rows << rowOf(u"2003/5/%1"_s.arg(i % 2 ? 19 : 20), u"分類%1"_s.arg(i), 300 + 40 * i);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    DrawDayShares(s, kSharesView, surface);
    const QImage& image = surface.image();
    const std::vector<drawing::PrintedText> labels = pieLabels(surface);
    ASSERT_GT(labels.size(), 25u);
    std::set<QString> grounds;
    for (const drawing::PrintedText& t : labels) {
        SCOPED_TRACE(t.text.toStdString());
        // The pixels just around the text are all one colour, the label's ground.
        const QRect box = textBox(surface, t);
        const int width = (surface.textWidth(t.text) + kTw - 1) / kTw;
        const QRect ring(box.left() - 1, box.top() - 1, width + 2, box.height() + 2);
        const QString ground = colorAt(image, ring.left(), ring.top());
        for (int x = ring.left(); x <= ring.right(); ++x) {
            ASSERT_EQ(colorAt(image, x, ring.top()), ground) << x;
            ASSERT_EQ(colorAt(image, x, ring.bottom()), ground) << x;
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            ASSERT_EQ(colorAt(image, ring.left(), y), ground) << y;
            ASSERT_EQ(colorAt(image, ring.right(), y), ground) << y;
        }
        EXPECT_GE(drawing::ContrastRatio(t.color, QColor(ground)), 4.5) << ground.toStdString();
        grounds.insert(ground);
    }
    // Light wedges and dark ones both carry labels.
    for (const QColor wedge : {LineColor(14), LineColor(11), LineColor(1)})
        EXPECT_TRUE(grounds.contains(nameOf(wedge))) << nameOf(wedge).toStdString();
}

TEST(DrawDayShares, WedgesThatShareAColourAreNamed)
{
    // 35 categories: the 30th and later take the colours of the 1st ... 6th again.
    QStringList rows;
    for (int i = 0; i < 35; ++i)
        rows << rowOf(u"2003/5/20"_s, u"分類%1"_s.arg(i), i < 6 || i >= 29 ? 2000 : 100);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    DrawDayShares(s, {900, 675, 0}, surface);
    int named = 0;
    int bare = 0;
    for (const drawing::PrintedText& t : pieLabels(surface)) {
        if (!t.text.endsWith(u'円'))
            continue; // the colour key's names
        const QString name = t.text.section(u' ', 0, 0);
        if (t.text.contains(u' ')) {
            const int i = name.mid(2).toInt();
            EXPECT_TRUE(i < 6 || i >= 29) << t.text.toStdString();
            ++named;
        } else {
            ++bare;
        }
    }
    EXPECT_GE(named, 12);
    EXPECT_GT(bare, 0);
}

// ---- tab 2 ----------------------------------------------------------------

// 600 x 450 pixels, W = 9000 twips: categories from x0 = 562, stores from
// 5062; the first entry's month bar is L − x0 = 3375 twips long.
const ListView kListView{{600, 450, 0}, 0};
constexpr int kRoom = 3375;

TEST(DayInMonthTables, LargestMonthFirstAndTiesKeepTheirOrder)
{
    const AddinSession s = sessionOf(twoCategoriesOnTheLastDay());
    const DayInMonthTables t = BuildDayInMonthTables(s, LatestDayOf(s));
    auto listed = [](const std::vector<MonthDayEntry>& entries) {
        std::vector<std::tuple<QString, double, double>> out;
        for (const MonthDayEntry& e : entries)
            out.emplace_back(e.name, e.month, e.day);
        return out;
    };
    using Listed = std::vector<std::tuple<QString, double, double>>;
    EXPECT_EQ(listed(t.categories),
              (Listed{{u"日用品"_s, 1200, 900}, {u"食品"_s, 900, 600}, {u"書籍"_s, 0, 0}}));
    // 魚屋 and 本屋 have nothing this month and keep their order.
    EXPECT_EQ(listed(t.stores), (Listed{{u"薬局"_s, 1200, 900},
                                        {u"八百屋"_s, 900, 600},
                                        {u"魚屋"_s, 0, 0},
                                        {u"本屋"_s, 0, 0}}));
}

TEST(DrawDayInMonth, BarsMeasureAgainstTheFirstEntrysMonth)
{
    const AddinSession s = sessionOf(twoCategoriesOnTheLastDay());
    drawing::PictureSurface surface = newSurface();
    const ListFrame frame = DrawDayInMonth(s, kListView, surface);
    EXPECT_FALSE(frame.scrollVisible);
    EXPECT_FALSE(frame.vScrollVisible);
    const QImage& image = surface.image();
    const QString month = nameOf(QColor(0, 0, 150));
    const QString day = nameOf(QColor(0, 150, 0));
    const int x0 = 562;
    struct Case {
        int row;
        int monthEnd; // twips
        int dayEnd;   // 0: no day bar
    };
    // 日用品 1200 / 900, 食品 900 / 600, 書籍 nothing.
    const std::vector<Case> cases = {
        {0, x0 + kRoom, x0 + kRoom * 3 / 4},
        {1, x0 + kRoom * 3 / 4, x0 + kRoom / 2},
        {2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int y = 900 + 500 * c.row;
        const int monthOnly = px(y + 220); // above the day bar
        const int both = px(y + 350);
        if (c.monthEnd == 0) {
            EXPECT_EQ(colorAt(image, px(x0) + 2, monthOnly), kWhite);
            EXPECT_EQ(colorAt(image, px(x0) + 2, both), kWhite);
            continue;
        }
        EXPECT_EQ(colorAt(image, px(c.monthEnd) - 1, monthOnly), month);
        EXPECT_EQ(colorAt(image, px(c.monthEnd) + 2, monthOnly), kWhite);
        EXPECT_EQ(colorAt(image, px(c.dayEnd) - 1, both), day);
        EXPECT_EQ(colorAt(image, px(c.dayEnd) + 2, both), month);
    }
    // Names with the day's amount; nothing that day prints the bare "円".
    EXPECT_EQ(textsAt(surface, 900).front().second, u"日用品 ");
    EXPECT_EQ(textsAt(surface, 1900), (Texts{{x0, u"書籍 "_s},
                                             {x0 + surface.textWidth(u"書籍 "_s), u"円"_s},
                                             {5062, u"魚屋 "_s},
                                             {5062 + surface.textWidth(u"魚屋 "_s), u"円"_s}}));
    EXPECT_TRUE(hasText(surface, u"900円"_s));
    EXPECT_TRUE(hasText(surface, u" 2003年 5月中の　2003/5/20分  "_s));
}

TEST(DrawDayInMonth, AMonthOfNothingListsWithoutBars)
{
    // The largest month amount is 0: nothing to measure the bars against.
    const AddinSession s =
        sessionOf({rowOf(u"2003/4/1"_s, u"食品"_s, 500), rowOf(u"2003/5/20"_s, u"食品"_s, 0),
                   rowOf(u"2003/5/20"_s, u"日用品"_s, -100)});
    drawing::PictureSurface surface = newSurface();
    DrawDayInMonth(s, kListView, surface);
    const QImage& image = surface.image();
    // Below the header, whose key has a month-coloured mark.
    for (int y = px(900); y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(colorAt(image, x, y), nameOf(QColor(0, 0, 150))) << x << "," << y;
    }
    EXPECT_EQ(textsAt(surface, 900).front().second, u"食品 ");
    EXPECT_TRUE(hasText(surface, u"円"_s));
    EXPECT_TRUE(hasText(surface, u"日用品 "_s));
}

TEST(DrawDayInMonth, AHugeNameIsCutToItsColumnWithoutLayingOutTheWhole)
{
    const QString huge(200000, u'あ');
    const AddinSession s = sessionOf({rowOf(u"2003/5/20"_s, huge, 500, huge)});
    drawing::PictureSurface surface = newSurface();
    DrawDayInMonth(s, kListView, surface);
    Texts names;
    for (const auto& entry : textsAt(surface, 900))
        if (entry.second.startsWith(u"あ"))
            names.push_back(entry);
    ASSERT_EQ(names.size(), 2u); // the category column and the store column
    for (const auto& [x, shown] : names) {
        EXPECT_TRUE(shown.endsWith(u"… ")) << x;
        EXPECT_LT(shown.size(), 100) << x;
    }
}

TEST(DrawDayInMonth, ALongListGrowsDownwardsAndScrolls)
{
    QStringList rows;
    for (int i = 0; i < 30; ++i)
        rows << rowOf(u"2003/5/20"_s, u"分類%1"_s.arg(i), 1000 - i);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    // 30 rows end at 900 + 500 · 30 twips, past GraphBase's 6750.
    const ListFrame top = DrawDayInMonth(s, kListView, surface);
    EXPECT_EQ(top.heightTwips, 15900);
    EXPECT_TRUE(top.vScrollVisible);
    EXPECT_EQ(top.vScrollMax, (15900 - 6750) / kTw);
    EXPECT_EQ(surface.image().size(), QSize(600, 450));
    EXPECT_FALSE(hasText(surface, u"分類29 "_s));

    // At the bottom the last row stands where it belongs, shifted up by the scroll.
    const ListFrame bottom = DrawDayInMonth(s, {{600, 450, 0}, top.vScrollMax}, surface);
    const int shift = top.vScrollMax * kTw;
    EXPECT_EQ(textsAt(surface, 900 + 500 * 29 - shift).front(), std::pair(562, u"分類29 "_s));
    EXPECT_EQ(colorAt(surface.image(), px(562) + 2, px(900 + 500 * 29 + 300 - shift)),
              nameOf(QColor(0, 150, 0)));
    EXPECT_EQ(bottom.vScrollMax, top.vScrollMax);

    // A view as high as the whole list holds all of it.
    const ListFrame whole = DrawDayInMonth(s, {{600, 15900 / kTw, 0}, 0}, surface);
    EXPECT_FALSE(whole.vScrollVisible);
    EXPECT_TRUE(hasText(surface, u"分類0 "_s));
    EXPECT_TRUE(hasText(surface, u"分類29 "_s));
}

// ---- tabs 3 and 4 ---------------------------------------------------------

TEST(TrendSmoothing, CategoriesAndStoresSpreadADayOneAmountDifferently)
{
    // 105 yen on the 1st. Categories keep day 0 out of the first two passes,
    // stores let it take a share from the first pass on.
    struct Case {
        EntryKind kind;
        std::vector<double> head; // days 0 ... 7 after the three passes
    };
    const std::vector<Case> cases = {
        {EntryKind::Category, {6, 7, 7, 7, 7, 5, 3, 1}},
        {EntryKind::Store, {11, 12, 12, 12, 9, 6, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        MonthDays v{};
        v[1] = 105;
        SmoothDays(v, c.kind);
        for (std::size_t d = 0; d < v.size(); ++d)
            EXPECT_NEAR(v[d], d < c.head.size() ? c.head[d] : 0, 1e-9) << d;
    }

    // Away from the month's start both keep 15/105 of a day's amount on the day.
    for (EntryKind kind : {EntryKind::Category, EntryKind::Store}) {
        MonthDays v{};
        v[16] = 10500;
        SmoothDays(v, kind);
        EXPECT_NEAR(v[16], 1500, 1e-9);
        EXPECT_NEAR(v[10], 100, 1e-9);
        EXPECT_NEAR(v[9], 0, 1e-9);
    }
}

// GraphBase of 400 x 300 pixels: baseline at 4500 − 1210 = 3290 twips, the
// plot 2900 twips high.
const GraphView kTrendView{400, 300, 0};
constexpr int kY0 = 3290;

int yOf(double v, double scaleMax, int plot = 2900)
{
    return px(kY0 - static_cast<int>(std::lround(plot * v / scaleMax)));
}

TEST(DrawTrends, AOneDayMonthOnTheFirstSpreadsAsEachKindDoes)
{
    // 10500 yen on 5/1, the latest day: each line is the step from day 0 to
    // day 1 at x = 990, categories from 600 to 700, stores from 1100 to 1200.
    const AddinSession s = sessionOf(
        {rowOf(u"2003/4/10"_s, u"外食"_s, 100, u"喫茶"_s), rowOf(u"2003/5/1"_s, u"食品"_s, 10500)});
    struct Case {
        const char* name;
        bool stores;
        double from;
        double to;
    };
    for (const Case& c : {Case{"categories", false, 600, 700}, Case{"stores", true, 1100, 1200}}) {
        SCOPED_TRACE(c.name);
        drawing::PictureSurface surface = newSurface();
        const std::vector<bool> second{false, true}; // 食品 and 八百屋: colour 1
        const GraphFrame frame = c.stores ? DrawStoreTrend(s, kTrendView, second, surface)
                                          : DrawCategoryTrend(s, kTrendView, second, surface);
        EXPECT_TRUE(frame.scrollVisible);
        const double top = frame.scale.ScaleMax;
        ASSERT_GE(top, 1500); // chosen for 10500 / 7
        const QImage& image = surface.image();
        const QString line = nameOf(LineColor(1));
        const int x = px(990);
        EXPECT_EQ(colorAt(image, x, (yOf(c.from, top) + yOf(c.to, top)) / 2), line);
        EXPECT_EQ(colorAt(image, x, yOf(c.to, top) - 3), kWhite);
        EXPECT_EQ(colorAt(image, x, yOf(c.from, top) + 3), kWhite);
        // Nothing right of the latest day.
        for (int y = px(390); y < px(kY0) - 2; ++y)
            ASSERT_NE(colorAt(image, x + 5, y), line) << y;
    }
}

TEST(DrawTrends, LinesEndAtTheLatestDayWhileTheDayNumbersRunTo31)
{
    // April's big day sets the scale (7000 / 7: 1000), which May's lines stay under.
    QStringList rows{rowOf(u"2003/4/30"_s, u"外食"_s, 7000)};
    for (int d = 1; d <= 10; ++d)
        rows << rowOf(u"2003/5/%1"_s.arg(d), u"食品"_s, 700);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    const GraphFrame frame = DrawCategoryTrend(s, kTrendView, {true, true}, surface);
    EXPECT_EQ(frame.widthTwips, 210 + 210 * 31 + 900);
    const QImage& image = surface.image();
    const QString food = nameOf(LineColor(1));
    auto columnHas = [&](int x, const QString& colour) {
        for (int y = px(390); y < px(kY0) + 3; ++y) {
            if (colorAt(image, x, y) == colour)
                return true;
        }
        return false;
    };
    const auto dayX = [](int d) { return px(990 + 210 * (d - 1)); };
    EXPECT_TRUE(columnHas(dayX(5), food));
    EXPECT_TRUE(columnHas(dayX(10), food));
    EXPECT_FALSE(columnHas(dayX(10) + 4, food));
    for (int d = 11; d <= 31; ++d)
        EXPECT_FALSE(columnHas(dayX(d), food)) << d;

    // Day numbers 1 ... 31 under the ticks, in two rows that never overlap.
    const int line = surface.lineHeight();
    Texts days = textsAt(surface, kY0 + 120);
    const Texts evenDays = textsAt(surface, kY0 + 120 + line);
    for (const Texts& row : {days, evenDays}) {
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_LE(row[i - 1].first + surface.textWidth(row[i - 1].second), row[i].first)
                << row[i].second.toStdString();
    }
    days.insert(days.end(), evenDays.begin(), evenDays.end());
    std::set<int> numbers;
    for (const auto& [x, text] : days) {
        const int d = text.trimmed().toInt();
        EXPECT_EQ(x, 900 + 210 * (d - 1)) << d;
        numbers.insert(d);
    }
    EXPECT_EQ(numbers.size(), 31u);
    EXPECT_EQ(*numbers.rbegin(), 31);
}

TEST(DrawTrends, TheLegendWrapsAndThePlotMakesRoomForIt)
{
    // Twelve categories on a drawing of 7620 twips: four to a row, three rows.
    QStringList rows;
    for (int i = 0; i < 12; ++i)
        rows << rowOf(u"2003/5/20"_s, u"生鮮食品%1"_s.arg(i), 1000);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    const GraphFrame frame = DrawCategoryTrend(s, kTrendView, std::vector<bool>(12, true), surface);

    std::vector<QRect> legend;
    int legendBottom = 0;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.text.startsWith(u"生鮮食品")) {
            legend.push_back(textBox(surface, t));
            legendBottom = std::max(legendBottom, t.yTwips + surface.lineHeight());
        }
    }
    ASSERT_EQ(legend.size(), 12u);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        EXPECT_LE(legend[i].right(), frame.widthTwips / kTw) << i;
        for (std::size_t j = i + 1; j < legend.size(); ++j)
            EXPECT_FALSE(legend[i].intersects(legend[j])) << i << " " << j;
    }
    const int pitch = surface.lineHeight() + 45;
    EXPECT_EQ(textsAt(surface, 30 + 2 * pitch).size(), 4u);
    // The top grid line and its label moved down by the two further rows.
    const int plotTop = 390 + 2 * pitch;
    EXPECT_LT(legendBottom, plotTop);
    const Texts top = textsAt(surface, plotTop);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top.front().first, 0);
    EXPECT_EQ(colorAt(surface.image(), px(2000), px(plotTop)), nameOf(Qt::black));
    EXPECT_EQ(colorAt(surface.image(), px(2000), px(390)), kWhite);
}

TEST(DrawTrends, LinesThatShareAColourAreNamedRightOfTheLatestDay)
{
    // 31 categories bought one after another up to 5/20: the 31st takes the
    // 2nd's colour again.
    QStringList rows;
    for (int i = 0; i < 31; ++i)
        rows << rowOf(u"2003/5/%1"_s.arg(1 + i * 19 / 30), u"分類%1"_s.arg(i), 1000 + 10 * i);
    const AddinSession s = sessionOf(rows);
    drawing::PictureSurface surface = newSurface();
    DrawCategoryTrend(s, {800, 500, 0}, std::vector<bool>(31, true), surface);
    QStringList named;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.xTwips == 990 + 210 * 19 + addins::graphs::kLineNameOffset)
            named << t.text;
    }
    named.sort();
    EXPECT_EQ(named, (QStringList{u"分類1"_s, u"分類30"_s}));
}

// ---- every tab on data of a single day -------------------------------------

TEST(OneDayOfData, EveryTabDrawsItWhole)
{
    const AddinSession s = sessionOf({rowOf(u"2003/5/20"_s, u"食品"_s, 1000)});
    const QString food = nameOf(LineColor(1));

    drawing::PictureSurface shares = newSurface();
    DrawDayShares(s, kSharesView, shares);
    for (int cell = 1; cell <= 5; ++cell)
        EXPECT_EQ(coloursBetween(shares.image(), cell, 20, 340).count(food), 1u) << cell;
    EXPECT_TRUE(hasText(shares, u"全体  1,000円"_s));

    drawing::PictureSurface list = newSurface();
    DrawDayInMonth(s, kListView, list);
    // The only entry's bars both run the whole length.
    EXPECT_EQ(colorAt(list.image(), px(562 + kRoom) - 1, px(900 + 350)), nameOf(QColor(0, 150, 0)));
    EXPECT_TRUE(hasText(list, u"1,000円"_s));

    // The day keeps 15/105 of its amount on the lines; the scale is made for 1000 / 7.
    for (bool stores : {false, true}) {
        SCOPED_TRACE(stores);
        drawing::PictureSurface trend = newSurface();
        const GraphFrame frame = stores ? DrawStoreTrend(s, kTrendView, {true}, trend)
                                        : DrawCategoryTrend(s, kTrendView, {true}, trend);
        const double top = frame.scale.ScaleMax;
        ASSERT_GE(top, 1000.0 / 7);
        const int x = px(990 + 210 * 19);
        const int y = yOf(1000.0 * 15 / 105, top);
        EXPECT_EQ(colorAt(trend.image(), x, y), nameOf(LineColor(0)));
        EXPECT_EQ(colorAt(trend.image(), x, y - 3), kWhite);
    }
}

} // namespace
