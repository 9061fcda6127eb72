#pragma once

class QComboBox;

namespace addins {

class DataTable;

// Fills a month list with the months of the table (MonthComboItems). The
// month shown stays where it is still there, else the last is shown; the
// list tells no change meanwhile.
void FillMonthCombo(QComboBox& combo, const DataTable& table);

} // namespace addins
