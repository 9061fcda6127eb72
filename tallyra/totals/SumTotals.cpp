#include "tallyra/totals/SumTotals.h"

#include <algorithm>

namespace tallyra {
namespace {

// Per-key sums in order of first appearance, grouped by pool id: equal texts
// of a column have equal ids, so no text is compared.
struct Grouped {
    std::vector<int> entryOfId; // pool id -> entry, -1 when no row has it
    std::vector<int> ids;       // entry -> pool id
    std::vector<double> sums;
};

Grouped groupRows(const ItemTable& table, const StringPool& pool, int ItemRow::*column)
{
    Grouped g;
    g.entryOfId.assign(static_cast<std::size_t>(pool.size()), -1);
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        const int id = row.*column;
        int& entry = g.entryOfId[static_cast<std::size_t>(id)];
        if (entry >= 0) {
            g.sums[static_cast<std::size_t>(entry)] += row.amount;
            continue;
        }
        entry = static_cast<int>(g.ids.size());
        g.ids.push_back(id);
        // The first entry starts at 0 and has the first row added to it; a
        // later one starts at its row's amount. Only -0 tells the two apart.
        g.sums.push_back(entry == 0 ? 0.0 + row.amount : row.amount);
    }
    return g;
}

// Repeatedly picking the first entry with the largest positive sum and
// blanking it leaves the positive entries sorted descending (ties by index),
// and then, once nothing is positive, keeps picking entry 0: first as it was,
// if its sum was never positive, and blank after that.
std::vector<KeyTotal> sortedTotals(const Grouped& g, const StringPool& pool)
{
    const std::size_t n = g.ids.size();
    std::vector<std::size_t> positive;
    for (std::size_t e = 0; e < n; ++e) {
        if (g.sums[e] > 0)
            positive.push_back(e);
    }
    std::stable_sort(positive.begin(), positive.end(),
                     [&](std::size_t a, std::size_t b) { return g.sums[a] > g.sums[b]; });

    std::vector<KeyTotal> out;
    out.reserve(n);
    for (const std::size_t e : positive)
        out.push_back({pool.text(g.ids[e]), g.sums[e]});
    if (n > 0 && !(g.sums[0] > 0)) // not positive, NaN included
        out.push_back({pool.text(g.ids[0]), g.sums[0]});
    out.resize(n);
    return out;
}

std::vector<KeyTotal> sumByKey(const ItemTable& table, const StringPool& pool, int ItemRow::*column)
{
    return sortedTotals(groupRows(table, pool, column), pool);
}

} // namespace

void SumByCategory(const ItemTable& table, Totals& totals)
{
    totals.CategoryTotals = sumByKey(table, table.categories, &ItemRow::category);
}

void SumByItem(const ItemTable& table, Totals& totals)
{
    totals.ItemTotals = sumByKey(table, table.items, &ItemRow::item);
}

void SumByDate(const ItemTable& table, Totals& totals)
{
    const Grouped g = groupRows(table, table.dates, &ItemRow::date);
    std::vector<DateTotal> dates;
    dates.reserve(g.ids.size());
    for (std::size_t e = 0; e < g.ids.size(); ++e)
        dates.push_back({table.dates.text(g.ids[e]), g.sums[e], 0});

    // Rows of one receipt stand together and share date, time and store, so a
    // change in any of them against the row before starts the next receipt.
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        if (r > 0) {
            const ItemRow& prev = table.at(r - 1);
            if (row.date == prev.date && row.time == prev.time && row.store == prev.store)
                continue;
        }
        ++dates[static_cast<std::size_t>(g.entryOfId[static_cast<std::size_t>(row.date)])]
              .receiptCount;
    }

    double max = 0;
    for (std::size_t e = 0; e < dates.size(); ++e) {
        if (dates[e].sum > max) {
            max = dates[e].sum;
            totals.MaxDateIndex = static_cast<int>(e);
        }
    }
    totals.DateTotals = std::move(dates);
}

void ListStores(const ItemTable& table, Totals& totals)
{
    QStringList list;
    if (!table.isEmpty()) {
        list.append(QString());
        // An empty name equals the empty slot, so it counts as listed already.
        std::vector<bool> listed(static_cast<std::size_t>(table.stores.size()), false);
        for (int id = 0; id < table.stores.size(); ++id)
            listed[static_cast<std::size_t>(id)] = table.stores.text(id).isEmpty();
        for (int r = 0; r < table.rowCount(); ++r) {
            const auto id = static_cast<std::size_t>(table.at(r).store);
            if (listed[id])
                continue;
            listed[id] = true;
            list.append(table.stores.text(table.at(r).store));
        }
    }
    totals.StoreList = std::move(list);
}

} // namespace tallyra
