// Quartan's five charts: the places the layout rules fix, probed in the
// picture's pixels and its printed texts.

#include "addins/quartan/QuartanCharts.h"

#include "common/drawing/ColorContrast.h"
#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

using namespace quartan;
using namespace Qt::StringLiterals;

namespace {

// A chart picture of 400 x 320 pixels.
constexpr int kW = 6000;
constexpr int kH = 4800;
const QColor kBack(236, 236, 236);

int px(double twips)
{
    return text::twipsToPixels(twips);
}

drawing::PictureSurface surface(int width = kW, int height = kH)
{
    drawing::PictureSurface s(width, height);
    s.setFontName(u"IPAPGothic"_s);
    s.setFontSize(9.75);
    s.setBackColor(kBack);
    s.clear();
    return s;
}

using Texts = std::vector<std::pair<QPoint, QString>>;

Texts textsAt(const drawing::PictureSurface& s, int y)
{
    Texts out;
    for (const drawing::PrintedText& t : s.printedTexts()) {
        if (t.yTwips == y)
            out.emplace_back(QPoint(t.xTwips, t.yTwips), t.text);
    }
    return out;
}

const drawing::PrintedText* printed(const drawing::PictureSurface& s, const QString& text)
{
    for (const drawing::PrintedText& t : s.printedTexts()) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// Whether `color` is at (x, y) or a pixel to either side across the line:
// an outline 2 pixels wide falls to one side of it.
bool near(const QImage& image, int x, int y, const QColor& color, bool acrossX = false)
{
    for (int d = -1; d <= 1; ++d) {
        if (colorAt(image, x + (acrossX ? d : 0), y + (acrossX ? 0 : d)) == nameOf(color))
            return true;
    }
    return false;
}

// Pixels of `color` from row `fromRow` down.
int pixelsOf(const QImage& image, const QColor& color, int fromRow = 0)
{
    int n = 0;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

const QString back = nameOf(kBack);
const QColor kGreen(0, 255, 0);

TEST(QuartanCharts, MonthBarsEndInCapsAndAZeroMonthLeavesNothing)
{
    // u = 1500, v = 800: bars at y 1600, 2400, 3200 ending at 3000, 1500, 4500.
    MonthTotals t;
    t.monthSum = {500, 0, 1000};
    drawing::PictureSurface s = surface();
    DrawMonthComparison(t, s);
    const QImage& image = s.image();

    // The largest bar's cap reaches 3u and its shadow shows below the cap.
    EXPECT_EQ(colorAt(image, px(4500) - 2, px(3350)), nameOf(kGreen));
    EXPECT_EQ(colorAt(image, px(4500) + 2, px(3350)), back);
    EXPECT_EQ(colorAt(image, px(4500 - 210), px(3200 + 340)), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, px(3000) - 2, px(1750)), nameOf(kGreen));

    // The zero month's cap and shadow, left of the axis, are wiped; nothing
    // stands right of it either.
    // (The month's label stands at (900, 2490), 195 high.)
    for (const QPoint p :
         {QPoint(1400, 2430), QPoint(1250, 2740), QPoint(1455, 2450), QPoint(1530, 2550)})
        EXPECT_EQ(colorAt(image, px(p.x()), px(p.y())), back) << p.x() << "," << p.y();
    EXPECT_EQ(colorAt(image, px(1500), px(2550)), nameOf(Qt::black)); // the axis

    // Values after the caps; the zero month's text is empty.
    EXPECT_EQ(textsAt(s, 3200), (Texts{{{4620, 3200}, u"1,000"_s}}));
    EXPECT_EQ(textsAt(s, 1600), (Texts{{{3120, 1600}, u"500"_s}}));
    EXPECT_EQ(textsAt(s, 2400), Texts{});
    EXPECT_EQ(textsAt(s, 920), (Texts{{{4500, 920}, u"最大"_s}}));
}

TEST(QuartanCharts, ChartsOfNothingDrawAxesAndLabelsOnly)
{
    struct Case {
        const char* name;
        std::function<void(drawing::PictureSurface&)> draw;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        {"months",
         [](auto& s) { DrawMonthComparison({}, s); },
         {u"最大"_s, u"先先月"_s, u" 先月"_s, u" 今月"_s}},
        {"days",
         [](auto& s) { DrawDailyTrend({}, s); },
         {u" 先先月"_s, u"  先月"_s, u"  今月"_s, u"  5"_s, u" 10"_s, u" 15"_s, u" 20"_s, u" 25"_s,
          u" 30"_s}},
        {"categories",
         [](auto& s) { DrawCategoryShare({}, {}, s); },
         {u"先先月"_s, u"先月"_s, u"今月"_s}},
        {"weekday sums",
         [](auto& s) { DrawWeekdayShare({}, s); },
         {u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s, u"日"_s}},
        {"receipts",
         [](auto& s) { DrawReceiptCounts({}, s); },
         {u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s, u"日"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::PictureSurface s = surface();
        c.draw(s);
        QStringList texts;
        for (const drawing::PrintedText& t : s.printedTexts())
            texts << t.text;
        EXPECT_EQ(texts, c.texts);
        // No bar and no line; the daily chart's legend lines stand above its plot.
        const int plotTop = px(kH / 8);
        for (const QColor bar : {kGreen, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 180, 0)})
            EXPECT_EQ(pixelsOf(s.image(), bar, plotTop), 0) << nameOf(bar).toStdString();
    }
}

TEST(QuartanCharts, DailyLinesReachTick31)
{
    // u = 750, step 150, v = 600: tick k at 750 + 150 k, the baseline at 4200.
    DayTotals t;
    t.daySum[31] = {0, 0, 300};
    t.daySum[15] = {0, 150, 0};
    drawing::PictureSurface s = surface();
    DrawDailyTrend(t, s);
    const QImage& image = s.image();
    const int tick31 = px(750 + 31 * 150); // 360

    // The selected month's top at tick 31, with its underlay a pixel lower right.
    EXPECT_EQ(colorAt(image, tick31, px(600) + 4), nameOf(QColor(0, 0, 255)));
    EXPECT_EQ(colorAt(image, tick31 + 3, px(600) + 4), nameOf(QColor(0, 0, 180)));
    EXPECT_EQ(colorAt(image, tick31 + 6, px(600) + 4), back);
    // Last month's 15th at half height.
    EXPECT_EQ(colorAt(image, px(750 + 15 * 150), px(4200 - 1800)), nameOf(QColor(0, 180, 0)));
    // Tick 31 itself, and the axis running on past it.
    EXPECT_EQ(colorAt(image, tick31, px(4200) - 2), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, px(750 * 7 + 300), px(4200)), nameOf(Qt::black));
    EXPECT_EQ(textsAt(s, 4200 + 60).back(), (std::pair{QPoint(750 + 29 * 150, 4260), u" 30"_s}));
}

TEST(QuartanCharts, CategoriesStackInListOrderWithConnectors)
{
    // u = 1000, v = 800: bars at x 2000, 3000, 4000 on the base 4000, 3200 for the largest.
    CategoryTotals t;
    t.monthSum = {0, 500, 1000};
    t.categories = {0, 1};
    t.catSum = {{0, 200, 600}, {0, 300, 400}};
    drawing::PictureSurface s = surface();
    DrawCategoryShare(t, {u"食品"_s, u"(未分類)"_s}, s);
    const QImage& image = s.image();
    const QString grey = nameOf(QColor(128, 128, 128)); // the first category
    const QString blue = nameOf(QColor(0, 0, 255));     // the second

    // Selected month: the first category up to 4000 - 1920, the second above it to v.
    EXPECT_EQ(colorAt(image, px(4225), px(3000)), grey);
    EXPECT_EQ(colorAt(image, px(4225), px(1500)), blue);
    EXPECT_EQ(colorAt(image, px(4225), px(700)), back);
    EXPECT_EQ(colorAt(image, px(4480), px(1500)), nameOf(Qt::black)); // shadow
    // The month before last spent nothing.
    EXPECT_EQ(colorAt(image, px(2225), px(3000)), back);
    // The first category's connector from last month's bar (top 3360) to this one's (2080).
    EXPECT_TRUE(near(image, px(3725), px(2720), QColor(128, 128, 128)));

    // Legend from u down, the last category first, at 5u.
    const drawing::PrintedText* top = printed(s, u"(未分類)"_s);
    const drawing::PrintedText* next = printed(s, u"食品"_s);
    ASSERT_TRUE(top && next);
    EXPECT_EQ(top->yTwips, 1000);
    EXPECT_EQ(next->yTwips, 1000 + s.lineHeight());
    for (const auto& [y, color] : {std::pair{1000, QColor(0, 0, 255)},
                                   std::pair{1000 + s.lineHeight(), QColor(128, 128, 128)}}) {
        const Texts line = textsAt(s, y);
        ASSERT_EQ(line.size(), 2u);
        EXPECT_EQ(line[0], (std::pair{QPoint(5000, y), u"■"_s}));
        EXPECT_EQ(printed(s, line[1].second)->color, QColor(Qt::black));
        for (const drawing::PrintedText& t : s.printedTexts()) {
            if (t.yTwips == y && t.text == u"■") {
                EXPECT_EQ(t.color, color);
            }
        }
    }
}

// The legend's entries as drawn: the mark's colour and the box of mark and name.
struct LegendEntry {
    QColor color;
    QRect box;
    QString name;
};

std::vector<LegendEntry> legendOf(const drawing::PictureSurface& s)
{
    std::vector<LegendEntry> out;
    const QList<drawing::PrintedText>& texts = s.printedTexts();
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i].text != u"■")
            continue;
        const drawing::PrintedText& name = texts[i + 1];
        // Measured in the legend's own font, which may be smaller than the picture's.
        drawing::PictureSurface font;
        font.setFontName(name.fontName);
        font.setFontSize(name.size);
        out.push_back(
            {texts[i].color,
             QRect(texts[i].xTwips, texts[i].yTwips,
                   name.xTwips + font.textWidth(name.text) - texts[i].xTwips, font.lineHeight()),
             name.text});
    }
    return out;
}

CategoryTotals sharesOf(int count, std::function<double(int)> amount)
{
    CategoryTotals t;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        t.categories.push_back(i);
        t.catSum.push_back({0, 0, amount(i)});
        sum += amount(i);
    }
    t.monthSum = {0, 0, sum};
    return t;
}

TEST(QuartanCharts, TwentySevenCategoriesKeepTheirOwnColoursAndWholeNames)
{
    const QStringList names = {
        u"食品"_s, u"日用品"_s, u"調味料"_s,   u"外食"_s, u"医療"_s, u"酒"_s,   u"文具"_s,
        u"書籍"_s, u"飲料"_s,   u"衣料"_s,     u"電気"_s, u"交際"_s, u"娯楽"_s, u"車"_s,
        u"通信"_s, u"ペット"_s, u"衛生用品"_s, u"交通"_s, u"住居"_s, u"教育"_s, u"趣味"_s,
        u"美容"_s, u"保険"_s,   u"家具"_s,     u"園芸"_s, u"旅行"_s, u"菓子"_s};
    const CategoryTotals t = sharesOf(27, [](int i) { return 10.0 + i; });
    // The narrowest picture the window gives (its designed size), and a wider one.
    for (const int width : {5745, 12000}) {
        SCOPED_TRACE(width);
        drawing::PictureSurface s = surface(width, 4695);
        DrawCategoryShare(t, names, s);
        const std::vector<LegendEntry> entries = legendOf(s); // the last category first
        ASSERT_EQ(entries.size(), 27u);
        // The palette's order for the first fifteen, then colours of their own.
        EXPECT_EQ(entries[26 - 0].color, QColor(128, 128, 128)); // the first: colour 8
        EXPECT_EQ(entries[26 - 7].color, QColor(0, 0, 0));       // the 8th: colour 0
        std::set<QRgb> colours;
        for (const LegendEntry& e : entries) {
            EXPECT_GE(drawing::ContrastRatio(e.color, Qt::white), 2.0) << e.name.toStdString();
            colours.insert(e.color.rgb());
        }
        EXPECT_EQ(colours.size(), 27u);

        const QRect picture(0, 0, width, 4695);
        const int barsRight = 4 * width / 6 + 510;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(entries[i].name.toStdString());
            EXPECT_EQ(entries[i].name, names[26 - static_cast<int>(i)]); // whole
            EXPECT_TRUE(picture.contains(entries[i].box));
            EXPECT_GT(entries[i].box.left(), barsRight);
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_FALSE(entries[i].box.intersects(entries[k].box)) << " over " << k;
        }
        // Smaller than the picture's font only as far as it must, and readable.
        for (const drawing::PrintedText& p : s.printedTexts())
            EXPECT_GE(p.size, 8.25) << p.text.toStdString();
        EXPECT_EQ(s.fontSize(), 9.75);
    }
}

TEST(QuartanCharts, MoreCategoriesThanTheLegendCanHoldStayInsideThePicture)
{
    // Forty names beside the bars of the smallest picture: two columns, cut short.
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << u"分類%1"_s.arg(i + 1);
    const CategoryTotals t = sharesOf(40, [](int) { return 10.0; });
    drawing::PictureSurface s = surface(5745, 4695);
    DrawCategoryShare(t, names, s);
    const std::vector<LegendEntry> entries = legendOf(s);
    ASSERT_EQ(entries.size(), 40u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_LE(entries[i].box.right(), 5745) << i;
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(entries[i].box.intersects(entries[k].box)) << i << " over " << k;
    }
}

TEST(QuartanCharts, CategoriesThatShareAColourAreNamedInTheirBars)
{
    // 32 categories: the 31st and 32nd take the colours of the 9th and 10th
    // again. Those four have the big amounts, so their segments hold a line.
    QStringList names;
    for (int i = 0; i < 32; ++i)
        names << u"分%1"_s.arg(i + 1);
    const auto big = [](int i) { return i == 8 || i == 9 || i == 30 || i == 31; };
    const CategoryTotals t = sharesOf(32, [&](int i) { return big(i) ? 100.0 : 1.0; });
    drawing::PictureSurface s = surface(kW, kH);
    DrawCategoryShare(t, names, s);
    // Each name a little into one of the bars of 2u, 3u and 4u, above the base.
    const double u = kW / 6.0;
    QStringList inBars;
    for (const drawing::PrintedText& p : s.printedTexts()) {
        for (int k = 2; k <= 4; ++k) {
            if (p.xTwips == std::lround(k * u + 15) && p.yTwips < 5 * kH / 6) {
                inBars << p.text;
                // On a ground of the segment's colour, which it reads on.
                const QColor ground = s.image().pixelColor(px(p.xTwips) - 1, px(p.yTwips));
                EXPECT_GE(drawing::ContrastRatio(p.color, ground), 4.5) << p.text.toStdString();
            }
        }
    }
    inBars.sort();
    EXPECT_EQ(inBars, (QStringList{u"分10"_s, u"分31"_s, u"分32"_s, u"分9"_s}));
}

TEST(QuartanCharts, ALongCategoryNameIsShortenedToFit)
{
    CategoryTotals t;
    t.categories = {0, 1};
    t.catSum = {{0, 0, 10}, {0, 0, 20}};
    t.monthSum = {0, 0, 30};
    drawing::PictureSurface s = surface(5745, 4695);
    DrawCategoryShare(t, {u"食品"_s, u"日用品・雑貨・消耗品・その他"_s}, s);
    const std::vector<LegendEntry> entries = legendOf(s);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].name.startsWith(u"日用品")) << entries[0].name.toStdString();
    EXPECT_TRUE(entries[0].name.endsWith(u"…"));
    EXPECT_LE(entries[0].box.right(), 5745);
    EXPECT_EQ(entries[1].name, u"食品"_s);
}

TEST(QuartanCharts, LegendPlaces)
{
    LegendSpace space;
    space.width = 6000;
    space.height = 4800;
    space.designedLeft = 5000;
    space.designedTop = 1000;
    space.leftmost = 4630;
    space.highestTop = 60;
    space.lineHeight = 200;
    space.columnGap = 120;
    space.baseY = 4000;
    space.baseEnd = 5000;
    struct Case {
        const char* name;
        std::vector<int> widths;
        std::vector<QPoint> places;
    };
    const std::vector<Case> cases = {
        {"where designed", {600, 800}, {{5000, 1000}, {5000, 1200}}},
        {"moved left to fit a long name", {1200}, {{4800, 1000}}},
        // Reaching down to the base line, it keeps clear of the line's end.
        {"not over the base line", std::vector<int>(16, 1200), {{5000, 1000}}},
        {"never over the bars", {2000}, {{4630, 1000}}},
        // 20 rows from 1000 would pass 4800: moved up to 800.
        {"moved up", std::vector<int>(20, 500), {{5000, 800}}},
        // 23 rows fit from 60 at most; the 24th starts a column.
        {"a further column", std::vector<int>(25, 500), {{5000, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QPoint> places = LegendPlaces(space, c.widths);
        ASSERT_EQ(places.size(), c.widths.size());
        for (std::size_t i = 0; i < c.places.size(); ++i)
            EXPECT_EQ(places[i], c.places[i]) << i;
        if (c.widths.size() == 25) {
            EXPECT_EQ(places[22], QPoint(5000, 60 + 22 * 200));
            EXPECT_EQ(places[23], QPoint(5000 + 500 + 120, 60));
            EXPECT_EQ(places[24], QPoint(5000 + 500 + 120, 260));
        }
    }
    // What the names are shortened to: two columns share 6000 - 5000 - 120;
    // a short list above the base line may go left to the bars.
    EXPECT_EQ(LegendEntryWidthLimit(space, 25), 440);
    EXPECT_EQ(LegendEntryWidthLimit(space, 3), 6000 - 4630);
}

TEST(QuartanCharts, WeekdayCylinderAndItsShare)
{
    // u = 600, v = 800: Wednesday at x 2400, as tall as the plot.
    WeekdayTotals t;
    t.weekdaySum = {0, 0, 300, 0, 0, 0, 0};
    drawing::PictureSurface s = surface();
    DrawWeekdayShare(t, s);
    const QImage& image = s.image();
    EXPECT_EQ(colorAt(image, px(2430), px(2400)), nameOf(QColor(255, 0, 0)));
    EXPECT_EQ(colorAt(image, px(2490), px(2400)), nameOf(QColor(180, 0, 0)));
    EXPECT_EQ(colorAt(image, px(2550), px(2400)), nameOf(QColor(120, 0, 0)));
    // The lid stands out over the top.
    EXPECT_EQ(colorAt(image, px(2490), px(800) - 1), nameOf(QColor(255, 0, 0)));
    EXPECT_EQ(colorAt(image, px(2490), px(800) - 4), back);

    EXPECT_EQ(textsAt(s, 500), (Texts{{{2310, 500}, u"100.%"_s}}));
    const Texts zeros = textsAt(s, 4000 - 300);
    ASSERT_EQ(zeros.size(), 6u);
    EXPECT_EQ(zeros[0], (std::pair{QPoint(1200 - 90, 3700), u"0%"_s}));
    for (const auto& z : zeros)
        EXPECT_EQ(z.second, u"0%"_s);
}

TEST(QuartanCharts, ValueTextsOfEqualWeekdaysDoNotRunTogether)
{
    // The narrowest picture the window gives: the seven shares of 14.3% are
    // nearly as wide as a weekday's room.
    WeekdayTotals sums;
    sums.weekdaySum.fill(1000);
    WeekdayReceipts counts;
    counts.weekdayCount.fill(1234567);
    for (const bool percent : {true, false}) {
        SCOPED_TRACE(percent ? "shares" : "receipts");
        drawing::PictureSurface s = surface(5745, 4695);
        if (percent)
            DrawWeekdayShare(sums, s);
        else
            DrawReceiptCounts(counts, s);
        std::vector<QRect> boxes;
        for (const drawing::PrintedText& t : s.printedTexts()) {
            if (t.text.size() > 1) // not a weekday's name
                boxes.emplace_back(t.xTwips, t.yTwips, s.textWidth(t.text), s.lineHeight());
        }
        ASSERT_EQ(boxes.size(), 7u);
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            EXPECT_FALSE(boxes[i].adjusted(-60, 0, 60, 0).intersects(boxes[i - 1])) << i;
            EXPECT_GE(boxes[i].top(), 0);
            EXPECT_EQ(boxes[i].left(), boxes[0].left() + std::lround(i * 574.5));
        }
    }
}

TEST(QuartanCharts, SeparatedLabelTops)
{
    const struct {
        const char* name;
        std::vector<QRect> designed;
        std::vector<int> tops;
    } cases[] = {
        {"apart", {{0, 500, 400, 195}, {600, 500, 400, 195}}, {500, 500}},
        {"too close", {{0, 500, 400, 195}, {450, 500, 400, 195}}, {500, 305}},
        {"lower and close", {{0, 500, 400, 195}, {450, 600, 400, 195}}, {500, 305}},
        {"clear below", {{0, 500, 400, 195}, {450, 700, 400, 195}}, {500, 700}},
        // The third is clear of the lifted second.
        {"alternating",
         {{0, 500, 400, 195}, {450, 500, 400, 195}, {900, 500, 400, 195}},
         {500, 305, 500}},
        {"an empty text takes no room", {{0, 500, 0, 195}, {10, 500, 400, 195}}, {500, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatedLabelTops(c.designed, 60), c.tops) << c.name;
}

TEST(QuartanCharts, DailyLegendNamesStandBeforeTheirLines)
{
    for (const int width : {5745, 20000}) {
        SCOPED_TRACE(width);
        drawing::PictureSurface s = surface(width, kH);
        DrawDailyTrend({}, s);
        const double u = width / 8.0;
        const double starts[] = {2 * u, 4 * u, 6 * u}; // the legend lines
        const Texts names = textsAt(s, kH / 16 - 120);
        ASSERT_EQ(names.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const int end = names[i].first.x() + s.textWidth(names[i].second);
            EXPECT_LE(end, starts[i]);
            const long designed = std::lround((2 * i + 1) * u);
            EXPECT_GE(names[i].first.x(), designed);
            // Moved from the designed place only as far as right before its line.
            EXPECT_TRUE(names[i].first.x() == designed || end == std::lround(starts[i] - 120));
            if (width > 10000) {
                EXPECT_EQ(end, std::lround(starts[i] - 120));
            }
        }
    }
}

TEST(QuartanCharts, PercentTexts)
{
    const struct {
        double sum, total;
        const char16_t* text;
    } cases[] = {
        {12.34, 100, u"12.3%"}, {50, 100, u"50.%"},   {0.25, 100, u".3%"}, {0, 100, u"0%"},
        {1, 3, u"33.3%"},       {200, 200, u"100.%"}, {-100, 0, u""}, // refunds cancelling the
                                                                      // spending
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(c.sum, c.total), QString::fromUtf16(c.text)) << c.sum;
}

TEST(QuartanCharts, ReceiptCellsMarkEachReceipt)
{
    // u = 600, v = 800: Tuesday's bar at x 1800, 3 receipts of the largest 6.
    WeekdayReceipts t;
    t.weekdayCount = {6, 3, 0, 0, 0, 0, 0};
    drawing::PictureSurface s = surface();
    DrawReceiptCounts(t, s);
    const QImage& image = s.image();
    const int x = px(1800 + 120);
    const QColor red(255, 0, 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(near(image, x, px(4000 - 3200.0 * n / 6), red)) << n;
    // No fourth cell, and the cells are open between their edges.
    EXPECT_FALSE(near(image, x, px(4000 - 3200.0 * 4 / 6), red));
    EXPECT_FALSE(near(image, x, px(4000 - 3200.0 * 2.5 / 6), red));
    // The shadow's side, right of the bar.
    EXPECT_TRUE(near(image, px(2100), px(3000), QColor(120, 0, 0), true));

    EXPECT_EQ(printed(s, u" 3"_s)->xTwips, 1800 - 90);
    EXPECT_EQ(printed(s, u" 3"_s)->yTwips, 2400 - 300);
    EXPECT_EQ(printed(s, u" 6"_s)->yTwips, 800 - 300);
}

TEST(QuartanCharts, ExplanationAndInformationTexts)
{
    drawing::PictureSurface s = surface();
    s.setFontSize(14.25);
    PrintExplanation(View::ReceiptCounts, s);
    const int line = s.lineHeight();
    QStringList texts;
    for (const drawing::PrintedText& t : s.printedTexts()) {
        texts << t.text;
        EXPECT_EQ(t.xTwips, 0);
    }
    EXPECT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.first(), u" 解説"_s);
    EXPECT_EQ(texts[4], u"\u3000\u3000す。\u3000"_s);
    EXPECT_EQ(s.printedTexts()[1].yTwips, 2 * line);
    EXPECT_EQ(s.printedTexts()[6].yTwips, 12 * line);

    PrintInformation(s);
    ASSERT_EQ(s.printedTexts().size(), 2);
    EXPECT_EQ(s.printedTexts()[0].text, u"Tallyra用"_s);
    EXPECT_EQ(s.printedTexts()[1].text, u"\u3000 add-in software  "_s);
    for (const drawing::PrintedText& t : s.printedTexts()) {
        EXPECT_EQ(t.xTwips, 1200);
        EXPECT_TRUE(t.bold);
    }
    EXPECT_EQ(s.printedTexts()[1].yTwips, 1200 + line);
    EXPECT_FALSE(s.fontBold());
}

} // namespace
