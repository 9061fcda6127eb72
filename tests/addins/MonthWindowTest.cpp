#include "addins/threemonths/MonthWindow.h"
#include "tests/addins/AddinRows.h"

#include <map>

using namespace addins;
using namespace addins::test;

namespace {

QString dayRow(const char* date, double amount)
{
    return row("店", date, "10:00", "x", "", amount);
}

// Sum of the amounts per slot of the window ending with `selected`.
std::map<int, double> walk(const DataTable& table, CalendarMonth selected,
                           WalkResult expected = WalkResult::Walked)
{
    std::map<int, double> sums;
    EXPECT_EQ(WindowWalk(table, selected,
                         [&](int row, MonthSlot slot) { sums[slot] += table.at(row).amount; }),
              expected);
    return sums;
}

TEST(MonthWindow, MonthItemsRunAcrossYearEnds)
{
    const DataTable t = tableOf({dayRow("2000/11/30", 1), dayRow("2001/2/1", 2)});
    EXPECT_EQ(MonthComboItems(t),
              (std::vector<QString>{"2000年11月", "2000年12月", "2001年01月", "2001年02月"}));
    EXPECT_EQ(TermText(t), u"2000/11/30～2001/2/1");
    EXPECT_EQ(ReadMonthItem(u"2001年02月"), (CalendarMonth{2001, 2}));
    for (const char16_t* bad : {u"2001年2月", u"2001/02/01", u"2001年13月", u"年月"})
        EXPECT_FALSE(ReadMonthItem(QStringView(bad))) << QString::fromUtf16(bad).toStdString();
}

TEST(MonthWindow, ThreeMonthsEndingWithTheSelectedOne)
{
    const DataTable t =
        tableOf({dayRow("2000/10/5", 1), dayRow("2000/11/5", 10), dayRow("2000/12/5", 100),
                 dayRow("2001/1/5", 1000), dayRow("2001/2/5", 10000), dayRow("2001/3/5", 100000)});
    EXPECT_EQ(walk(t, {2001, 3}), (std::map<int, double>{{0, 1000}, {1, 10000}, {2, 100000}}));
    EXPECT_EQ(walk(t, {2001, 2}), (std::map<int, double>{{0, 100}, {1, 1000}, {2, 10000}}));
    // January reaches back over the year end to November and December.
    EXPECT_EQ(walk(t, {2001, 1}), (std::map<int, double>{{0, 10}, {1, 100}, {2, 1000}}));
}

TEST(MonthWindow, MonthsWithoutRowsAndOtherYears)
{
    // No row in April 2001: the slot stays empty, April 2000 stays out.
    const DataTable gap =
        tableOf({dayRow("2000/4/10", 1), dayRow("2001/3/10", 10), dayRow("2001/5/10", 100)});
    EXPECT_EQ(walk(gap, {2001, 5}), (std::map<int, double>{{0, 10}, {2, 100}}));

    // Rows of April 2000, December 2000 and July 2001, May 2001 selected: the
    // start row (December) lies before the window, so every slot is empty.
    const DataTable far =
        tableOf({dayRow("2000/4/1", 1), dayRow("2000/12/1", 10), dayRow("2001/7/1", 100)});
    EXPECT_EQ(walk(far, {2001, 5}), (std::map<int, double>{}));

    // Nothing on or before the selected month.
    walk(far, {2000, 3}, WalkResult::NoStartRow);
}

TEST(MonthWindow, RowsAreVisitedNewestFirst)
{
    const DataTable t = tableOf({row("a", "2001/5/1", "10:00", "1", "", 1),
                                 row("a", "2001/5/2", "10:00", "2", "", 1),
                                 row("a", "2001/5/2", "11:00", "3", "", 1)});
    QStringList order;
    WindowWalk(t, {2001, 5}, [&](int r, MonthSlot) { order << t.item(r); });
    EXPECT_EQ(order, QStringList({"3", "2", "1"}));
}

} // namespace
