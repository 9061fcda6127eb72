#pragma once
// How the add-ins' lists show a row's date, time and amount.

#include "addins/common/ReceiptData.h"

#include <QString>

namespace addins {

// "2000/01/01 (土)": four-digit year, two-digit month and day, the weekday mark.
QString ListDateText(const ReceiptRow& row);
// "09:05"; a time that is no clock time is shown as written.
QString ListTimeText(const DataTable& table, const ReceiptRow& row);
// The amount as a plain number: "105", "98.5".
QString ListAmountText(const ReceiptRow& row);
// Status panel 1: "リストの合計 12,345円"; "リストの合計 円" for 0.
QString ListTotalText(double total);

} // namespace addins
