#include "tallyra/totals/StoreBreakdown.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace tallyra {
namespace {

constexpr int MaxStoresPerCategory = 31;

// One category's store places. Named places are always 0..named-1: a place
// gets its name only while it is the first free one. Place `named` may
// already hold the amounts of rows without a store.
struct StorePlaces {
    std::array<int, MaxStoresPerCategory> store{}; // pool ids
    std::array<double, MaxStoresPerCategory> sum{};
    int named = 0;
    int current = 0; // the place the category's previous row went to

    // Returns the place the amount went to.
    int add(int storeId, bool storeIsEmpty, double amount)
    {
        int p = 0;
        while (p < named && store[static_cast<std::size_t>(p)] != storeId)
            ++p;
        if (p < named) {
            current = p;
        } else if (named < MaxStoresPerCategory) {
            current = named;
            if (!storeIsEmpty)
                store[static_cast<std::size_t>(named++)] = storeId;
        }
        sum[static_cast<std::size_t>(current)] += amount;
        return current;
    }

    std::vector<StoreTotal> sorted(const StringPool& stores) const
    {
        std::vector<StoreTotal> out;
        out.reserve(static_cast<std::size_t>(named));
        for (std::size_t p = 0; p < static_cast<std::size_t>(named); ++p)
            out.push_back({stores.text(store[p]), sum[p]});
        std::stable_sort(out.begin(), out.end(),
                         [](const StoreTotal& a, const StoreTotal& b) { return a.sum > b.sum; });
        return out;
    }
};

std::vector<bool> emptyStores(const ItemTable& table)
{
    std::vector<bool> storeIsEmpty(static_cast<std::size_t>(table.stores.size()));
    for (int id = 0; id < table.stores.size(); ++id)
        storeIsEmpty[static_cast<std::size_t>(id)] = table.stores.text(id).isEmpty();
    return storeIsEmpty;
}

// Every category's store places after all rows went in, in row order.
struct CategoryPlaces {
    std::vector<int> ofCategory; // index into `places` by category id, -1 for none
    std::vector<StorePlaces> places;
};

// Puts every row into its category's places; `placed(categoryPlaces, place)`
// hears where each row went. Categories do not affect each other, so one pass
// keeps places for all of them, made when a category first shows up.
template <typename Placed> CategoryPlaces placeRows(const ItemTable& table, Placed placed)
{
    const std::vector<bool> storeIsEmpty = emptyStores(table);
    CategoryPlaces c;
    c.ofCategory.assign(static_cast<std::size_t>(table.categories.size()), -1);
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        int& p = c.ofCategory[static_cast<std::size_t>(row.category)];
        if (p < 0) {
            p = static_cast<int>(c.places.size());
            c.places.emplace_back();
        }
        placed(p, c.places[static_cast<std::size_t>(p)].add(
                      row.store, storeIsEmpty[static_cast<std::size_t>(row.store)], row.amount));
    }
    return c;
}

} // namespace

void BreakDownCategoriesByStore(const ItemTable& table, Totals& totals)
{
    std::vector<CategoryStores> blocks;
    if (table.isEmpty()) {
        totals.CategoryStoreBreakdown = std::move(blocks);
        return;
    }

    const CategoryPlaces c = placeRows(table, [](int, int) {});
    QHash<QString, int> categoryIds;
    for (int id = 0; id < table.categories.size(); ++id)
        if (c.ofCategory[static_cast<std::size_t>(id)] >= 0)
            categoryIds.insert(table.categories.text(id), id);

    // Blank entries of CategoryTotals have an empty key and so get the rows
    // without a category, as often as they occur; sort each category once.
    std::vector<std::vector<StoreTotal>> sortedOf(c.places.size());
    std::vector<bool> isSorted(c.places.size(), false);
    blocks.reserve(totals.CategoryTotals.size());
    for (const KeyTotal& entry : totals.CategoryTotals) {
        CategoryStores block;
        block.category = entry.key.isEmpty() ? QStringLiteral("（未分類）") : entry.key;
        const auto it = categoryIds.constFind(entry.key);
        if (it != categoryIds.cend()) {
            const auto p = static_cast<std::size_t>(c.ofCategory[static_cast<std::size_t>(*it)]);
            if (!isSorted[p]) {
                sortedOf[p] = c.places[p].sorted(table.stores);
                isSorted[p] = true;
            }
            block.stores = sortedOf[p];
        }
        blocks.push_back(std::move(block));
    }
    totals.CategoryStoreBreakdown = std::move(blocks);
}

std::vector<int> BreakdownStoreOfRows(const ItemTable& table)
{
    std::vector<std::pair<int, int>> placeOfRow; // (category's places, place)
    placeOfRow.reserve(static_cast<std::size_t>(table.rowCount()));
    const CategoryPlaces c =
        placeRows(table, [&](int p, int place) { placeOfRow.emplace_back(p, place); });
    // A place is named by the time the category's rows end, or never.
    std::vector<int> storeOfRow;
    storeOfRow.reserve(placeOfRow.size());
    for (const auto& [p, place] : placeOfRow) {
        const StorePlaces& category = c.places[static_cast<std::size_t>(p)];
        storeOfRow.push_back(place < category.named ? category.store[std::size_t(place)] : -1);
    }
    return storeOfRow;
}

} // namespace tallyra
