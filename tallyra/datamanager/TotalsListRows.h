#pragma once
// The rows of the totals page: the twelve reports, then the add-ins.

#include <QStringList>

namespace tallyra {

// Rows 0 ... 13: the report names, rows 2 and 12 empty.
QStringList reportRows();

inline constexpr int FirstAddinRow = 16;

// The report rows, an empty row, the add-in header and one row per add-in,
// or "(なし)" when there is none.
QStringList totalsListRows(const QStringList& addins);

// Whether row `row` of the list is a report that can be opened.
bool isReportRow(int row);

} // namespace tallyra
