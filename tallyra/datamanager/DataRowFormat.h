#pragma once
// How one item row reads in the data list and the filtered list.

#include "ItemTable.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace tallyra {

// The calendar parts of a date text as the item table stores it ("2004/3/5").
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    QDate date; // invalid when the parts name no calendar day
};
// Nothing for an empty or unreadable date text.
std::optional<DateParts> dateParts(QStringView dateText);
// The hour of a time text ("9:05"); nothing for an empty or unreadable one.
std::optional<int> timeHour(QStringView timeText);

// "2004/03/05 (金)": month and day with two digits, then the weekday in
// parentheses. A text that is no date stays as it is.
QString formatListDate(QStringView dateText);
// "09:05": hour and minute with two digits.
QString formatListTime(QStringView timeText);

enum DataListColumn { ListStore, ListDate, ListTime, ListItem, ListCategory, ListAmount };
inline constexpr int DataListColumnCount = 6;

// The six cells of row r: store, date, time, item, category, amount.
std::array<QString, DataListColumnCount> FormatDataRow(const ItemTable& table, int row);

// "リストの合計 " + the sum with thousands separators + "円"; a sum of 0
// writes no digits.
QString sumPriceText(double sum);

} // namespace tallyra
