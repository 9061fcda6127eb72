#include "addins/core/GraphDraws.h"

#include "addins/core/BarFrame.h"
#include "addins/core/LineLegend.h"
#include "addins/core/Palette.h"
#include "common/drawing/ColorContrast.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kTw = text::TwipsPerPixel;
constexpr int kM = 900; // left margin

// GraphBase of 400 x 300 pixels: baseline at 4500 - 1210 = 3290 twips (pixel
// 219), a full-scale bar 2900 twips high, the plot's top at 390 (pixel 26).
const GraphView kView{400, 300, 0};
constexpr int kY0 = 3290;
constexpr int kPlot = 2900;

int px(int twips)
{
    return text::twipsToPixels(twips);
}

const QString kWhite = nameOf(Qt::white);
const QString kRed = nameOf(QColor(255, 0, 0));
const QString kDarkRed = nameOf(QColor(120, 0, 0));

struct Drawn {
    drawing::PictureSurface surface;
    GraphFrame frame;
};

Drawn draw(GraphKind kind, const AddinSession& s, GraphView view = kView)
{
    Drawn d;
    d.surface.setFontName(u"IPAGothic"_s);
    d.frame = DrawGraph(kind, s, view, d.surface);
    return d;
}

using Texts = std::vector<std::pair<int, QString>>;

// The texts printed at height y, with their left edges.
Texts textsAt(const drawing::PictureSurface& surface, int y)
{
    Texts out;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.yTwips == y)
            out.emplace_back(t.xTwips, t.text);
    }
    return out;
}

QString rowOn(const QString& date, double amount, const QString& store = u"八百屋"_s,
              const QString& time = u"10:10"_s)
{
    return row(store, date, time, u"きゅうり"_s, u"食品"_s, amount);
}

// Every day from `first` on, `days` of them, 100 yen each.
QStringList everyDay(QDate first, int days)
{
    QStringList rows;
    for (int i = 0; i < days; ++i)
        rows << rowOn(first.addDays(i).toString(u"yyyy/M/d"), 100);
    return rows;
}

TEST(GraphFrame, WidthAndScrollFollowTheSlots)
{
    const AddinSession oneDay = sessionOf({rowOn(u"2003/5/3"_s, 100)});
    const AddinSession may = sessionOf({rowOn(u"2003/5/3"_s, 100), rowOn(u"2003/5/20"_s, 100)});
    const AddinSession year = sessionOf({rowOn(u"2003/1/1"_s, 100), rowOn(u"2003/12/31"_s, 100)});
    struct Case {
        const char* name;
        GraphKind kind;
        const AddinSession& session;
        int width; // twips of the whole drawing
        int scrollMax;
        bool scrollVisible;
    };
    // GraphBase is 6000 twips wide; T = S + S * slots + 900.
    const std::vector<Case> cases = {
        {"one day fits", GraphKind::Daily, oneDay, 6000, 0, true},
        {"18 days fit", GraphKind::Daily, may, 6000, 0, true},
        {"365 days scroll", GraphKind::Daily, year, 66780, 4052, true},
        {"53 weeks scroll", GraphKind::Weekly, year, 240 + 240 * 53 + 900, (13860 - 6000) / 15,
         true},
        {"months with rows only", GraphKind::Monthly, year, 6000, 0, true},
        {"hours: 6900 twips, no bar", GraphKind::Hourly, may, 6900, 60, false},
        {"one store", GraphKind::ReceiptsByStore, may, 6000, 0, true},
        {"31 days", GraphKind::MonthTrend, may, 7620, 108, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = draw(c.kind, c.session);
        EXPECT_EQ(d.frame.widthTwips, c.width);
        EXPECT_EQ(d.surface.widthTwips(), c.width);
        EXPECT_EQ(d.frame.scrollMax, c.scrollMax);
        EXPECT_EQ(d.frame.scrollVisible, c.scrollVisible);
        // The picture is GraphBase's height; only GraphBase's width is kept.
        EXPECT_EQ(d.surface.image().size(), QSize(400, 300));
    }
}

TEST(GraphFrame, HourlyIgnoresTheScrollOfTheLastGraph)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/3"_s, 100)});
    const Drawn d = draw(GraphKind::Hourly, s, {400, 300, 50});
    EXPECT_EQ(d.surface.viewLeftTwips(), 0);
}

TEST(GraphFrame, LeftColumnAndLegend)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/3"_s, 100)});
    const Drawn d = draw(GraphKind::Daily, s);
    EXPECT_EQ(textsAt(d.surface, kY0 - 240), (Texts{{0, u"      円"_s}}));
    EXPECT_EQ(textsAt(d.surface, kY0 - 45), (Texts{{0, u"       0"_s}}));
    const int line = d.surface.lineHeight();
    EXPECT_EQ(textsAt(d.surface, kY0 + 150), (Texts{{0, u" 日"_s}}));
    EXPECT_EQ(textsAt(d.surface, kY0 - 45 + 2 * line), (Texts{{0, u" 月"_s}}));
    EXPECT_EQ(textsAt(d.surface, kY0 - 45 + 3 * line), (Texts{{0, u" 年"_s}}));
    EXPECT_EQ(textsAt(d.surface, 30), (Texts{{330, u"日ごと総計"_s}, {2330, u"フィルター分"_s}}));

    const QImage& image = d.surface.image();
    EXPECT_EQ(colorAt(image, px(100), px(60)), kRed);
    EXPECT_EQ(colorAt(image, px(2100), px(60)), kDarkRed);
    EXPECT_EQ(colorAt(image, px(315), px(60)), kWhite); // between swatch and title
}

TEST(GraphFrame, ScaleIsChosenFromTheLargestValue)
{
    struct Case {
        double largest;
        std::vector<const char*> labels; // right-aligned in 7 characters
    };
    const std::vector<Case> cases = {
        {600, {"    200", "    400", "    600"}},
        {601, {"    250", "    500", "    750", "   1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        // Two rows of one day: the day's total is what counts, not a row's.
        const AddinSession s =
            sessionOf({rowOn(u"2003/5/3"_s, c.largest - 100), rowOn(u"2003/5/3"_s, 100, u"魚屋"_s),
                       rowOn(u"2003/5/4"_s, 100)});
        const Drawn d = draw(GraphKind::Daily, s);
        const int steps = static_cast<int>(c.labels.size());
        EXPECT_EQ(d.frame.scale.GridCount, steps);
        for (int i = 1; i <= steps; ++i) {
            const int y = static_cast<int>(std::lround(kY0 - double(i) * kPlot / steps));
            EXPECT_EQ(textsAt(d.surface, y), (Texts{{0, QString::fromUtf8(c.labels[i - 1])}})) << i;
            // The grid line runs from the margin to T = 1440, right of the two bars.
            EXPECT_EQ(colorAt(d.surface.image(), 90, px(y)), nameOf(Qt::black)) << i;
            EXPECT_EQ(colorAt(d.surface.image(), 98, px(y)), kWhite) << i;
            EXPECT_EQ(colorAt(d.surface.image(), px(kM) - 2, px(y)), kWhite) << i;
        }
    }
}

TEST(DrawDaily, LabelsStandUnderTheFirstDayAndEveryFifthButNeverTheSecondSlot)
{
    struct Case {
        QDate first;
        int days;
        Texts dayLabels;
    };
    const auto at = [](int k) { return kM + 180 * k + 90; };
    const std::vector<Case> cases = {
        {QDate(2003, 5, 3),
         18,
         {{at(0), u" 3 "_s}, {at(3), u" 6 "_s}, {at(8), u" 11 "_s}, {at(13), u" 16 "_s}}},
        // Slot 1 is the 1st of June: a label day, but too close to the first.
        {QDate(2003, 5, 31), 8, {{at(0), u" 31 "_s}, {at(6), u" 6 "_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.first.toString(Qt::ISODate)));
        const AddinSession s = sessionOf(everyDay(c.first, c.days));
        const Drawn d = draw(GraphKind::Daily, s);
        EXPECT_EQ(textsAt(d.surface, kY0 + 120), c.dayLabels);
        // Ticks stand under labelled slots only: cx(k) = 1020 + 180k.
        const QImage& image = d.surface.image();
        const int belowBaseline = px(kY0 + 30);
        for (const auto& [x, label] : c.dayLabels) {
            const int k = (x - at(0)) / 180;
            EXPECT_EQ(colorAt(image, px(1020 + 180 * k), belowBaseline), nameOf(Qt::black)) << k;
        }
        EXPECT_EQ(colorAt(image, px(1020 + 180), belowBaseline), kWhite);
        EXPECT_EQ(colorAt(image, px(1020 + 180 * 2), belowBaseline), kWhite);
    }

    const AddinSession s = sessionOf(everyDay(QDate(2003, 5, 3), 18));
    const Drawn d = draw(GraphKind::Daily, s);
    EXPECT_EQ(textsAt(d.surface, kY0 + 300).front(), std::pair(kM + 90, u" 5 "_s));
    EXPECT_EQ(textsAt(d.surface, kY0 + 480).front(), std::pair(kM + 90, u"03"_s));
    EXPECT_EQ(textsAt(d.surface, kY0 + 660).front(), std::pair(kM + 90, u"土"_s));
}

TEST(DrawDaily, SingleDayIsOneLabelledSlot)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/3"_s, 600)});
    const Drawn d = draw(GraphKind::Daily, s);
    EXPECT_EQ(textsAt(d.surface, kY0 + 120), (Texts{{kM + 90, u" 3 "_s}}));
    ASSERT_EQ(d.frame.hits.size(), 1u);
    EXPECT_EQ(d.frame.hits[0].left, 930);
    EXPECT_EQ(d.frame.hits[0].firstDay, QDate(2003, 5, 3));
    EXPECT_EQ(d.frame.slotWidth, 180);
    EXPECT_EQ(colorAt(d.surface.image(), px(1020), px(kY0 - kPlot) + 1), kRed);
}

TEST(DrawDaily, OneDayWrittenTwoWaysIsOneBarAndTheDaysAfterItStillGetTheirs)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/3"_s, 300), rowOn(u"2003/05/03"_s, 300),
                                      rowOn(u"2003/5/3"_s, 0), rowOn(u"2003/5/5"_s, 150)});
    ASSERT_EQ(s.totals().DaySums.size(), 4u);
    const Drawn d = draw(GraphKind::Daily, s);
    EXPECT_EQ(d.frame.scale.ScaleMax, 600);
    const QImage& image = d.surface.image();
    EXPECT_EQ(colorAt(image, px(1020), px(kY0 - kPlot) + 1), kRed);           // 600 in all
    EXPECT_EQ(colorAt(image, px(1020 + 360), px(kY0 - kPlot / 4) + 2), kRed); // 5/5
    EXPECT_EQ(colorAt(image, px(1020 + 180), px(kY0 - kPlot / 4) + 2), kWhite);
}

// 600 yen at 10 o'clock of 2003/5/3, half of it at store B, which the filter picks.
class BarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FilterRecord filter;
        filter.stores = QStringList{u"B"_s};
        session.refilter(filter);
    }
    AddinSession session = sessionOf({rowOn(u"2003/5/3"_s, 300, u"A"_s, u"10:10"_s),
                                      rowOn(u"2003/5/3"_s, 300, u"B"_s, u"10:30"_s)});
};

TEST_F(BarsTest, TotalAndFilteredBarsFillTheirSlotsSpan)
{
    struct Case {
        const char* name;
        GraphKind kind;
        int left; // twips of the bar span: M + (S - B) + S·k ... M + S·(k + 1)
        int right;
        QString upper; // colour at pixel 100 (only the 600 total reaches it)
        QString lower; // colour at pixel 180 (within 300 of the baseline)
    };
    const QString green = nameOf(QColor(0, 255, 0));
    const QString darkGreen = nameOf(QColor(0, 120, 0));
    const std::vector<Case> cases = {
        {"daily", GraphKind::Daily, 960, 1080, kRed, kDarkRed},
        {"weekly", GraphKind::Weekly, 1020, 1140, kRed, kDarkRed},
        {"monthly", GraphKind::Monthly, 1260, 1500, kRed, kDarkRed},
        {"hour 10", GraphKind::Hourly, 900 + 2400, 900 + 2640, kRed, kDarkRed},
        // Largest receipts of 300 on the 600 scale: half height.
        {"store A's largest", GraphKind::ReceiptsByStore, 1980, 2100, kWhite, kRed},
        {"store A's average", GraphKind::ReceiptsByStore, 2280, 2400, kWhite, green},
        {"store B's largest", GraphKind::ReceiptsByStore, 3180, 3300, kWhite, kDarkRed},
        {"store B's average", GraphKind::ReceiptsByStore, 3480, 3600, kWhite, darkGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = draw(c.kind, session);
        EXPECT_EQ(d.frame.scale.ScaleMax, 600);
        const QImage& image = d.surface.image();
        for (int x : {px(c.left), px(c.right)}) {
            EXPECT_EQ(colorAt(image, x, 100), c.upper) << x;
            EXPECT_EQ(colorAt(image, x, 180), c.lower) << x;
        }
        EXPECT_EQ(colorAt(image, px(c.left) - 1, 180), kWhite);
        EXPECT_EQ(colorAt(image, px(c.right) + 1, 180), kWhite);
    }
    // The full 600 reaches the top of the plot, and no further.
    const Drawn d = draw(GraphKind::Daily, session);
    EXPECT_EQ(colorAt(d.surface.image(), 68, px(390)), kRed);
    EXPECT_EQ(colorAt(d.surface.image(), 68, px(390) - 1), kWhite);
}

TEST_F(BarsTest, HourLabelsStandUnderTheirOwnBars)
{
    const Drawn d = draw(GraphKind::Hourly, session);
    const Texts labels = textsAt(d.surface, kY0 + 120);
    ASSERT_EQ(labels.size(), 24u);
    for (int h = 0; h < 24; ++h) {
        const auto& [x, text] = labels[static_cast<std::size_t>(h)];
        EXPECT_EQ(text, drawing::PrintItem(h).text());
        const int centre = x + d.surface.textWidth(text) / 2;
        const int barCentre = kM + 240 * h + 120;
        EXPECT_LE(std::abs(centre - barCentre), kTw) << h;
    }
}

TEST(DrawMonthTrend, OneDaysAmountSpreadsOverThirteenDays)
{
    // 10500 yen on 5/16 (j = 15): after the 3-, 5- and 7-day averages the day
    // itself keeps 15/105 of it (1500), the sixth day either side 1/105 (100),
    // the seventh nothing. The scale is chosen for 10500 / 5: 3000. At the
    // month's start each window still counts its full length: 10500 on 4/1
    // gives 700 on days 1 to 4.
    const AddinSession s = sessionOf(
        {rowOn(u"2003/4/1"_s, 10500), rowOn(u"2003/5/16"_s, 10500), rowOn(u"2003/6/30"_s, 100)});
    const Drawn d = draw(GraphKind::MonthTrend, s);
    EXPECT_EQ(d.frame.scale.ScaleMax, 3000);
    const QImage& image = d.surface.image();
    const QString may = nameOf(LineColor(1));
    const auto x = [](int j) { return px(990 + 210 * j); };
    const auto y = [](double v) { return px(kY0 - static_cast<int>(kPlot * v / 3000)); };
    EXPECT_EQ(colorAt(image, x(15), y(1500)), may);
    EXPECT_EQ(colorAt(image, x(15), y(1500) - 1), kWhite);
    for (int j : {9, 21}) {
        EXPECT_EQ(colorAt(image, x(j), y(100)), may) << j;
        EXPECT_EQ(colorAt(image, x(j), y(100) - 2), kWhite) << j;
    }
    for (int j : {0, 3}) {
        EXPECT_EQ(colorAt(image, x(j), y(700)), nameOf(LineColor(0))) << j;
        EXPECT_EQ(colorAt(image, x(j), y(700) - 2), kWhite) << j;
    }
    for (int j : {8, 22}) { // on the baseline, where June's line lies too
        EXPECT_NE(colorAt(image, x(j), px(kY0)), nameOf(Qt::black)) << j;
        EXPECT_EQ(colorAt(image, x(j), px(kY0) - 2), kWhite) << j;
    }

    EXPECT_EQ(textsAt(d.surface, 30),
              (Texts{{330, u"2003年4月"_s}, {2330, u"2003年5月"_s}, {4330, u"2003年6月"_s}}));
    for (const drawing::PrintedText& t : d.surface.printedTexts())
        EXPECT_EQ(nameOf(t.color), nameOf(Qt::black)) << t.text.toStdString();
    EXPECT_EQ(colorAt(image, px(2100), px(60)), may);
    // Day numbers once, under ticks at 1050 + 210j; the even days a line
    // lower, as two-digit numbers are wider than a slot.
    const Texts odd = textsAt(d.surface, kY0 + 120);
    ASSERT_EQ(odd.size(), 16u);
    EXPECT_EQ(odd.back(), std::pair(900 + 210 * 30, u" 31 "_s));
    const Texts even = textsAt(d.surface, kY0 + 120 + d.surface.lineHeight());
    ASSERT_EQ(even.size(), 15u);
    EXPECT_EQ(even.front(), std::pair(900 + 210 * 1, u" 2 "_s));
    EXPECT_EQ(colorAt(image, px(1050 + 210 * 15), px(kY0 + 30)), nameOf(Qt::black));
}

// Texts printed on one line that run into each other.
bool anyOverlap(const drawing::PictureSurface& surface, int y)
{
    std::vector<std::pair<int, int>> spans;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.yTwips == y)
            spans.emplace_back(t.xTwips, t.xTwips + surface.textWidth(t.text));
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second)
            return true;
    }
    return false;
}

TEST(Legibility, LongStoreNamesAndTheReceiptLegendStayApart)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/1"_s, 100, u"ホームセンターいろは 駅前店"_s),
                                      rowOn(u"2003/5/1"_s, 200, u"スーパーみどり 中央市場店"_s),
                                      rowOn(u"2003/5/2"_s, 300, u"魚屋"_s)});
    const Drawn d = draw(GraphKind::ReceiptsByStore, s, GraphView{2000, 300, 0});
    EXPECT_FALSE(anyOverlap(d.surface, kY0 + 120)) << "store names";
    EXPECT_FALSE(anyOverlap(d.surface, 30)) << "legend";
    // Each legend name ends before the next swatch begins.
    const Texts legend = textsAt(d.surface, 30);
    ASSERT_EQ(legend.size(), 4u);
    for (std::size_t k = 1; k < legend.size(); ++k)
        EXPECT_LT(legend[k - 1].first + d.surface.textWidth(legend[k - 1].second),
                  legend[k].first - 330 + 30);
}

TEST(Legibility, AMonthTrendOfYearsKeepsItsLegendAboveThePlot)
{
    QStringList rows;
    for (int m = 0; m < 40; ++m)
        rows << rowOn(QDate(2001, 1, 10).addMonths(m).toString(u"yyyy/M/d"), 1000);
    const AddinSession s = sessionOf(rows);
    const Drawn d = draw(GraphKind::MonthTrend, s, kView);
    int legendTexts = 0;
    int lowest = 0;
    for (const drawing::PrintedText& t : d.surface.printedTexts()) {
        // Legend names start 330 into their 2000-twip columns; the names at
        // the lines' ends stand right of day 31.
        if (t.text.endsWith(u'月') && t.xTwips % 2000 == 330) {
            ++legendTexts;
            lowest = std::max(lowest, t.yTwips + d.surface.lineHeight());
        }
    }
    EXPECT_EQ(legendTexts, 40);
    // The plot keeps at least half its height below the legend.
    EXPECT_LE(lowest, 390 + kPlot / 2 + 60);
    EXPECT_GT(d.frame.widthTwips, text::pixelsToTwips(kView.baseWidth)) << "the legend widens it";
    EXPECT_TRUE(d.frame.scrollVisible);
}

TEST(Legibility, MonthTrendLinesStayInsideThePlot)
{
    // 1000 yen every day: the smoothed line stands near 1000, above the 600
    // that a fifth of the largest day asks for.
    QStringList rows;
    for (int day = 1; day <= 31; ++day)
        rows << rowOn(QStringLiteral("2003/5/%1").arg(day), 1000);
    const AddinSession s = sessionOf(rows);
    const Drawn d = draw(GraphKind::MonthTrend, s, kView);
    const QImage& image = d.surface.image();
    const QString line = nameOf(LineColor(0));
    for (int y = 0; y < px(390); ++y) {
        for (int x = px(990); x < px(990 + 210 * 30); ++x)
            ASSERT_NE(colorAt(image, x, y), line) << x << "," << y;
    }
    EXPECT_GE(d.frame.scale.ScaleMax, 1000.0);
}

TEST(LineColor, ThirtyColoursThatShowOnWhiteThenRoundAgainWithoutBlack)
{
    // The palette's colours first, the light ones in a darker shade of their
    // own hue (each channel scaled alike), every one 2:1 against white.
    EXPECT_EQ(LineColor(0), QColor(Qt::black));
    for (int m = 1; m < 15; ++m) {
        SCOPED_TRACE(m);
        const QColor palette = PaletteColor(m);
        const QColor line = LineColor(m);
        EXPECT_GE(drawing::ContrastRatio(line, Qt::white), 2.0);
        const int top = std::max({palette.red(), palette.green(), palette.blue()});
        const double f = double(std::max({line.red(), line.green(), line.blue()})) / top;
        EXPECT_LE(f, 1.0);
        EXPECT_NEAR(line.red(), palette.red() * f, 1.0);
        EXPECT_NEAR(line.green(), palette.green() * f, 1.0);
        EXPECT_NEAR(line.blue(), palette.blue() * f, 1.0);
    }
    EXPECT_EQ(LineColor(1), QColor(0, 0, 128)); // dark enough already
    EXPECT_NE(LineColor(14), QColor(255, 255, 0));
    EXPECT_NE(LineColor(7), QColor(192, 192, 192));

    std::vector<QString> seen;
    for (int m = 0; m < DistinctLineColors; ++m) {
        const QString c = nameOf(LineColor(m));
        EXPECT_GE(drawing::ContrastRatio(LineColor(m), Qt::white), 2.0) << m;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), c), 0)
            << m << " repeats " << c.toStdString();
        seen.push_back(c);
    }
    // Past the thirty the colours come round from 1: black is the pies' outline.
    for (int m = DistinctLineColors; m < 200; ++m)
        EXPECT_EQ(LineColor(m), LineColor(1 + (m - 1) % (DistinctLineColors - 1))) << m;
}

TEST(SharedColors, OnlyColoursThatTwoItemsHave)
{
    const QColor a(1, 2, 3), b(4, 5, 6), c(7, 8, 9);
    EXPECT_EQ(SharedColors({a, b, a, c}), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(SharedColors({}), std::vector<bool>{});
}

TEST(LabelStride, EveryHowManySlotsALabelFitsWithItsGap)
{
    struct Case {
        int slot;
        int label;
        int gap;
        int stride;
    };
    const std::vector<Case> cases = {
        {600, 210, 60, 1},                  // months: room enough under every slot
        {240, 180, 60, 1},                  // exactly fits
        {240, 195, 60, 2},                  // weeks: two digits and the gap need two slots
        {240, 500, 60, 3}, {0, 195, 60, 1}, // no slots to speak of
    };
    for (const Case& c : cases)
        EXPECT_EQ(graphs::LabelStride(c.slot, c.label, c.gap), c.stride)
            << c.slot << " " << c.label << " " << c.gap;
}

// The ink of the texts printed at height y: each text less its spaces, left
// to right, in twips.
std::vector<std::pair<int, int>> inkAt(const drawing::PictureSurface& surface, int y)
{
    std::vector<std::pair<int, int>> spans;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.yTwips != y || t.text.trimmed().isEmpty())
            continue;
        qsizetype lead = 0;
        while (t.text[lead].isSpace())
            ++lead;
        const int left = t.xTwips + surface.textWidth(t.text.left(lead));
        spans.emplace_back(left, left + surface.textWidth(t.text.trimmed()));
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

TEST(Legibility, WeekLabelsKeepAGapSoNumbersNeverRunTogether)
{
    // A year of weeks from 2003/3/15: "15 22 29 5 ..." under 16-pixel slots.
    const AddinSession s = sessionOf(everyDay(QDate(2003, 3, 15), 365));
    const Drawn d = draw(GraphKind::Weekly, s, GraphView{1200, 300, 0});
    for (const int row : {120, 300, 480}) {
        SCOPED_TRACE(row);
        const std::vector<std::pair<int, int>> ink = inkAt(d.surface, kY0 + row);
        ASSERT_GT(ink.size(), 20u);
        for (std::size_t i = 1; i < ink.size(); ++i)
            EXPECT_GE(ink[i].first - ink[i - 1].second, graphs::kLabelGap) << i; // 4 pixels
    }
    // The labels still start at the first week, whose date they name.
    const Texts days = textsAt(d.surface, kY0 + 120);
    EXPECT_EQ(days.front(), std::pair(kM + 90, u" 15 "_s));
}

TEST(Legibility, StoreNamesStandFurtherApartThanTheSpacesInThem)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/1"_s, 100, u"スーパー まるや 中央店"_s),
                                      rowOn(u"2003/5/1"_s, 200, u"ドラッグ さくら 北口"_s),
                                      rowOn(u"2003/5/2"_s, 300, u"コンビニ　東店"_s),
                                      rowOn(u"2003/5/3"_s, 300, u"八百屋"_s)});
    const Drawn d = draw(GraphKind::ReceiptsByStore, s, GraphView{3000, 300, 0});
    const std::vector<std::pair<int, int>> ink = inkAt(d.surface, kY0 + 120);
    ASSERT_EQ(ink.size(), 4u);
    const int ideographicSpace = d.surface.textWidth(u"　"_s);
    for (std::size_t i = 1; i < ink.size(); ++i)
        EXPECT_GT(ink[i].first - ink[i - 1].second, ideographicSpace) << i;
}

TEST(Legibility, AVeryLongStoreNameIsShortenedRatherThanWideningEverySlot)
{
    const QString longName = u"ホームセンター いろは 駅前ショッピングモール 南館 二階"_s;
    const AddinSession s =
        sessionOf({rowOn(u"2003/5/1"_s, 100, longName), rowOn(u"2003/5/2"_s, 300, u"八百屋"_s)});
    const Drawn d = draw(GraphKind::ReceiptsByStore, s, GraphView{400, 300, 0});
    const Texts names = textsAt(d.surface, kY0 + 120);
    ASSERT_EQ(names.size(), 2u);
    const QString shown = names[0].second;
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GT(shown.size(), 6);
    // The next name starts clear of the shortened one.
    EXPECT_GT(names[1].first - (names[0].first + d.surface.textWidth(shown)),
              d.surface.textWidth(u"　"_s));
}

// A name of megabytes is laid out only as far as a window shows names: the
// graphs that print it print its start and "…", never the whole.
TEST(Legibility, AHugeNameIsPrintedOnlyAsFarAsNamesAreShown)
{
    const QString huge(200000, u'あ');
    const AddinSession s = sessionOf({row(huge, u"2003/5/1"_s, u"10:10"_s, u"x"_s, huge, 100),
                                      rowOn(u"2003/5/2"_s, 300, u"八百屋"_s)});
    for (const GraphKind kind :
         {GraphKind::ReceiptsByStore, GraphKind::StorePies, GraphKind::CategoryPies}) {
        const Drawn d = draw(kind, s, GraphView{3000, 300, 0});
        int printed = 0;
        for (const drawing::PrintedText& t : d.surface.printedTexts()) {
            if (!t.text.startsWith(u"ああ"))
                continue;
            ++printed;
            EXPECT_LE(t.text.size(), text::MaxShownCharacters + 12) << int(kind);
            EXPECT_TRUE(t.text.contains(u'…')) << int(kind);
        }
        EXPECT_EQ(printed, 1) << int(kind);
    }
}

TEST(Legibility, MonthLinesThatShareAColourAreNamedAtTheirEnds)
{
    // 35 months: months 31 ... 35 take the colours of months 2 ... 6 again.
    // Bought late in the month, so the lines end at different heights.
    QStringList rows;
    for (int m = 0; m < 35; ++m)
        rows << rowOn(QDate(2001, 1, 28).addMonths(m).toString(u"yyyy/M/d"), 1000 + 300 * m);
    const AddinSession s = sessionOf(rows);
    const Drawn d = draw(GraphKind::MonthTrend, s, GraphView{800, 500, 0});

    const int lastX = 990 + 210 * 30;
    std::set<QString> named;
    std::vector<QRect> boxes;
    for (const drawing::PrintedText& t : d.surface.printedTexts()) {
        if (t.xTwips != lastX + graphs::kLineNameOffset)
            continue;
        named.insert(t.text);
        boxes.emplace_back(t.xTwips, t.yTwips, d.surface.textWidth(t.text), d.surface.lineHeight());
        EXPECT_EQ(t.color, QColor(Qt::black)) << t.text.toStdString();
        EXPECT_LE(t.xTwips + d.surface.textWidth(t.text), d.frame.widthTwips);
    }
    std::set<QString> shared;
    for (int m : {1, 2, 3, 4, 5, 30, 31, 32, 33, 34}) {
        const QDate month = QDate(2001, 1, 1).addMonths(m);
        shared.insert(u"%1年%2月"_s.arg(month.year()).arg(month.month()));
    }
    EXPECT_EQ(named, shared);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    }
    // A thin line in the month's colour leads from the end to the name.
    const QImage& image = d.surface.image();
    bool leader = false;
    for (int x = px(lastX) + 3; x < px(lastX + graphs::kLineNameOffset); ++x) {
        for (int y = 0; y < image.height(); ++y)
            leader |= colorAt(image, x, y) == nameOf(LineColor(2));
    }
    EXPECT_TRUE(leader);
}

TEST(RangeSelection, WeeksAndMonthsCoverTheirWholePeriodWhicheverWayTheDragGoes)
{
    // Weeks from 5/3: 5/3-5/9, 5/10-5/16, 5/17-5/23; zones start at 960 + 240k.
    const AddinSession weeks = sessionOf({rowOn(u"2003/5/3"_s, 100), rowOn(u"2003/5/20"_s, 100)});
    const Drawn w = draw(GraphKind::Weekly, weeks);
    ASSERT_EQ(w.frame.hits.size(), 3u);
    EXPECT_EQ(w.frame.slotWidth, 240);
    EXPECT_EQ(w.frame.hits[2].left, 960 + 480);
    EXPECT_EQ(w.frame.hits[2].firstDay, QDate(2003, 5, 17));
    EXPECT_EQ(w.frame.hits[2].lastDay, QDate(2003, 5, 23));

    // Months with rows only: April, May, July; zones start at 1080 + 600k.
    const AddinSession months = sessionOf(
        {rowOn(u"2003/4/20"_s, 100), rowOn(u"2003/5/3"_s, 100), rowOn(u"2003/7/1"_s, 100)});
    const Drawn m = draw(GraphKind::Monthly, months);
    ASSERT_EQ(m.frame.hits.size(), 3u);
    EXPECT_EQ(m.frame.hits[1].left, 1080 + 600);

    struct Case {
        const char* name;
        const Drawn& drawn;
        const AddinSession& session;
        int x1;
        int x2;
        QDate start;
        QDate end;
    };
    const std::vector<Case> cases = {
        {"one week", w, weeks, 1200, 1210, QDate(2003, 5, 10), QDate(2003, 5, 16)},
        {"all weeks", w, weeks, 1679, 960, QDate(2003, 5, 3), QDate(2003, 5, 23)},
        {"past the last week", w, weeks, 1300, 5000, QDate(2003, 5, 10), QDate(2003, 5, 20)},
        {"from left of the bars", w, weeks, 100, 1000, QDate(2003, 5, 3), QDate(2003, 5, 9)},
        {"one month", m, months, 1700, 1700, QDate(2003, 5, 1), QDate(2003, 5, 31)},
        {"all months", m, months, 2879, 1080, QDate(2003, 4, 1), QDate(2003, 7, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto [a, b] : {std::pair(c.x1, c.x2), std::pair(c.x2, c.x1)}) {
            const std::optional<Period> p = DragPeriod(c.drawn.frame, c.session, a, b);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->start, c.start);
            EXPECT_EQ(p->end, c.end);
        }
    }
    EXPECT_FALSE(DragPeriod(w.frame, weeks, 0, 959).has_value());
}

TEST(RangeSelection, HoverShowsTheSlotsDayAndTheLastRowsDatePastTheBars)
{
    const AddinSession s = sessionOf({rowOn(u"2003/5/3"_s, 100), rowOn(u"2003/5/20"_s, 100)});
    struct Case {
        GraphKind kind;
        int x;
        std::optional<QDate> date;
    };
    const std::vector<Case> cases = {
        {GraphKind::Daily, 929, std::nullopt},
        {GraphKind::Daily, 930, QDate(2003, 5, 3)},
        {GraphKind::Daily, 930 + 180 * 5 - 1, QDate(2003, 5, 7)},
        {GraphKind::Daily, 930 + 180 * 17 + 179, QDate(2003, 5, 20)},
        {GraphKind::Daily, 90000, QDate(2003, 5, 20)},
        {GraphKind::Weekly, 960 + 240 * 2, QDate(2003, 5, 17)},
        // Right of the last week it is the last row's date, not the week's.
        {GraphKind::Weekly, 960 + 240 * 3, QDate(2003, 5, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Drawn d = draw(c.kind, s);
        EXPECT_EQ(HoverDate(d.frame, s, c.x), c.date);
    }
    // Graphs without range selection have no zones.
    const Drawn hourly = draw(GraphKind::Hourly, s);
    EXPECT_TRUE(hourly.frame.hits.empty());
    EXPECT_FALSE(HoverDate(hourly.frame, s, 1000).has_value());
}

TEST(EmptyRange, EveryGraphClearsThePictureAndDrawsNothing)
{
    // May lies between the rows and has none.
    AddinSession s = sessionOf({rowOn(u"2003/4/1"_s, 100), rowOn(u"2003/6/1"_s, 100)});
    for (GraphKind kind : {GraphKind::Monthly, GraphKind::Weekly, GraphKind::Daily,
                           GraphKind::Hourly, GraphKind::ReceiptsByStore, GraphKind::MonthTrend}) {
        SCOPED_TRACE(int(kind));
        s.selectRange({RangeKind::All, 0});
        Drawn d = draw(GraphKind::Daily, s, {400, 300, 100});
        s.selectRange({RangeKind::Month, 1});
        ASSERT_EQ(s.rowCount(), 0);
        d.frame = DrawGraph(kind, s, {400, 300, 100}, d.surface);
        EXPECT_FALSE(d.frame.scrollVisible);
        EXPECT_EQ(d.frame.scrollMax, 0);
        EXPECT_TRUE(d.frame.hits.empty());
        EXPECT_TRUE(d.surface.printedTexts().isEmpty());
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_TRUE(d.surface.image() == white);
        EXPECT_FALSE(HoverDate(d.frame, s, 1000).has_value());
    }
}

TEST(Viewport, HundredYearsOfDaysKeepOnlyTheVisiblePart)
{
    // A mistyped year: 36525 days, 6.6 million twips of drawing.
    const AddinSession s = sessionOf({rowOn(u"1990/1/1"_s, 600), rowOn(u"2090/1/1"_s, 300)});
    const int days = QDate(1990, 1, 1).daysTo(QDate(2090, 1, 1)) + 1;
    const int width = 180 + 180 * days + kM;

    const Drawn start = draw(GraphKind::Daily, s);
    EXPECT_EQ(start.frame.widthTwips, width);
    EXPECT_EQ(start.frame.scrollMax, (width - 6000) / kTw);
    EXPECT_EQ(start.frame.hits.size(), static_cast<std::size_t>(days));
    EXPECT_EQ(start.surface.image().size(), QSize(400, 300));
    EXPECT_EQ(colorAt(start.surface.image(), 68, px(390)), kRed);

    // Scrolled to the end, the last day's bar (300 of 600) stands where it
    // would in the whole drawing, with its label under it.
    const int scroll = start.frame.scrollMax;
    const Drawn end = draw(GraphKind::Daily, s, {400, 300, scroll});
    const int k = days - 1;
    const int left = px(kM + 60 + 180 * k) - scroll;
    const int right = px(kM + 180 * (k + 1)) - scroll;
    const QImage& image = end.surface.image();
    EXPECT_EQ(image.size(), QSize(400, 300));
    for (int x : {left, right})
        EXPECT_EQ(colorAt(image, x, px(kY0 - kPlot / 2) + 1), kRed) << x;
    EXPECT_EQ(colorAt(image, left, px(kY0 - kPlot / 2) - 2), kWhite);
    EXPECT_EQ(colorAt(image, left - 1, px(kY0 - kPlot / 2) + 1), kWhite);
    EXPECT_EQ(textsAt(end.surface, kY0 + 120).back(), std::pair(kM + 180 * k + 90, u" 1 "_s));
    // Only what can be seen is drawn: the labels of a month or so, not of a century.
    EXPECT_LT(end.surface.printedTexts().size(), 100);

    // Past the end the view stays at the end.
    const Drawn beyond = draw(GraphKind::Daily, s, {400, 300, scroll + 5000});
    EXPECT_TRUE(beyond.surface.image() == image);

    // Without range selection no slot is listed, and the drawing is the same.
    for (const GraphKind kind : {GraphKind::Daily, GraphKind::Weekly, GraphKind::Monthly}) {
        const Drawn listed = draw(kind, s, {400, 300, 100});
        const Drawn bare = draw(kind, s, {400, 300, 100, false});
        EXPECT_FALSE(listed.frame.hits.empty()) << int(kind);
        EXPECT_TRUE(bare.frame.hits.empty()) << int(kind);
        EXPECT_EQ(bare.frame.slotWidth, 0) << int(kind);
        EXPECT_EQ(bare.frame.scrollMax, listed.frame.scrollMax) << int(kind);
        EXPECT_TRUE(bare.surface.image() == listed.surface.image()) << int(kind);
    }
}

} // namespace
