#pragma once
// Receipts by hour of the day, for the per-hour graphs.

#include "tallyra/parser/ItemTable.h"

#include <array>
#include <optional>
#include <vector>

namespace tallyra {

// A time no hour of the day holds, and no time at all.
inline constexpr int NoHour = -1;
inline constexpr int NoTimeHour = 24;

// The hour a receipt's total goes to in the per-hour amounts: the number its
// time starts with, 0 without a time; NoHour past 23.
int spendingHourOf(const QString& time);
// The hour band a receipt counts in: NoTimeHour without a time, NoHour for
// a time that is no clock time.
int receiptHourOf(const QString& time);
// The same for every text of a time pool, by id.
std::vector<int> spendingHoursOfPool(const StringPool& times);
std::vector<int> receiptHoursOfPool(const StringPool& times);

using HourSums = std::array<double, 24>;
using HourCounts = std::array<int, 24>;

// Each receipt's total added to the hour its time starts with ("9:30" gives
// 9); a receipt without a time counts at hour 0. Nothing when a time's hour
// is past 23, which no hour of the day holds.
std::optional<HourSums> hourSums(const ItemTable& table);

// How many receipts started in each hour band, h:00 up to (h + 1):00, the
// last band taking the whole of 23:59; receipts without a time are not
// counted. Nothing when a time is no clock time (24:30, 9:75).
std::optional<HourCounts> hourCounts(const ItemTable& table);

} // namespace tallyra
