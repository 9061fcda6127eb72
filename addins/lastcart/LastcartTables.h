#pragma once
// The tables behind Lastcart's four graphs: the latest shopping day set
// against its month, its year and all data, by category and by store.

#include "addins/core/AddinSession.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lastcart {

// The day of the last row: rows are in date order, so it is the latest day
// of the data, and its month and year the latest month and year.
struct LatestDay {
    QString dateText; // as the data writes it, e.g. "2003/5/3"
    std::int32_t julianDay = 0;
    int year = 0;
    int month = 0;
    int day = 0;
};
// Nothing but zeros without rows.
LatestDay LatestDayOf(const addins::AddinSession& s);

// The categories' or the stores' entries of the totals, in their order.
enum class EntryKind { Category, Store };
QStringList EntryNames(const addins::AddinSession& s, EntryKind kind);

// Tab 1: per category (CategorySums order), column 0 = 1 (equal slices for
// the colour key), 1 = its amount on the latest day, 2 = in the latest month,
// 3 = in the latest year, 4 = over all data; `sums` the column sums.
// Days are matched by calendar day, so a day written two ways is one day.
struct DayShareTable {
    static constexpr int Columns = 5;
    using Row = std::array<double, Columns>;
    Row sums{};
    std::vector<Row> categories;
};
DayShareTable BuildDayShareTable(const addins::AddinSession& s, const LatestDay& latest);

// One wedge of a tab 1 pie: category `entry` (0-based) from `start` to
// `end`, radians clockwise from twelve o'clock.
struct Wedge {
    int entry = 0;
    double value = 0;
    double start = 0;
    double end = 0;
};
// The wedges of one column: one per category with an amount above 0, in
// table order, sharing the turn in proportion to the amounts. Amounts of 0
// or below have no share to show and get none.
std::vector<Wedge> ColumnWedges(const DayShareTable& table, int column);

// Tab 2: per category or store, its amounts in the latest month and on the
// latest day, the largest month amount first (entries of equal amount keep
// their order).
struct MonthDayEntry {
    QString name;
    double month = 0;
    double day = 0;
};
struct DayInMonthTables {
    std::vector<MonthDayEntry> categories;
    std::vector<MonthDayEntry> stores;
};
DayInMonthTables BuildDayInMonthTables(const addins::AddinSession& s, const LatestDay& latest);

// How long a tab 2 bar of `amount` is, given `room` twips for the largest
// (first) entry's month amount `first`: nothing when there is nothing to
// measure against (first of 0 or below) or nothing to show (amount of 0 or
// below), never longer than the room.
int BarLength(double amount, double first, int room);

// Tabs 3 and 4: per category or store (in table order), the amounts of the
// latest month by day of month, index 1 ... 31; index 0 is 0.
using MonthDays = std::array<double, 32>;
std::vector<MonthDays> BuildTrendDays(const addins::AddinSession& s, const LatestDay& latest,
                                      EntryKind kind);

// The 3-, 5- and 7-day centred averages in turn over the indices 0 ... 31,
// each term divided by the full window length also where the ends cut it
// short. Categories: the 3- and 5-day passes spread days 1 ... 31 and write
// back days 1 ... 31 only, the 7-day pass writes back 0 ... 31 too. Stores:
// every pass over 0 ... 31. The two differ from the first day on.
void SmoothCategoryDays(MonthDays& v);
void SmoothStoreDays(MonthDays& v);
void SmoothDays(MonthDays& v, EntryKind kind);

} // namespace lastcart
