#pragma once

#include "ItemTable.h"

#include <QString>

namespace tallyra {

// The report of the date and time check: receipts whose date or time line
// was not recognised, and receipts typed out of order, one line each
// ("日付エラー (2000/3/14) 店 2000/3/15 10:10" and the like). Empty when
// nothing was found. Receipts are told apart by their time text; a date or
// time that is no calendar date or clock time skips only its comparison.
QString CheckDatesAndTimes(const ItemTable& table);

} // namespace tallyra
