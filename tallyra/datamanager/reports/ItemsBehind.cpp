/*
 * Finds the item rows a clicked report entry stands for and sums them up. rowsOf dispatches on the
 * entry's kind: it selects rows by a pool id, by the hour of a receipt's first row, by a category
 * together with a breakdown store, or as the one row that was listed. itemsBehind then adds up the
 * amounts of those rows and counts the receipts they touch. categoryEntries decides which
 * positions of a category list get an entry at all, and tableOfRows copies chosen rows into a
 * table of their own. entryHeading and itemsFootText turn an entry and its rows into the texts of
 * the items window.
 */
#include "tallyra/datamanager/reports/ItemsBehind.h"

#include "tallyra/datamanager/reports/HourTotals.h"
#include "tallyra/datamanager/reports/ReportRules.h"
#include "tallyra/totals/StoreBreakdown.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <functional>

namespace tallyra {
namespace {

using Kind = ReportEntry::Kind;

// The id of `text` in `pool`, -1 when no row has it.
int idOf(const StringPool& pool, const QString& text)
{
    // A linear scan of the pool; when the same text appears under more than one id, the lowest id
    // is returned.
    for (int id = 0; id < pool.size(); ++id) {
        if (pool.text(id) == text)
            return id;
    }
    return -1;
}

// The rows of the receipts whose first row `takes`: receipts are counted,
// and kept, whole.
std::vector<int> rowsOfReceipts(const ItemTable& table, const std::function<bool(int)>& takes)
{
    std::vector<int> rows;
    const std::vector<int> starts = receiptStarts(table);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (!takes(starts[i]))
            continue;
        // The receipt runs up to the next start, or to the table's end for the last receipt.
        const int end = i + 1 < starts.size() ? starts[i + 1] : table.rowCount();
        for (int r = starts[i]; r < end; ++r)
            rows.push_back(r);
    }
    return rows;
}

std::vector<int> rowsWhere(const ItemTable& table, const std::function<bool(const ItemRow&)>& takes)
{
    std::vector<int> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (takes(table.at(r)))
            rows.push_back(r);
    }
    return rows;
}

std::vector<int> rowsOf(const ItemTable& table, const ReportEntry& entry)
{
    switch (entry.kind) {
    case Kind::Day: {
        const int date = idOf(table.dates, entry.key);
        return rowsWhere(table, [date](const ItemRow& row) { return row.date == date; });
    }
    case Kind::SpendingHour:
    case Kind::ReceiptHour: {
        // The chosen hour rule runs once over the time pool; a receipt is taken whole when the
        // hour of its first row equals entry.number.
        const std::vector<int> hours = entry.kind == Kind::SpendingHour
                                           ? spendingHoursOfPool(table.times)
                                           : receiptHoursOfPool(table.times);
        return rowsOfReceipts(table, [&](int first) {
            return hours[std::size_t(table.at(first).time)] == entry.number;
        });
    }
    case Kind::Store: {
        const int store = idOf(table.stores, entry.key);
        return rowsWhere(table, [store](const ItemRow& row) { return row.store == store; });
    }
    case Kind::Category: {
        const int category = idOf(table.categories, entry.key);
        return rowsWhere(table,
                         [category](const ItemRow& row) { return row.category == category; });
    }
    case Kind::CategoryStore: {
        const int category = idOf(table.categories, entry.key);
        const int store = idOf(table.stores, entry.store);
        // When either the category or the store is not in its pool, no rows are returned.
        if (category < 0 || store < 0)
            return {};
        // The store compared here is the one BreakdownStoreOfRows gives for each row, not
        // necessarily the row's own store id.
        const std::vector<int> storeOfRow = BreakdownStoreOfRows(table);
        std::vector<int> rows;
        for (int r = 0; r < table.rowCount(); ++r) {
            if (table.at(r).category == category && storeOfRow[std::size_t(r)] == store)
                rows.push_back(r);
        }
        return rows;
    }
    case Kind::Row:
        // Only while the row is still the one listed: a reload since the
        // report was drawn may have put another row at its place.
        if (entry.number >= 0 && entry.number < table.rowCount() &&
            table.item(entry.number) == entry.key && table.amount(entry.number) == entry.value)
            return {entry.number};
        return {};
    }
    return {};
}

} // namespace

std::vector<std::optional<ReportEntry>> categoryEntries(const ItemTable& table,
                                                        const std::vector<KeyTotal>& categories)
{
    // Amounts are summed per category id first and then keyed by name, so that CategoryTotals
    // entries, which carry names, can be matched by their text.
    std::vector<double> sumOfId(static_cast<std::size_t>(table.categories.size()), 0.0);
    for (int r = 0; r < table.rowCount(); ++r)
        sumOfId[std::size_t(table.at(r).category)] += table.amount(r);
    QHash<QString, double> sumOf;
    for (int id = 0; id < table.categories.size(); ++id)
        sumOf.insert(table.categories.text(id), sumOfId[std::size_t(id)]);

    std::vector<std::optional<ReportEntry>> entries;
    QSet<QString> listed;
    for (const KeyTotal& c : categories) {
        const auto rowsSum = sumOf.constFind(c.key);
        // Sums of the same rows in the same order; only a blank entry differs.
        const bool counted = !listed.contains(c.key) && rowsSum != sumOf.cend() &&
                             std::fabs(*rowsSum - c.sum) < 0.005;
        // The key is marked as listed even when it is not counted, so a later entry with the same
        // key never gets an entry; the match allows less than half a yen, e.g. a listed 1234.00
        // against a row sum of 1234.004.
        listed.insert(c.key);
        if (counted)
            entries.push_back(ReportEntry{ReportEntry::Kind::Category, c.key, {}, 0, c.sum});
        else
            entries.emplace_back();
    }
    return entries;
}

ItemsBehind itemsBehind(const ItemTable& table, const ReportEntry& entry)
{
    ItemsBehind items;
    // rowsOf returns rows in ascending order, so the start iterator below only ever moves forward
    // over the whole loop.
    items.rows = rowsOf(table, entry);
    const std::vector<int> starts = receiptStarts(table);
    auto start = starts.begin();
    int lastReceipt = -1;
    for (const int r : items.rows) {
        items.sum += table.amount(r);
        // The receipt of row r starts at the last start at or before it.
        while (start != starts.end() && *start <= r)
            ++start;
        // e.g. with starts {0, 3, 7} and r = 4, the iterator passes 0 and 3 and stops at 7, index
        // 2, so the receipt is 1.
        const int receipt = static_cast<int>(start - starts.begin()) - 1;
        // A receipt's rows sit next to each other in the table, so its chosen rows arrive one
        // after another and the receipt is counted once.
        if (receipt != lastReceipt)
            ++items.receipts;
        lastReceipt = receipt;
    }
    return items;
}

ItemTable tableOfRows(const ItemTable& table, const std::vector<int>& rows)
{
    ItemTable part;
    // The pools are small beside the rows, and ids stay valid when copied whole.
    part.dates = table.dates;
    part.items = table.items;
    part.categories = table.categories;
    part.times = table.times;
    part.stores = table.stores;
    part.reserve(qsizetype(rows.size()));
    for (const int r : rows)
        part.appendRows(table.at(r), 1);
    if (table.taxAdded())
        part.markTaxAdded();
    return part;
}

QString entryHeading(const ReportEntry& entry)
{
    // An empty name is shown as the given placeholder instead of as a blank heading.
    const auto orNone = [](const QString& name, const char16_t* none) {
        return name.isEmpty() ? QString::fromUtf16(none) : name;
    };
    switch (entry.kind) {
    case Kind::Day: return entry.key;
    case Kind::SpendingHour:
    case Kind::ReceiptHour: return QStringLiteral("%1時台").arg(entry.number);
    case Kind::Store: return orNone(entry.key, u"（店名なし）");
    case Kind::Category: return orNone(entry.key, u"（未分類）");
    case Kind::CategoryStore:
        // Only the category falls back to a placeholder; an empty store name is joined as it is.
        return orNone(entry.key, u"（未分類）") + QStringLiteral(" / ") + entry.store;
    case Kind::Row: return entry.key;
    }
    return {};
}

QString itemsFootText(const ItemsBehind& items)
{
    return QStringLiteral("%1件　%2枚　合計 %3円")
        .arg(items.rows.size())
        .arg(items.receipts)
        .arg(items.sum == 0 ? QStringLiteral("0") : moneyText(items.sum));
}

} // namespace tallyra
