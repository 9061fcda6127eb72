/*
 * Refills a month list from MonthComboItems with its signals blocked, then shows the month shown
 * before if it is still listed, else the last one.
 */
#include "addins/threemonths/MonthCombo.h"

#include "addins/threemonths/MonthWindow.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace addins {

void FillMonthCombo(QComboBox& combo, const DataTable& table)
{
    const QString shown = combo.currentText();
    const QSignalBlocker quiet(&combo);
    combo.clear();
    for (const QString& item : MonthComboItems(table))
        combo.addItem(item);
    // An empty list makes count() − 1 equal −1, so nothing is shown.
    const int same = shown.isEmpty() ? -1 : combo.findText(shown);
    combo.setCurrentIndex(same >= 0 ? same : combo.count() - 1);
}

} // namespace addins
