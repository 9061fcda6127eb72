#include "tallyra/datamanager/reports/DrawReport.h"

#include "tallyra/datamanager/reports/TimeAxisGraph.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <QDate>

#include <utility>
#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

// In kGraphFrame (5040 twips high) the baseline lies at 3830 twips, pixel
// 255, and a full-scale bar is 3440 twips high.
constexpr int kBaseline = 3830;
constexpr int kDayRow = kBaseline + 120;

using Labels = std::vector<std::pair<int, QString>>;

// The texts printed at height y, with their left edges.
Labels textsAt(const drawing::PictureSurface& surface, int y)
{
    Labels out;
    for (const drawing::PrintedText& t : surface.printedTexts()) {
        if (t.yTwips == y)
            out.emplace_back(t.xTwips, t.text);
    }
    return out;
}

class MarchGraphTest : public ::testing::Test {
protected:
    // 3/1 has two receipts (800 yen), 3/2 one, 3/15 one, 3/31 one.
    const ItemTable table = makeTable({
        {u"", 300, u"A", u"2004/3/1", u"9:00"},
        {u"", 500, u"B", u"2004/3/1", u"15:00"},
        {u"", 400, u"A", u"2004/3/2", u"10:00"},
        {u"", 200, u"C", u"2004/3/15", u"12:00"},
        {u"", 600, u"A", u"2004/3/31", u"23:30"},
    });
};

TEST_F(MarchGraphTest, AmountsPerDateWithTicksEveryFiveDays)
{
    const auto d = drawReport(DailySpendingGraph, table, 5, kGraphFrame);
    EXPECT_TRUE(d->outcome.complete);
    ASSERT_FALSE(d->graph.printedTexts().isEmpty());
    EXPECT_EQ(d->graph.printedTexts()[0].text, u"日付別支出額"_s);
    EXPECT_TRUE(d->graph.printedTexts()[0].bold);

    EXPECT_EQ(textsAt(d->graph, kDayRow), (Labels{{900, u" 1 "_s},
                                                  {1500, u" 6 "_s},
                                                  {2100, u" 11 "_s},
                                                  {2700, u" 16 "_s},
                                                  {3300, u" 21 "_s},
                                                  {3900, u" 26 "_s}}));
    EXPECT_FALSE(findPrinted(d->graph, u" 1 "_s)->bold);
    // Month, two-digit year and weekday stand under the day.
    EXPECT_EQ(textsAt(d->graph, kBaseline + 300).front(), std::make_pair(900, u" 3 "_s));
    EXPECT_EQ(textsAt(d->graph, kBaseline + 480).front(), std::make_pair(900, u"04"_s));
    EXPECT_EQ(textsAt(d->graph, kBaseline + 660).front(), std::make_pair(900, u"月"_s));

    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(150, 0, 0));
    const QString white = nameOf(Qt::white);
    // Scale 1000 for a top day of 800: 3/15's 200 yen reach up to pixel 209.
    EXPECT_EQ(colorAt(image, 178, 212), bar);
    EXPECT_EQ(colorAt(image, 178, 205), white);
    EXPECT_EQ(colorAt(image, 170, 240), white); // 3/14: no purchases, an empty column
    EXPECT_EQ(colorAt(image, 66, 100), bar);    // 3/1
    // A tick under the first column, none under the second.
    EXPECT_EQ(colorAt(image, 66, 258), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, 74, 258), white);
    // Baseline and the four grid lines of the 1000 scale, right across.
    for (const int y : {255, 198, 141, 83, 26})
        EXPECT_EQ(colorAt(image, 400, y), nameOf(Qt::black)) << y;

    EXPECT_EQ(printedLines(d->axis), (QStringList{u"      円"_s, u"       0"_s, u"金額   日"_s,
                                                  u" /日付 月"_s, u"　　   年"_s, u"    250"_s,
                                                  u"    500"_s, u"    750"_s, u"   1000"_s}));
    EXPECT_EQ(d->axis.printedTexts()[0].yTwips, kBaseline - 630);
}

TEST_F(MarchGraphTest, ReceiptsPerDateUseTheCountScale)
{
    const auto d = drawReport(DailyReceiptGraph, table, 5, kGraphFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->axis).mid(5),
              (QStringList{u"      1"_s, u"      2"_s, u"      3"_s}));
    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(255, 30, 30));
    // Two receipts on 3/1 and one on 3/2, of a scale of 3.
    EXPECT_EQ(colorAt(image, 66, 105), bar);
    EXPECT_EQ(colorAt(image, 66, 99), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, 74, 182), bar);
    EXPECT_EQ(colorAt(image, 74, 175), nameOf(Qt::white));
}

TEST(DateGraph, ColumnsRunOverEveryCalendarDayOfTheData)
{
    struct Case {
        const char16_t* first;
        const char16_t* last;
        Labels firstTicks;
        int width;
        int hScrollMax;
    };
    const std::vector<Case> cases = {
        // The second column is never labelled, even on the 1st of a month.
        {u"2004/2/29",
         u"2004/3/31",
         {{900, u" 29 "_s}, {1620, u" 6 "_s}, {2220, u" 11 "_s}},
         kGraphFrame.width(),
         -1},
        {u"2004/3/30", u"2004/4/1", {{900, u" 30 "_s}}, kGraphFrame.width(), -1},
        // 91 days: 120 x 91 + 1020 twips, wider than the frame.
        {u"2004/1/1", u"2004/3/31", {{900, u" 1 "_s}, {1500, u" 6 "_s}}, 11940, 272},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.first).toStdString());
        const ItemTable table =
            makeTable({{u"", 100, u"A", c.first}, {u"", 100, u"A", c.last, u"11:00"}});
        const auto d = drawReport(DailySpendingGraph, table, 2, kGraphFrame);
        EXPECT_EQ(d->graph.widthTwips(), c.width);
        EXPECT_EQ(d->graph.heightTwips(), kGraphFrame.height());
        EXPECT_EQ(d->layout.hScrollMax, c.hScrollMax);
        const Labels ticks = textsAt(d->graph, kDayRow);
        ASSERT_GE(ticks.size(), c.firstTicks.size());
        EXPECT_EQ(Labels(ticks.begin(), ticks.begin() + std::ptrdiff_t(c.firstTicks.size())),
                  c.firstTicks);
    }
}

TEST(DateGraph, ASpanOfDecadesKeepsOnlyTheFramesWidthInMemory)
{
    // One year mistyped: 2098 for 2004, some 34,000 days.
    const ItemTable table =
        makeTable({{u"", 800, u"A", u"2004/3/1"}, {u"", 200, u"A", u"2098/3/1", u"11:00"}});
    const int days = int(QDate(2004, 3, 1).daysTo(QDate(2098, 3, 1))) + 1;
    for (const int report : {DailySpendingGraph, DailyReceiptGraph}) {
        SCOPED_TRACE(report);
        const auto d = drawReport(report, table, 2, kGraphFrame);
        EXPECT_TRUE(d->outcome.complete);
        // The drawing keeps its whole width for scrolling; its pixels are one frame.
        EXPECT_EQ(d->graph.widthTwips(), 120 * days + 1020);
        EXPECT_EQ(d->graph.image().size(), kGraphFrame / 15);
        EXPECT_EQ(d->layout.hScrollMax, (120 * days + 1020 - kGraphFrame.width()) / 15);
        // The frame's part is drawn: the first day's bar and labels.
        EXPECT_NE(colorAt(d->graph.image(), 66, 250), nameOf(Qt::white));
        EXPECT_EQ(textsAt(d->graph, kDayRow).front(), std::make_pair(900, u" 1 "_s));
    }
}

TEST(TimeAxisGraph, AnyPartDrawnInViewIsThatPartOfTheWholeDrawing)
{
    // Bars on every third day of sixteen months, some weeks empty.
    std::vector<QString> dates;
    for (QDate d(2004, 1, 30); d <= QDate(2005, 5, 20); d = d.addDays(3)) {
        if (d.weekNumber() % 5 != 0)
            dates.push_back(u"%1/%2/%3"_s.arg(d.year()).arg(d.month()).arg(d.day()));
    }
    std::vector<Row> rows;
    for (std::size_t i = 0; i < dates.size(); ++i)
        rows.push_back({u"", double(100 + 37 * (i % 23)), u"A", dates[i]});
    const ItemTable dated = makeTable(rows);
    const ItemTable timed = makeTable({{u"", 100, u"A", u"2004/3/1", u"0:10"},
                                       {u"", 500, u"B", u"2004/3/1", u"12:30"},
                                       {u"", 300, u"C", u"2004/3/1", u"23:50"}});
    struct Case {
        int report;
        const ItemTable& table;
        QSize frame;
    };
    const Case cases[] = {
        {DailySpendingGraph, dated, kGraphFrame},
        {DailyReceiptGraph, dated, kGraphFrame},
        {HourlySpendingGraph, timed, QSize(4500, 5040)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const auto d = drawReport(c.report, c.table, 3, c.frame);
        ASSERT_NE(d->layout.timeAxis, nullptr);
        const int width = d->graph.widthTwips();
        const std::optional<QImage> whole = d->layout.timeAxis->wholeImage(width);
        ASSERT_TRUE(whole.has_value());
        ASSERT_EQ(whole->width(), width / 15);
        const int view = c.frame.width() / 15;
        EXPECT_EQ(d->graph.image(), whole->copy(0, 0, view, whole->height()));
        // Views starting anywhere, labels and bars cut at either edge.
        for (int origin = 1; origin + view <= whole->width(); origin += 37) {
            drawing::PictureSurface part;
            d->layout.timeAxis->drawView(part, width, origin * 15, c.frame.width());
            ASSERT_EQ(part.image(), whole->copy(origin, 0, view, whole->height())) << origin;
        }
    }
}

class HourGraphTest : public ::testing::Test {
protected:
    // Two receipts in the 9 o'clock band, one late in the last band, one without a time.
    const ItemTable table = makeTable({
        {u"", 100, u"A", u"2004/3/1", u"9:05"},
        {u"", 200, u"B", u"2004/3/1", u"9:30"},
        {u"", 500, u"A", u"2004/3/1", u"23:30"},
        {u"", 300, u"C", u"2004/3/1", u""},
    });

    // The bar of hour h is 135 twips wide from 270 h + 1170: pixels 78 + 18 h ... + 9.
    static int barColumn(int h) { return 82 + 18 * h; }
};

TEST_F(HourGraphTest, SumsGoToTheHourAReceiptStartsIn)
{
    const auto d = drawReport(HourlySpendingGraph, table, 4, kGraphFrame);
    EXPECT_TRUE(d->outcome.complete);
    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(30, 70, 70));
    // Scale 600: 300 yen up to pixel 141, 500 up to pixel 64.
    EXPECT_EQ(colorAt(image, barColumn(0), 144), bar); // the receipt without a time
    EXPECT_EQ(colorAt(image, barColumn(0), 138), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, barColumn(9), 144), bar);
    EXPECT_EQ(colorAt(image, barColumn(23), 67), bar);
    EXPECT_EQ(colorAt(image, barColumn(23), 61), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, barColumn(1), 250), nameOf(Qt::white));

    // Hour labels centred under their own bars (270 h + 1170 ... + 135), bold
    // like the title.
    const Labels labels = textsAt(d->graph, kDayRow);
    ASSERT_EQ(labels.size(), 24u);
    for (int h = 0; h < 24; ++h) {
        const auto& [x, text] = labels[static_cast<std::size_t>(h)];
        EXPECT_EQ(text, QStringLiteral(" %1 ").arg(h));
        const int middle = x + d->graph.textWidth(text) / 2;
        EXPECT_GE(middle, 270 * h + 1170 + 30) << h;
        EXPECT_LE(middle, 270 * h + 1170 + 105) << h;
    }
    EXPECT_TRUE(findPrinted(d->graph, u" 23 "_s)->bold);
    EXPECT_EQ(printedLines(d->axis).mid(0, 3),
              (QStringList{u"      円"_s, u"       0"_s, u"金額   時"_s}));
}

TEST_F(HourGraphTest, CountsLeaveOutReceiptsWithoutATime)
{
    const auto d = drawReport(HourlyReceiptGraph, table, 4, kGraphFrame);
    EXPECT_TRUE(d->outcome.complete);
    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(60, 140, 140));
    // Scale 3: two receipts up to pixel 102, one up to pixel 179.
    EXPECT_EQ(colorAt(image, barColumn(0), 250), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, barColumn(9), 105), bar);
    EXPECT_EQ(colorAt(image, barColumn(9), 99), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, barColumn(23), 182), bar);
    EXPECT_EQ(colorAt(image, barColumn(23), 175), nameOf(Qt::white));
}

TEST_F(HourGraphTest, TheGraphIsAsWideAsItsColumnsWhenTheFrameIsNarrower)
{
    const auto d = drawReport(HourlyReceiptGraph, table, 4, QSize(6000, 5040));
    EXPECT_EQ(d->graph.widthTwips(), 7650);
    EXPECT_EQ(d->layout.hScrollMax, 110);
}

TEST(TimeAxisGraph, StopsWithTheReadErrorOnDataItCannotPlace)
{
    struct Case {
        const char* name;
        int report;
        const char16_t* date;
        const char16_t* time;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"no such day, amounts", DailySpendingGraph, u"2004/2/30", u"10:00", false},
        {"no such day, receipts", DailyReceiptGraph, u"2004/2/30", u"10:00", false},
        {"no such hour, amounts", HourlySpendingGraph, u"2004/3/1", u"24:30", false},
        {"no such hour, receipts", HourlyReceiptGraph, u"2004/3/1", u"24:30", false},
        {"no such minute, receipts", HourlyReceiptGraph, u"2004/3/1", u"9:75", false},
        // Amounts by hour read only the hour.
        {"no such minute, amounts", HourlySpendingGraph, u"2004/3/1", u"9:75", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemTable table =
            makeTable({{u"", 100, u"A", u"2004/3/1", u"10:00"}, {u"", 100, u"B", c.date, c.time}});
        const auto d = drawReport(c.report, table, 2, kGraphFrame);
        EXPECT_EQ(d->outcome.complete, c.complete);
        EXPECT_EQ(d->outcome.message, c.complete ? QString() : u"読み込みエラーです。"_s);
        // The axis panel was written before the failing step.
        EXPECT_GE(printedLines(d->axis).size(), 3);
    }
}

} // namespace
