#pragma once
// What Hebdora shows: the spending of each weekday in the three calendar
// months that end with the chosen month.

#include "addins/threemonths/MonthWindow.h"

#include <array>

namespace hebdora {

inline constexpr int Weekdays = 7; // Monday ... Sunday
inline constexpr int WindowMonths = 3;

// Amount sums by weekday (0 Monday ... 6 Sunday) and month index m (0 the
// selected month, 1 last month, 2 the month before last).
struct WeekTable {
    std::array<std::array<double, WindowMonths>, Weekdays> sums{};

    double at(int weekday, int m) const { return sums[weekday][m]; }
};

// Everything the markers are drawn from.
struct WeekGraph {
    addins::CalendarMonth month; // the selected month
    WeekTable table;
    // The largest weekday sum seen since the window opened: it only grows, so
    // a quieter month is drawn on the scale of the busiest one seen before.
    double WeekMax = 0;
};

// Gathers the weekday sums of the window ending with `selected` into
// graph.table (cleared first) and raises graph.WeekMax to the largest of them.
// With no row on or before the selected month the table stays cleared.
addins::WalkResult week01(const addins::DataTable& table, addins::CalendarMonth selected,
                          WeekGraph& graph);

} // namespace hebdora
