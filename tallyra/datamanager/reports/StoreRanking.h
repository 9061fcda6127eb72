#pragma once
// The store ranking shared by the store ranking list and the store share pie.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QString>

#include <vector>

namespace tallyra {

// One line of the ranking. A line that no store reached (fewer stores with a
// positive sum than lines) has no name, no sum and no receipts.
struct RankedStore {
    QString name;     // empty for the rows without a store name, and for an empty line
    double sum = 0;   // the amounts of the store's rows
    int receipts = 0; // receipts whose store this is
    bool placed = false;
};

// Ranks the StoreList entries, plus the rows without a store name as one more
// candidate, by their sums: largest first, equal sums in list order, only
// positive sums placed. There is one line per listed store; when the unnamed
// rows place too, the list grows by one rather than drop the last store.
// StoreList must be built from `table`.
std::vector<RankedStore> RankStores(const ItemTable& table, const Totals& totals);

} // namespace tallyra
