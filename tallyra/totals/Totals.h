#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tallyra {

// The row types below exist only as entries of the tables in Totals, so they
// live with it.

// A key (item name or category) and the amounts of its rows added up.
struct KeyTotal {
    QString key;
    double sum = 0;
};

// A date text, the amounts of its rows added up and how many receipts it has.
struct DateTotal {
    QString date;
    double sum = 0;
    int receiptCount = 0;
};

// A store and what one category cost there.
struct StoreTotal {
    QString store;
    double sum = 0;
};

// One category's spending split by store: `category` is the category name,
// or "（未分類）" for rows without one; `stores` are the stores that have rows
// in it, largest sum first, equal sums in order of first appearance.
struct CategoryStores {
    QString category;
    std::vector<StoreTotal> stores;
};

// The totals tables the reports and graphs read. The builders in SumTotals.h
// and StoreBreakdown.h fill them from the item table.
struct Totals {
    // Sorted: positive sums first, largest first, equal sums in order of first
    // appearance; then one entry per non-positive key, which keeps only the
    // first row's key when its sum was not positive and is blank (empty key,
    // sum 0) otherwise. See SumByCategory.
    std::vector<KeyTotal> ItemTotals;
    std::vector<KeyTotal> CategoryTotals;

    // In order of first appearance, not sorted.
    std::vector<DateTotal> DateTotals;
    // The DateTotals entry with the largest positive sum (the first of equal
    // ones); left alone when no sum is positive.
    int MaxDateIndex = 0;

    // Entry 0 is an empty slot that is never filled, so that store numbers
    // count from 1; stores follow in order of first appearance.
    QStringList StoreList;

    // One block per CategoryTotals entry, in the same order, blank entries
    // included (they get the rows without a category, like a genuine empty key).
    std::vector<CategoryStores> CategoryStoreBreakdown;
};

// Empties every table and sets MaxDateIndex back to 0.
void ResetTotals(Totals& totals);

} // namespace tallyra
