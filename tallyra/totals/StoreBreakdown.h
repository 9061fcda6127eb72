#pragma once

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <vector>

namespace tallyra {

// Fills CategoryStoreBreakdown from CategoryTotals, so SumByCategory runs
// first: one block per CategoryTotals entry, in its order, naming the stores
// where that category was bought and the sum at each.
//
// A category keeps at most 31 stores, taken in row order; once they are
// taken, a row from yet another store counts toward the store of the
// category's previous row. A row without a store counts toward the first
// free place without naming it, so the next new store of that category
// starts with that amount; what no store took is left out.
//
// With no rows the breakdown ends empty.
void BreakDownCategoriesByStore(const ItemTable& table, Totals& totals);

// For each row, the store (pool id) whose amount in the row's category the
// breakdown added the row to by the rules above; -1 for a row no store took.
std::vector<int> BreakdownStoreOfRows(const ItemTable& table);

} // namespace tallyra
