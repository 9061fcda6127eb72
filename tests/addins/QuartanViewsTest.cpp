// What Quartan's five views add up over a window of three months.

#include "addins/quartan/QuartanViews.h"

#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"

using namespace addins;
using namespace addins::test;
using namespace quartan;
using namespace Qt::StringLiterals;

namespace {

QString spend(const char* date, const char* time, const char* category, double amount)
{
    return row(u"店"_s, QString::fromUtf8(date), QString::fromUtf8(time), u"品"_s,
               QString::fromUtf8(category), amount);
}

// December 2000 to March 2001; February 2001 selected keeps December,
// January and February. 2001/1/1 is a Monday.
QStringList fixture()
{
    return {
        spend("2000/11/30", "10:00", "食品", 1),     // before the window
        spend("2000/12/31", "10:00", "食品", 10),    // Sunday
        spend("2001/1/1", "09:00", "", 100),         // Monday
        spend("2001/1/1", "09:00", "食品", 200),     // same receipt
        spend("2001/1/31", "18:00", "日用品", 1000), // Wednesday
        spend("2001/2/5", "12:00", "日用品", 10000), // Monday
        spend("2001/2/5", "12:00", "", 20000),       // same receipt
        spend("2001/3/1", "10:00", "外食", 100000),  // after the window
    };
}

const CalendarMonth February2001{2001, 2};

TEST(QuartanViews, MonthsDaysAndCategoriesOfTheWindow)
{
    const DataTable t = tableOf(fixture());
    const std::optional<QuartanViews> v = SumViews(t, February2001);
    ASSERT_TRUE(v);

    EXPECT_EQ(v->months.monthSum, (SlotSums{10, 1300, 30000}));

    // Day 31 of December and of January; February has no 31st.
    EXPECT_EQ(v->days.daySum[31], (SlotSums{10, 1000, 0}));
    EXPECT_EQ(v->days.daySum[1], (SlotSums{0, 300, 0}));
    EXPECT_EQ(v->days.daySum[5], (SlotSums{0, 0, 30000}));
    EXPECT_EQ(v->days.daySum[0], (SlotSums{}));
    double all = 0;
    for (const SlotSums& d : v->days.daySum)
        all += d[0] + d[1] + d[2];
    EXPECT_EQ(all, 31310);

    // In the order met from the newest row back: the empty category of
    // 2001/2/5 comes after 日用品, which stands before it in the file.
    const CategoryTotals& c = v->categories;
    QStringList names;
    for (const int id : c.categories)
        names << CategoryName(t, id);
    EXPECT_EQ(names, (QStringList{u"(未分類)"_s, u"日用品"_s, u"食品"_s}));
    EXPECT_EQ(c.catSum, (std::vector<SlotSums>{{0, 100, 20000}, {0, 1000, 10000}, {10, 200, 0}}));
    EXPECT_EQ(c.monthSum, v->months.monthSum);
}

TEST(QuartanViews, WeekdaysRunFromMondayToSunday)
{
    const DataTable t = tableOf(fixture());
    const std::optional<QuartanViews> v = SumViews(t, February2001);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->weekdays.weekdaySum, (std::array<double, 7>{30300, 0, 1000, 0, 0, 0, 10}));
    EXPECT_EQ(v->receipts.weekdayCount, (std::array<int, 7>{2, 0, 1, 0, 0, 0, 1}));
}

TEST(QuartanViews, ReceiptsAreCountedByDateAndTimeText)
{
    struct Case {
        const char* name;
        QStringList rows;
        int mondays; // receipts on 2001/1/1 or 2001/1/8
    };
    const std::vector<Case> cases = {
        {"one receipt of three rows",
         {spend("2001/1/1", "9:00", "", 1), spend("2001/1/1", "9:00", "", 1),
          spend("2001/1/1", "9:00", "", 1)},
         1},
        {"same date, another time",
         {spend("2001/1/1", "9:00", "", 1), spend("2001/1/1", "9:30", "", 1)},
         2},
        {"same time, another date",
         {spend("2001/1/1", "9:00", "", 1), spend("2001/1/8", "9:00", "", 1)},
         2},
        // Texts are compared, not clock times.
        {"9:05 and 09:05 differ",
         {spend("2001/1/1", "9:05", "", 1), spend("2001/1/1", "09:05", "", 1)},
         2},
        // Only the row counted before is compared: a receipt typed in two
        // parts around another counts twice.
        {"split by another receipt",
         {spend("2001/1/1", "9:00", "", 1), spend("2001/1/1", "10:00", "", 1),
          spend("2001/1/1", "9:00", "", 1)},
         3},
        {"rows without a time", {spend("2001/1/1", "", "", 1), spend("2001/1/1", "", "", 1)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WeekdayReceipts> r = Sum<WeekdayReceipts>(tableOf(c.rows), {2001, 1});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->weekdayCount, (std::array<int, 7>{c.mondays, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(QuartanViews, NothingOnOrBeforeTheMonth)
{
    const DataTable t = tableOf(fixture());
    EXPECT_FALSE(SumViews(t, {2000, 10}));
    EXPECT_FALSE(Sum<MonthTotals>(t, {1999, 12}));
    // Months after the data still see its last months.
    const std::optional<MonthTotals> later = Sum<MonthTotals>(t, {2001, 5});
    ASSERT_TRUE(later);
    EXPECT_EQ(later->monthSum, (SlotSums{100000, 0, 0}));
}

} // namespace
