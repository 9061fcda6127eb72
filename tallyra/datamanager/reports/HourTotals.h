#pragma once
// Receipts by hour of the day, for the per-hour graphs.

#include "tallyra/parser/ItemTable.h"

#include <array>
#include <optional>

namespace tallyra {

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
