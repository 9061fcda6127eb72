#pragma once
// What Quartan's five views add up over the three calendar months that end
// with the selected month: monthly totals, daily totals, category totals,
// spending by weekday and receipts by weekday.

#include "addins/threemonths/MonthWindow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace quartan {

using addins::CalendarMonth;
using addins::DataTable;
using addins::MonthSlot;

// One value per month of the window, indexed by MonthSlot: the month before
// last, last month, the selected month.
using SlotSums = std::array<double, 3>;

inline constexpr int DaysInWeek = 7;

// View 1: the total of each month.
struct MonthTotals {
    SlotSums monthSum{};

    void add(const DataTable& table, int row, MonthSlot slot);
};

// View 2: the total of each day of month 1 ... 31 (index 0 stays zero).
struct DayTotals {
    std::array<SlotSums, 32> daySum{};

    void add(const DataTable& table, int row, MonthSlot slot);
};

// View 3: the months' totals and each category's share of them, categories
// in the order the walk meets them (newest row first).
struct CategoryTotals {
    SlotSums monthSum{};
    std::vector<int> categories;  // ids into the table's category pool
    std::vector<SlotSums> catSum; // one entry per category above

    void add(const DataTable& table, int row, MonthSlot slot);

private:
    std::vector<int> m_entryOfId; // category id -> entry + 1, 0 before it is met
};

// View 4: spending by weekday, Monday first.
struct WeekdayTotals {
    std::array<double, DaysInWeek> weekdaySum{};

    void add(const DataTable& table, int row, MonthSlot slot);
};

// View 5: receipts by weekday, Monday first. A row starts a receipt when its
// date or time text differs from the row counted before it.
struct WeekdayReceipts {
    std::array<int, DaysInWeek> weekdayCount{};

    void add(const DataTable& table, int row, MonthSlot slot);

private:
    int m_lastDate = -1; // text ids of the row counted before
    int m_lastTime = -1;
};

// Walks the window once and hands every row to each table; false when no row
// lies on or before the selected month ("読み込むデータがありません。").
template <typename... Tables>
bool Accumulate(const DataTable& table, CalendarMonth selected, Tables&... tables)
{
    return addins::WindowWalk(table, selected, [&](int row, MonthSlot slot) {
               (tables.add(table, row, slot), ...);
           }) == addins::WalkResult::Walked;
}

// One table of the window, or nothing when there is no start row.
template <typename Table> std::optional<Table> Sum(const DataTable& table, CalendarMonth selected)
{
    Table t;
    if (!Accumulate(table, selected, t))
        return std::nullopt;
    return t;
}

// All five, gathered in one walk.
struct QuartanViews {
    MonthTotals months;
    DayTotals days;
    CategoryTotals categories;
    WeekdayTotals weekdays;
    WeekdayReceipts receipts;
};
std::optional<QuartanViews> SumViews(const DataTable& table, CalendarMonth selected);

// A category as the charts name it: "(未分類)" for the empty one.
QString CategoryName(const DataTable& table, int categoryId);

} // namespace quartan
