#pragma once

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

namespace tallyra {

// Each builder replaces its table with one pass over the rows plus a sort of
// the distinct keys. With no rows the table ends empty.

// Adds up the amounts per category into CategoryTotals and sorts it: keys with
// a positive sum first, largest first, equal sums in order of first
// appearance. The rest keeps one entry per key whose sum is not positive, but
// not the keys themselves: when the first row's key has a sum <= 0 the first
// of these entries is that key with its sum, every other one is blank (empty
// key, sum 0). So a category discounted to nothing drops out and a blank entry
// stands in its place at the end. The reports count on exactly this order.
void SumByCategory(const ItemTable& table, Totals& totals);

// The same as SumByCategory, keyed on the item name, into ItemTotals.
void SumByItem(const ItemTable& table, Totals& totals);

// Adds up the amounts per date text into DateTotals, in order of first
// appearance, and counts receipts: a row starts one when it is the first row
// or its date, time or store differs from the row before it. MaxDateIndex
// becomes the index of the largest positive sum (the first of equal ones) and
// stays as it was when no sum is positive or there are no rows.
void SumByDate(const ItemTable& table, Totals& totals);

// Fills StoreList: the empty slot, then each store in order of first
// appearance. Rows without a store name add nothing. With no rows the list is
// empty, without the slot.
void ListStores(const ItemTable& table, Totals& totals);

} // namespace tallyra
