#pragma once

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <vector>

namespace tallyra {

// Fills CategoryStoreBreakdown from CategoryTotals, so SumByCategory runs
// first: one block per CategoryTotals entry, in its order, naming the stores
// where that category was bought and the sum at each.
//
// Each store's sum is that of its own rows in the category; a row without a
// store belongs to no store. A category lists at most 31 stores, those with
// the largest sums (equal sums in order of first appearance); the rows of
// stores left out count toward no listed store.
//
// With no rows the breakdown ends empty.
void BreakDownCategoriesByStore(const ItemTable& table, Totals& totals);

// For each row, its store (pool id) when the breakdown lists that store in
// the row's category; -1 for a row without a store or of a store left out.
std::vector<int> BreakdownStoreOfRows(const ItemTable& table);

} // namespace tallyra
