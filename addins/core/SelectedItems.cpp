/*
 * Finds the data-range rows whose dates fall in a period, orders them by a list column and totals
 * their amounts. RowsInPeriod compares whole day numbers inclusively at both ends. SortSelected
 * reorders the index vector in place and never changes which rows it holds. SumOfRows adds the
 * amounts in the order given.
 */
#include "addins/core/SelectedItems.h"

#include "addins/core/ListTexts.h"

#include <algorithm>

namespace addins {

std::vector<int> RowsInPeriod(const AddinSession& session, QDate start, QDate end)
{
    std::vector<int> rows;
    // Julian day numbers turn the date test into an integer comparison; a start after the end
    // yields no rows.
    const qint64 from = start.toJulianDay();
    const qint64 to = end.toJulianDay();
    for (int i = 0; i < session.rowCount(); ++i) {
        const qint64 day = session.row(i).julianDay;
        if (day >= from && day <= to)
            rows.push_back(i);
    }
    return rows;
}

void SortSelected(const AddinSession& session, std::vector<int>& rows, int column,
                  Qt::SortOrder order)
{
    const DataTable& t = session.table();
    // Descending swaps the operands instead of negating the test, so rows with equal keys keep
    // their previous relative order in both directions.
    auto sortBy = [&](auto key) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
        });
    };
    auto byText = [&](auto text) {
        sortBy([&](int i) -> const QString& { return text(session.row(i)); });
    };
    switch (column) {
    case SelItem:
        byText([&](const ReceiptRow& r) -> const QString& { return t.items.text(r.item); });
        break;
    case SelCategory:
        byText(
            [&](const ReceiptRow& r) -> const QString& { return t.categories.text(r.category); });
        break;
    case SelStore:
        byText([&](const ReceiptRow& r) -> const QString& { return t.stores.text(r.store); });
        break;
    // Amounts compare as numbers, so 98.5 sorts before 100 where text would not.
    case SelAmount: sortBy([&](int i) { return session.row(i).amount; }); break;
    case SelDate:
        // The listed date text sorts as the date itself: fixed width, year first.
        sortBy([&](int i) { return ListDateText(session.row(i)); });
        break;
    // The time column and any unknown column leave the rows as they were.
    default: break;
    }
}

double SumOfRows(const AddinSession& session, const std::vector<int>& rows)
{
    double sum = 0;
    for (int i : rows)
        sum += session.row(i).amount;
    return sum;
}

} // namespace addins
