#pragma once
// The data list filter: which rows meet every chosen condition.

#include "tallyra/parser/ItemTable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallyra {

// The conditions ticked on the filter panel, with their values; an empty
// optional is a condition not in use.
struct FilterConditions {
    std::optional<QString> store;     // exactly this store name
    std::optional<QString> month;     // a month item, "2004年03月"
    std::optional<QString> date;      // "2004/3/5", the form the item table stores
    std::optional<int> weekday;       // 0 Sunday ... 6 Saturday
    std::optional<int> bandStart;     // time band: start and end hour, 0 ... 23;
    std::optional<int> bandEnd;       //   both or neither
    std::optional<QString> category;  // a category, or "(未分類)" for rows without one
    std::optional<double> amountFrom; // an amount range, either way round;
    std::optional<double> amountTo;   //   both or neither
};

// The category item that stands for rows without a category.
inline constexpr char16_t UncategorisedItem[] = u"(未分類)";

// Whether `hour` belongs to the band from `start` to `end`. A band whose end
// lies before its start wraps past midnight and leaves the start hour out.
bool hourInBand(int hour, int start, int end);

// The rows of `table` that meet every condition, in table order. A row whose
// date or time is empty or no date or time is removed by the month, weekday
// and time band conditions.
std::vector<int> FilterRows(const ItemTable& table, const FilterConditions& conditions);

// The months from the first row's to the last row's, "2004年03月". A text not
// in date order lists from the earlier of the two to the later.
QStringList monthItems(const ItemTable& table);

// The day a typed date names, read the way date lines are: "2004/3/5",
// "2004/03/05 (金)", "2004年3月5日". Nothing when its year, month or day is
// missing or 0. Read on its own, never with a date an earlier reading left.
struct WantedDate {
    double year = 0, month = 0, day = 0;
    // The form the item table stores: "2004/3/5".
    QString tableText() const;
};
std::optional<WantedDate> readWantedDate(QStringView text);

// The amount typed into an amount box: its leading number, as amounts are read.
double readFilterAmount(QStringView text);

// The first row's date, `separator` and the last row's date: the period
// caption of the totals page. Empty for an empty table.
QString periodText(const ItemTable& table, QStringView separator);

} // namespace tallyra
