/*
 * Sums a row range into Totals in one pass. Day, month and receipt runs come from comparing
 * adjacent rows through RunWalk. Store and category entries are listed in order of first
 * appearance through NameIndex. SumFiltered replays the same walk, so its run indices match the
 * entries SumAll made. It therefore needs SumAll on the same range first, and ClearFiltered before
 * each new filter.
 */
#include "addins/core/AddinTotals.h"

#include <algorithm>

namespace addins {
namespace {

// Index of a pooled name's entry, appending the entry on its first appearance.
class NameIndex {
public:
    int entryOf(int id, std::vector<NamedSum>& sums)
    {
        // The index grows to cover `id`; new slots are -1 until that id is seen.
        if (id >= static_cast<int>(m_entries.size()))
            m_entries.resize(static_cast<std::size_t>(id) + 1, -1);
        int& entry = m_entries[static_cast<std::size_t>(id)];
        if (entry < 0) {
            entry = static_cast<int>(sums.size());
            NamedSum s;
            s.name = id;
            sums.push_back(s);
        }
        return entry;
    }

private:
    std::vector<int> m_entries; // by pool id; -1 when not yet listed
};

bool sameReceipt(const ReceiptRow& a, const ReceiptRow& b)
{
    return a.store == b.store && a.dateText == b.dateText && a.timeText == b.timeText;
}

// Walks the rows of a range and says which run of each kind a row is in, the
// same way for the totals and for the filtered columns.
struct RunWalk {
    // Run indices start at -1, so the range's first row makes them all 0.
    int day = -1;
    int month = -1;
    int receipt = -1;

    // Moves to the runs of `row`: a new run starts where its key changes.
    void step(const DataTable& table, int row, int first)
    {
        const ReceiptRow& r = table.at(row);
        const bool start = row == first;
        const ReceiptRow* prev = start ? nullptr : &table.at(row - 1);
        // Rows are in date order, so equal date texts stand together. A day written two ways still
        // starts a new run.
        if (start || prev->dateText != r.dateText)
            ++day;
        if (start || prev->year != r.year || prev->month != r.month)
            ++month;
        if (start || !sameReceipt(*prev, r))
            ++receipt;
    }
};

} // namespace

int PriceBand(double a)
{
    // Bounds are inclusive: 500 is band 0, 500.5 is band 1, and 3000 is band 1.
    if (a <= 500)
        return 0;
    if (a <= 3000)
        return 1;
    if (a <= 10000)
        return 2;
    if (a <= 100000)
        return 3;
    return 4;
}

QString PriceBandLabel(int band)
{
    static const char16_t* const labels[PriceBandCount] = {u"～500円", u"～3000円", u"～1万円",
                                                           u"～10万円", u"10万円以上～"};
    // A band outside 0 to 4 gives an empty string.
    return band >= 0 && band < PriceBandCount ? QString::fromUtf16(labels[band]) : QString();
}

double LargestDayTotal(const Totals& totals)
{
    // The runs of one day stand together, as the rows are in date order.
    double best = 0;
    bool first = true;
    const std::vector<DaySum>& days = totals.DaySums;
    for (std::size_t i = 0; i < days.size();) {
        double sum = 0;
        const std::int32_t jd = days[i].julianDay;
        // Adjacent entries with one julian day are merged: "2003/5/3" 100 and "2003/05/03" 50
        // count as one day of 150.
        for (; i < days.size() && days[i].julianDay == jd; ++i)
            sum += days[i].total;
        // The first day's sum replaces the starting 0, so a range of only negative days still
        // reports its largest.
        best = first ? sum : std::max(best, sum);
        first = false;
    }
    return best;
}

void SumAll(const DataTable& table, RowRange range, Totals& totals)
{
    totals = Totals();
    // An empty range leaves every table empty and both totals 0.
    if (range.count <= 0)
        return;
    NameIndex stores;
    NameIndex categories;
    RunWalk walk;
    const std::int32_t firstDay = table.at(range.first).julianDay;
    for (int i = range.first; i < range.end(); ++i) {
        const ReceiptRow& r = table.at(i);
        const double a = r.amount;
        totals.GrandTotal += a;
        // The run indices are saved before the step; a changed index means this row starts a new
        // entry.
        const int dayBefore = walk.day, monthBefore = walk.month, receiptBefore = walk.receipt;
        walk.step(table, i, range.first);
        if (walk.day != dayBefore) {
            DaySum d;
            d.dateText = r.dateText;
            d.julianDay = r.julianDay;
            totals.DaySums.push_back(d);
        }
        totals.DaySums.back().total += a;

        // Weeks count from the range's first date. With a first day of 100, a row on day 113 gives
        // 13 / 7 = 1, the second week. Weeks between rows stay 0.
        const std::size_t week = static_cast<std::size_t>((r.julianDay - firstDay) / 7);
        if (week >= totals.WeekSums.size())
            totals.WeekSums.resize(week + 1, 0.0);
        totals.WeekSums[week] += a;

        // Weekday 1 (Sunday) to 7 maps to index 0 to 6.
        totals.WeekdaySums[static_cast<std::size_t>(r.weekday - 1)].total += a;

        if (walk.month != monthBefore) {
            MonthSum m;
            m.year = r.year;
            m.month = r.month;
            totals.MonthSums.push_back(m);
        }
        totals.MonthSums.back().total += a;

        totals.StoreSums[static_cast<std::size_t>(stores.entryOf(r.store, totals.StoreSums))]
            .total += a;
        totals
            .CategorySums[static_cast<std::size_t>(
                categories.entryOf(r.category, totals.CategorySums))]
            .total += a;
        // Rows without a clock time are left out of the hour table only.
        if (r.hasClockTime())
            totals.HourSums[static_cast<std::size_t>(r.hour)].total += a;
        totals.PriceBandSums[static_cast<std::size_t>(PriceBand(a))].total += a;

        if (walk.receipt != receiptBefore) {
            ReceiptSum s;
            s.store = r.store;
            s.dateText = r.dateText;
            s.timeText = r.timeText;
            totals.ReceiptSums.push_back(s);
        }
        totals.ReceiptSums.back().total += a;
    }

    // Receipt statistics per store, in the order of StoreSums.
    std::vector<int> statOf(static_cast<std::size_t>(table.stores.size()), -1);
    for (const NamedSum& s : totals.StoreSums) {
        statOf[static_cast<std::size_t>(s.name)] =
            static_cast<int>(totals.StoreReceiptStats.size());
        StoreReceiptStat stat;
        stat.store = s.name;
        totals.StoreReceiptStats.push_back(stat);
    }
    for (const ReceiptSum& r : totals.ReceiptSums) {
        StoreReceiptStat& s = totals.StoreReceiptStats[static_cast<std::size_t>(
            statOf[static_cast<std::size_t>(r.store)])];
        ++s.receiptCount;
        if (r.total > s.largestTotal)
            s.largestTotal = r.total;
    }
    for (std::size_t k = 0; k < totals.StoreSums.size(); ++k) {
        StoreReceiptStat& s = totals.StoreReceiptStats[k];
        // Every store in StoreSums has at least one receipt, because a receipt run's key includes
        // the store, so receiptCount is never 0 here.
        s.averageTotal = totals.StoreSums[k].total / s.receiptCount;
    }
}

void ClearFiltered(Totals& t)
{
    t.FilteredTotal = 0;
    auto clear = [](auto& sums) {
        for (auto& s : sums)
            s.filtered = 0;
    };
    clear(t.DaySums);
    clear(t.WeekdaySums);
    clear(t.MonthSums);
    clear(t.StoreSums);
    clear(t.CategorySums);
    clear(t.HourSums);
    clear(t.PriceBandSums);
    clear(t.ReceiptSums);
    for (StoreReceiptStat& s : t.StoreReceiptStats) {
        s.largestFiltered = 0;
        s.averageFiltered = 0;
    }
}

void SumFiltered(const DataTable& table, RowRange range, const std::vector<char>& marked, Totals& t)
{
    // A marks vector of the wrong size leaves the filtered columns as they are.
    if (range.count <= 0 || marked.size() != static_cast<std::size_t>(range.count))
        return;
    // Entry of each store and category id in StoreSums / CategorySums.
    std::vector<int> storeEntry(static_cast<std::size_t>(table.stores.size()), -1);
    for (std::size_t k = 0; k < t.StoreSums.size(); ++k)
        storeEntry[static_cast<std::size_t>(t.StoreSums[k].name)] = static_cast<int>(k);
    std::vector<int> categoryEntry(static_cast<std::size_t>(table.categories.size()), -1);
    for (std::size_t k = 0; k < t.CategorySums.size(); ++k)
        categoryEntry[static_cast<std::size_t>(t.CategorySums[k].name)] = static_cast<int>(k);

    RunWalk walk;
    for (int i = range.first; i < range.end(); ++i) {
        // The walk steps before the mark test, so unmarked rows still advance the run indices in
        // step with SumAll.
        walk.step(table, i, range.first);
        if (!marked[static_cast<std::size_t>(i - range.first)])
            continue;
        const ReceiptRow& r = table.at(i);
        const double a = r.amount;
        t.FilteredTotal += a;
        t.DaySums[static_cast<std::size_t>(walk.day)].filtered += a;
        t.WeekdaySums[static_cast<std::size_t>(r.weekday - 1)].filtered += a;
        t.MonthSums[static_cast<std::size_t>(walk.month)].filtered += a;
        t.StoreSums[static_cast<std::size_t>(storeEntry[static_cast<std::size_t>(r.store)])]
            .filtered += a;
        t.CategorySums[static_cast<std::size_t>(
                           categoryEntry[static_cast<std::size_t>(r.category)])]
            .filtered += a;
        if (r.hasClockTime())
            t.HourSums[static_cast<std::size_t>(r.hour)].filtered += a;
        t.PriceBandSums[static_cast<std::size_t>(PriceBand(a))].filtered += a;
        // WeekSums has no filtered column and is not touched here.
        t.ReceiptSums[static_cast<std::size_t>(walk.receipt)].filtered += a;
    }

    for (const ReceiptSum& r : t.ReceiptSums) {
        StoreReceiptStat& s = t.StoreReceiptStats[static_cast<std::size_t>(
            storeEntry[static_cast<std::size_t>(r.store)])];
        // storeEntry also indexes StoreReceiptStats, as that table follows StoreSums' order.
        if (r.filtered > s.largestFiltered)
            s.largestFiltered = r.filtered;
    }
    for (std::size_t k = 0; k < t.StoreSums.size(); ++k) {
        StoreReceiptStat& s = t.StoreReceiptStats[k];
        // The filtered average divides by all of the store's receipts, including those with no
        // marked row.
        s.averageFiltered = t.StoreSums[k].filtered / s.receiptCount;
    }
}

} // namespace addins
