// Hebdora's weekly table, its scale that only grows, and the small rules of
// its controls: degree and viewpoint texts, the zero buttons' steps.

#include "addins/hebdora/ControlTexts.h"
#include "addins/hebdora/WeekGraph.h"
#include "addins/hebdora/ZeroAnimation.h"

#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"

#include <vector>

using namespace hebdora;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// Tests the weekly table that `week01` builds for a chosen month, plus the small rules behind the
// controls' texts and the zero buttons. `week01` fills a grid of weekdays by months of the window
// from table rows, where `dayRow` varies only the date and the amount. One `WeekGraph` is reused
// across calls, so its table is rebuilt each time while `WeekMax` carries over and only rises. The
// rest checks pure functions: degree and viewpoint texts and the steps taken back to zero.
QString dayRow(const char* date, double amount)
{
    return row(u"店"_s, QString::fromUtf8(date), u"10:00"_s, u"x"_s, u""_s, amount);
}

using Column = std::array<double, Weekdays>; // Monday ... Sunday

// Copies month m's seven cells, Monday at index 0, so a whole column can be compared at once.
Column column(const WeekTable& t, int m)
{
    Column c;
    for (int d = 0; d < Weekdays; ++d)
        c[d] = t.at(d, m);
    return c;
}

TEST(Week01, WeekdaysMondayFirstAndMonthsNewestFirst)
{
    // 5 March 2001 is a Monday; the 4th a Sunday.
    const addins::DataTable t = tableOf({
        dayRow("2000/12/31", 1000000), // before the window
        dayRow("2001/1/1", 1),         // Monday
        dayRow("2001/2/4", 20),        // Sunday
        dayRow("2001/3/4", 300),       // Sunday
        dayRow("2001/3/5", 4000),      // Monday
        dayRow("2001/3/5", 4000),      // the same Monday again
        dayRow("2001/3/10", 50000),    // Saturday
        dayRow("2001/4/1", 9999999),   // after the window
    });
    WeekGraph g;
    EXPECT_EQ(week01(t, {2001, 3}, g), addins::WalkResult::Walked);
    EXPECT_EQ(g.month, (addins::CalendarMonth{2001, 3}));
    // Month 0 is March: the two rows on 3/5 add to 8000, and 3/4 is its Sunday. Month 1 is
    // February and month 2 is January; rows outside the window are dropped.
    EXPECT_EQ(column(g.table, 0), (Column{8000, 0, 0, 0, 0, 50000, 300}));
    EXPECT_EQ(column(g.table, 1), (Column{0, 0, 0, 0, 0, 0, 20}));
    EXPECT_EQ(column(g.table, 2), (Column{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g.WeekMax, 50000);
}

TEST(Week01, WeekMaxKeepsTheBusiestMonthSeen)
{
    const addins::DataTable t =
        tableOf({dayRow("2001/1/8", 9000), dayRow("2001/6/4", 300), dayRow("2001/6/5", 600)});
    WeekGraph g;
    week01(t, {2001, 6}, g);
    EXPECT_EQ(g.WeekMax, 600);
    week01(t, {2001, 1}, g);
    EXPECT_EQ(g.WeekMax, 9000);
    // Back to the quiet month: its table, the busy month's scale.
    week01(t, {2001, 6}, g);
    EXPECT_EQ(column(g.table, 0), (Column{300, 600, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g.WeekMax, 9000);
}

TEST(Week01, NoRowOnOrBeforeTheMonthLeavesTheTableCleared)
{
    const addins::DataTable t = tableOf({dayRow("2001/3/5", 700)});
    WeekGraph g;
    week01(t, {2001, 3}, g);
    // February has no row on or before it, so the walk does not start, yet `WeekMax` keeps March's
    // 700.
    EXPECT_EQ(week01(t, {2001, 2}, g), addins::WalkResult::NoStartRow);
    for (int m = 0; m < WindowMonths; ++m)
        EXPECT_EQ(column(g.table, m), Column{}) << m;
    EXPECT_EQ(g.WeekMax, 700);
}

TEST(ControlTexts, DegreesAndViewpoint)
{
    const std::vector<std::pair<int, const char*>> degrees = {
        {628, "359"}, {-628, "-359"}, {15, "8"}, {0, "0"}, {314, "179"}, {-3, "-1"}, {1, "0"}};
    for (const auto& [value, text] : degrees)
        EXPECT_EQ(DegreeText(value), QString::fromUtf8(text)) << value;
    // The distance is shown times 1000 with a leading space, and `NumberOf` reads it back.
    EXPECT_EQ(ViewpointText(100), u" 100000"_s);
    EXPECT_EQ(ViewpointText(10), u" 10000"_s);
    EXPECT_EQ(NumberOf(ViewpointText(10)), 10000);
    EXPECT_EQ(NumberOf(u"1.5"_s), 1.5);
}

TEST(ZeroAnimation, StepsOfFifteenThatNeverPassZero)
{
    struct Case {
        int from;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {100, {100, 85, 70, 55, 40, 25, 10, 0}},
        {-100, {-100, -85, -70, -55, -40, -25, -10, 0}},
        {0, {0}},
        {30, {30, 15, 0}},
        {-1, {-1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZeroSteps(c.from), c.steps) << c.from;
    const std::vector<int> full = ZeroSteps(628);
    // 628 falls by 15 forty-one times to reach 13 at index 41, then 0 follows, giving 43 values.
    EXPECT_EQ(full.size(), 43u);
    EXPECT_EQ(full[41], 13);
}

} // namespace
