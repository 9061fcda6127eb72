#pragma once

#include "tallyra/parser/ItemTable.h"

#include <QString>
#include <vector>

namespace tallyra {

// What the date and time check can find about a receipt.
enum class DateTimeFault {
    NoDate,    // its date line was not recognised
    NoTime,    // its time line was not recognised
    DateOrder, // dated before the receipt above it
    TimeOrder, // same date as the receipt above it, earlier time
};

struct DateTimeFinding {
    int row = 0; // the receipt's first row
    DateTimeFault fault = DateTimeFault::NoDate;
    QString previous; // the date or time text of the receipt above ("0" for none)
};

// Walks the rows receipt by receipt (told apart by their time text) and
// lists, in row order, what is wrong with each. A date or time that is no
// calendar date or clock time skips only its comparison.
std::vector<DateTimeFinding> FindDateTimeFaults(const ItemTable& table);

// The report of the date and time check: one line for each finding
// ("日付エラー (2000/3/14) 店 2000/3/15 10:10" and the like). Empty when
// nothing was found.
QString CheckDatesAndTimes(const ItemTable& table);

} // namespace tallyra
