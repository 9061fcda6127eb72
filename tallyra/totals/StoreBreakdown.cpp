#include "tallyra/totals/StoreBreakdown.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace tallyra {
namespace {

constexpr std::size_t MaxStoresPerCategory = 31;

quint64 categoryStoreKey(std::size_t category, int store)
{
    return (quint64(quint32(category)) << 32) | quint32(store);
}

// One category's stores in order of first appearance, each with the sum of
// its own rows. A row without a store belongs to none.
struct CategoryStoreSums {
    std::vector<int> store; // pool ids
    std::vector<double> sum;

    // The stores listed: the largest sums, equal sums in order of first
    // appearance, at most MaxStoresPerCategory of them.
    std::vector<std::size_t> listed() const
    {
        std::vector<std::size_t> order(store.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return sum[a] > sum[b]; });
        if (order.size() > MaxStoresPerCategory)
            order.resize(MaxStoresPerCategory);
        return order;
    }
};

// Every category's store sums, by category id (empty for a category without rows).
std::vector<CategoryStoreSums> sumStoresByCategory(const ItemTable& table)
{
    std::vector<CategoryStoreSums> of(static_cast<std::size_t>(table.categories.size()));
    QHash<quint64, std::size_t> slotOf; // (category, store) -> index in its category
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        if (table.stores.text(row.store).isEmpty())
            continue;
        CategoryStoreSums& c = of[static_cast<std::size_t>(row.category)];
        const quint64 key = categoryStoreKey(std::size_t(row.category), row.store);
        auto it = slotOf.find(key);
        if (it == slotOf.end()) {
            it = slotOf.insert(key, c.store.size());
            c.store.push_back(row.store);
            c.sum.push_back(0);
        }
        c.sum[*it] += row.amount;
    }
    return of;
}

} // namespace

void BreakDownCategoriesByStore(const ItemTable& table, Totals& totals)
{
    std::vector<CategoryStores> blocks;
    if (table.isEmpty()) {
        totals.CategoryStoreBreakdown = std::move(blocks);
        return;
    }

    const std::vector<CategoryStoreSums> sums = sumStoresByCategory(table);
    QHash<QString, int> categoryIds;
    for (int id = 0; id < table.categories.size(); ++id)
        categoryIds.insert(table.categories.text(id), id);

    // Blank entries of CategoryTotals have an empty key and so get the rows
    // without a category, as often as they occur.
    blocks.reserve(totals.CategoryTotals.size());
    for (const KeyTotal& entry : totals.CategoryTotals) {
        CategoryStores block;
        block.category = entry.key.isEmpty() ? QStringLiteral("（未分類）") : entry.key;
        const auto it = categoryIds.constFind(entry.key);
        if (it != categoryIds.cend()) {
            const CategoryStoreSums& c = sums[static_cast<std::size_t>(*it)];
            for (std::size_t i : c.listed())
                block.stores.push_back({table.stores.text(c.store[i]), c.sum[i]});
        }
        blocks.push_back(std::move(block));
    }
    totals.CategoryStoreBreakdown = std::move(blocks);
}

std::vector<int> BreakdownStoreOfRows(const ItemTable& table)
{
    const std::vector<CategoryStoreSums> sums = sumStoresByCategory(table);
    // (category, store) pairs the breakdown lists.
    QSet<quint64> listed;
    for (std::size_t category = 0; category < sums.size(); ++category)
        for (std::size_t i : sums[category].listed())
            listed.insert(categoryStoreKey(category, sums[category].store[i]));
    std::vector<int> storeOfRow;
    storeOfRow.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        const bool isListed =
            listed.contains(categoryStoreKey(std::size_t(row.category), row.store));
        storeOfRow.push_back(isListed ? row.store : -1);
    }
    return storeOfRow;
}

} // namespace tallyra
