#pragma once
// The item rows behind a bar, sector or entry of a report.

#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallyra {

struct ItemsBehind {
    std::vector<int> rows; // table rows, in text order
    double sum = 0;        // their amounts
    int receipts = 0;      // receipts they belong to, whole or in part
};

// The entries of a category list, one per CategoryTotals entry: none for an
// entry whose rows do not add up to what it shows, as the blank entries
// that only fill the list's length (their key's rows are listed already, or
// add up to other than 0).
std::vector<std::optional<ReportEntry>> categoryEntries(const ItemTable& table,
                                                        const std::vector<KeyTotal>& categories);

// The rows the report counted for `entry`, by the report's own rule.
ItemsBehind itemsBehind(const ItemTable& table, const ReportEntry& entry);

// The rows `rows` of `table` as a table of their own, in that order, with
// the same texts: what a list of a few of a million rows keeps, so that the
// text can be read again while the list stays open.
ItemTable tableOfRows(const ItemTable& table, const std::vector<int>& rows);

// What the items are, for the items window's heading: "2004/3/5",
// "9時台", a store or category name, "食品 / 店" for a store of a category.
QString entryHeading(const ReportEntry& entry);

// "12件　3枚　合計 1,234円": rows, receipts and the sum.
QString itemsFootText(const ItemsBehind& items);

} // namespace tallyra
