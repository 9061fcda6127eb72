#pragma once
// How one item row reads in the data list and the filtered list.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/parser/ItemTexts.h"

#include <QString>

#include <array>
#include <optional>

namespace tallyra {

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
