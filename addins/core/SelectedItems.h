#pragma once
// The items of a period dragged over the graph, as the selected-items window lists them.

#include "addins/core/AddinSession.h"

#include <QDate>
#include <Qt>

#include <vector>

namespace addins {

// Columns of the selected-items list.
enum SelectedColumn {
    SelItem = 0,
    SelCategory,
    SelAmount,
    SelStore,
    SelDate,
    SelTime,
    SelColumnCount
};

// Rows of the data range (indexes into it) whose date lies from `start` to `end`, in row order.
std::vector<int> RowsInPeriod(const AddinSession& session, QDate start, QDate end);

// Sorts `rows` by a column: the texts of item, category, store and date; the
// amount by its value (98.5 before 100). The time column is not sorted.
void SortSelected(const AddinSession& session, std::vector<int>& rows, int column,
                  Qt::SortOrder order);

// Sum of the amounts of `rows`.
double SumOfRows(const AddinSession& session, const std::vector<int>& rows);

} // namespace addins
