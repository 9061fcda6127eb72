#pragma once
// The item table's date and time texts read back into numbers.

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace tallyra {

// The parts of a date text as the table stores it ("2004/3/5").
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    QDate date; // invalid when the parts name no calendar day (the reader lets 2/31 through)
};
// Nothing for an empty or unreadable date text.
std::optional<DateParts> dateParts(QStringView dateText);
// The calendar day of a date text; invalid for an empty text or a day the calendar lacks.
QDate calendarDate(QStringView dateText);
// A day as the table and the receipt text write it: "2003/1/5".
QString dateText(QDate day);
// The hour of a time text ("9:5"); nothing for an empty or unreadable one.
std::optional<int> timeHour(QStringView timeText);
// The hour and minute of a time text; nothing for an empty or unreadable one.
std::optional<std::pair<int, int>> timeParts(QStringView timeText);

} // namespace tallyra
