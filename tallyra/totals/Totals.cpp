/*
 * Zeroes MaxDateIndex along with the tables, because SumByDate keeps its old value when no date
 * sum is positive.
 */
#include "tallyra/totals/Totals.h"

namespace tallyra {

void ResetTotals(Totals& totals)
{
    totals.ItemTotals.clear();
    totals.CategoryTotals.clear();
    totals.DateTotals.clear();
    totals.MaxDateIndex = 0;
    totals.StoreList.clear();
    totals.CategoryStoreBreakdown.clear();
}

} // namespace tallyra
