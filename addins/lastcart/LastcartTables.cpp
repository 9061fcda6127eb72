/*
 * Builds the data behind Lastcart's graphs from a session whose rows are in date order.
 * LatestDayOf takes the last row as the latest day. The builders then use firstRowFrom to
 * binary-search for the first row of the latest month or year, and walk from there to the end.
 * Each row's pooled category or store name is mapped to its position in the session totals through
 * entryOfName. BuildDayShareTable feeds ColumnWedges for the pies, BuildDayInMonthTables pairs
 * with BarLength for the bar lists, and BuildTrendDays feeds SmoothDays for the trend lines; every
 * builder needs a LatestDay taken from the same session.
 */
#include "addins/lastcart/LastcartTables.h"

#include "addins/core/SharePie.h"

#include <QDate>

#include <algorithm>

namespace lastcart {

using addins::AddinSession;
using addins::NamedSum;
using addins::ReceiptRow;

namespace {

// The first row on or after julian day `jd`: the rows are in date order, so
// the latest month and year are the runs from there to the end.
int firstRowFrom(const AddinSession& s, std::int32_t jd)
{
    // Lower-bound search: lo ends at the first index whose julianDay is not below jd, or at
    // rowCount() when every row is earlier. E.g. days 10, 12, 12, 15 with jd 12 give 1; jd 16
    // gives 4, so the caller's loop runs no rows.
    int lo = 0;
    int hi = s.rowCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (s.row(mid).julianDay < jd)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::int32_t julianOf(int year, int month, int day)
{
    // Used for January 1 of the latest year and the first of the latest month, the day numbers
    // firstRowFrom looks up.
    return static_cast<std::int32_t>(QDate(year, month, day).toJulianDay());
}

const std::vector<NamedSum>& sumsOf(const AddinSession& s, EntryKind kind)
{
    return kind == EntryKind::Category ? s.totals().CategorySums : s.totals().StoreSums;
}

// Entry index of each pooled name of `kind`, -1 for names without one.
std::vector<int> entryOfName(const AddinSession& s, EntryKind kind)
{
    const text::StringPool& pool =
        kind == EntryKind::Category ? s.table().categories : s.table().stores;
    // Sized to the whole pool so any row's name index can be looked up directly; pool names that
    // have no totals entry stay -1.
    std::vector<int> entry(static_cast<std::size_t>(pool.size()), -1);
    const std::vector<NamedSum>& sums = sumsOf(s, kind);
    for (std::size_t k = 0; k < sums.size(); ++k)
        entry[static_cast<std::size_t>(sums[k].name)] = static_cast<int>(k);
    return entry;
}

int nameOf(const ReceiptRow& r, EntryKind kind)
{
    return kind == EntryKind::Category ? r.category : r.store;
}

// One pass of a centred average of 2h + 1 terms: the values of days
// `spreadFrom` ... 31 are spread over their windows, and days `keepFrom` ...
// 31 take the result.
void smoothPass(MonthDays& v, int h, int spreadFrom, int keepFrom)
{
    // Sums are gathered apart from v so every window reads the values from before this pass;
    // writing into v in place would feed smoothed values into later windows.
    MonthDays sum{};
    for (int d = spreadFrom; d <= 31; ++d) {
        // Windows are clipped to 0 ... 31 while the divisor stays 2h + 1, so the ends come out
        // lower: with h = 1 a lone 3 on day 31 gives days 30 and 31 each 1.
        for (int j = std::max(d - h, 0); j <= std::min(d + h, 31); ++j)
            sum[static_cast<std::size_t>(j)] += v[static_cast<std::size_t>(d)];
    }
    // Indices below keepFrom keep their old value. With keepFrom 1, index 0 is left as it was even
    // though day 1's value was spread into it.
    for (int j = keepFrom; j <= 31; ++j)
        v[static_cast<std::size_t>(j)] = sum[static_cast<std::size_t>(j)] / (2 * h + 1);
}

} // namespace

LatestDay LatestDayOf(const AddinSession& s)
{
    // Without rows the default LatestDay is returned: all zeros and an empty text.
    LatestDay latest;
    if (s.rowCount() == 0)
        return latest;
    const int last = s.rowCount() - 1;
    const ReceiptRow& r = s.row(last);
    latest.dateText = s.table().dates.text(r.dateText);
    latest.julianDay = r.julianDay;
    latest.year = r.year;
    latest.month = r.month;
    latest.day = r.day;
    return latest;
}

QStringList EntryNames(const AddinSession& s, EntryKind kind)
{
    const text::StringPool& pool =
        kind == EntryKind::Category ? s.table().categories : s.table().stores;
    QStringList names;
    for (const NamedSum& e : sumsOf(s, kind))
        names << pool.text(e.name);
    return names;
}

DayShareTable BuildDayShareTable(const AddinSession& s, const LatestDay& latest)
{
    DayShareTable t;
    const std::vector<NamedSum>& sums = s.totals().CategorySums;
    // Column 4 takes the all-time total straight from the session totals; only columns 1 to 3 are
    // summed from rows.
    t.categories.assign(sums.size(), DayShareTable::Row{});
    for (std::size_t k = 0; k < sums.size(); ++k) {
        t.categories[k][0] = 1;
        t.categories[k][4] = sums[k].total;
    }
    if (s.rowCount() > 0) {
        const std::vector<int> entry = entryOfName(s, EntryKind::Category);
        // The scan starts at January 1 of the latest year. Every row counts toward the year, rows
        // from the month's first toward the month, and rows on the latest day toward the day.
        // Since the latest day is the last row, no later row exists to leave out.
        const std::int32_t monthStart = julianOf(latest.year, latest.month, 1);
        for (int i = firstRowFrom(s, julianOf(latest.year, 1, 1)); i < s.rowCount(); ++i) {
            const ReceiptRow& r = s.row(i);
            DayShareTable::Row& row =
                t.categories[static_cast<std::size_t>(entry[static_cast<std::size_t>(r.category)])];
            row[3] += r.amount;
            if (r.julianDay >= monthStart)
                row[2] += r.amount;
            if (r.julianDay == latest.julianDay)
                row[1] += r.amount;
        }
    }
    // Every column is summed, so sums[0] comes out as the number of categories.
    for (const DayShareTable::Row& row : t.categories) {
        for (int c = 0; c < DayShareTable::Columns; ++c)
            t.sums[static_cast<std::size_t>(c)] += row[static_cast<std::size_t>(c)];
    }
    return t;
}

std::vector<Wedge> ColumnWedges(const DayShareTable& table, int column)
{
    std::vector<Wedge> wedges;
    if (column < 0 || column >= DayShareTable::Columns)
        return wedges;
    const auto c = static_cast<std::size_t>(column);
    // Only what is above 0 has a share; the turn is theirs alone, so the
    // wedges close the pie even when an amount below 0 takes from the sum.
    double whole = 0;
    // E.g. amounts 3, -2 and 1 give a whole of 4, and wedges only for 3 and 1.
    for (const DayShareTable::Row& row : table.categories)
        whole += std::max(row[c], 0.0);
    // The negated test also turns away a NaN whole, which compares false both ways.
    if (!(whole > 0))
        return wedges;
    double before = 0;
    for (std::size_t k = 0; k < table.categories.size(); ++k) {
        const double v = table.categories[k][c];
        if (!(v > 0))
            continue;
        Wedge w;
        w.entry = static_cast<int>(k);
        w.value = v;
        // Angles come from the running sum of positive amounts: with amounts 3 and 1 the first
        // wedge runs from 0 to 1.5π and the second from 1.5π to 2π.
        w.start = 2 * addins::graphs::PiePi * before / whole;
        w.end = 2 * addins::graphs::PiePi * (before + v) / whole;
        wedges.push_back(w);
        before += v;
    }
    return wedges;
}

DayInMonthTables BuildDayInMonthTables(const AddinSession& s, const LatestDay& latest)
{
    DayInMonthTables t;
    for (const EntryKind kind : {EntryKind::Category, EntryKind::Store}) {
        // Every name in totals order starts at zero, so a name with no rows this month still gets
        // a line.
        std::vector<MonthDayEntry>& entries = kind == EntryKind::Category ? t.categories : t.stores;
        for (const QString& name : EntryNames(s, kind))
            entries.push_back({name, 0, 0});
        if (s.rowCount() == 0)
            continue;
        const std::vector<int> entry = entryOfName(s, kind);
        for (int i = firstRowFrom(s, julianOf(latest.year, latest.month, 1)); i < s.rowCount();
             ++i) {
            const ReceiptRow& r = s.row(i);
            MonthDayEntry& e =
                entries[static_cast<std::size_t>(entry[static_cast<std::size_t>(nameOf(r, kind))])];
            e.month += r.amount;
            if (r.julianDay == latest.julianDay)
                e.day += r.amount;
        }
        // Adjacent rows swapped only when the lower one is strictly larger:
        // a stable order, largest first.
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const MonthDayEntry& a, const MonthDayEntry& b) { return a.month > b.month; });
    }
    return t;
}

int BarLength(double amount, double first, int room)
{
    if (!(first > 0) || !(amount > 0) || room <= 0)
        return 0;
    // E.g. room 3000, first 200 and amount 50 give 3000 × 0.25 = 750. An amount above first is
    // capped at the room, and the result is cut toward zero.
    return static_cast<int>(room * std::min(amount / first, 1.0));
}

std::vector<MonthDays> BuildTrendDays(const AddinSession& s, const LatestDay& latest,
                                      EntryKind kind)
{
    // One zero-filled MonthDays per totals entry, in totals order.
    std::vector<MonthDays> days(sumsOf(s, kind).size(), MonthDays{});
    if (s.rowCount() == 0)
        return days;
    const std::vector<int> entry = entryOfName(s, kind);
    for (int i = firstRowFrom(s, julianOf(latest.year, latest.month, 1)); i < s.rowCount(); ++i) {
        const ReceiptRow& r = s.row(i);
        // r.day indexes the array directly, so index 0 only changes once smoothing spreads into
        // it.
        days[static_cast<std::size_t>(entry[static_cast<std::size_t>(nameOf(r, kind))])]
            [static_cast<std::size_t>(r.day)] += r.amount;
    }
    return days;
}

void SmoothCategoryDays(MonthDays& v)
{
    // The 3- and 5-day passes neither spread index 0 nor write it. The 7-day pass still does not
    // spread it, but writes it from days 1 ... 3.
    smoothPass(v, 1, 1, 1);
    smoothPass(v, 2, 1, 1);
    smoothPass(v, 3, 1, 0);
}

void SmoothStoreDays(MonthDays& v)
{
    // Each pass spreads and writes all of 0 ... 31, so index 0 takes part from the first pass on.
    for (int h : {1, 2, 3})
        smoothPass(v, h, 0, 0);
}

void SmoothDays(MonthDays& v, EntryKind kind)
{
    if (kind == EntryKind::Category)
        SmoothCategoryDays(v);
    else
        SmoothStoreDays(v);
}

} // namespace lastcart
