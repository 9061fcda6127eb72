/*
 * Maps each receipt's time text to an hour by two different rules, then totals amounts or counts
 * receipts per hour. The hour is worked out once for each distinct text in the time pool, and each
 * receipt reads its hour through the time id of its first row. A receipt runs from its start row
 * up to the next receipt start, or to the table's end. Both totals give up and return nothing at
 * the first receipt whose hour is NoHour.
 */
#include "tallyra/datamanager/reports/HourTotals.h"

#include "common/text/TextRules.h"
#include "tallyra/datamanager/reports/ReportRules.h"

#include <QTime>

#include <vector>

namespace tallyra {
namespace {

// The hour of each time text, worked out once per distinct text.
template <typename HourOf> std::vector<int> hoursOfPool(const StringPool& times, HourOf hourOf)
{
    std::vector<int> hours(static_cast<std::size_t>(times.size()));
    for (int id = 0; id < times.size(); ++id)
        hours[static_cast<std::size_t>(id)] = hourOf(times.text(id));
    return hours;
}

} // namespace

int spendingHourOf(const QString& time)
{
    // "The first two characters": "9:" reads as 9, an empty time as 0.
    const double h = text::readNumber(QStringView(time).left(2));
    // Values outside 0 to 23, such as 30 from "30:00" or a negative number, become NoHour; a value
    // in range is cut to an int.
    return h >= 0 && h < 24 ? static_cast<int>(h) : NoHour;
}

int receiptHourOf(const QString& time)
{
    if (time.isEmpty())
        return NoTimeHour;
    const auto parts = timeParts(time);
    // timeParts gives the hour and minute; QTime rejects pairs out of range, such as 24:30 or
    // 9:75, and the invalid clock then gives NoHour.
    const QTime clock = parts ? QTime(parts->first, parts->second) : QTime();
    return clock.isValid() ? clock.hour() : NoHour;
}

std::vector<int> spendingHoursOfPool(const StringPool& times)
{
    return hoursOfPool(times, spendingHourOf);
}

std::vector<int> receiptHoursOfPool(const StringPool& times)
{
    return hoursOfPool(times, receiptHourOf);
}

std::optional<HourSums> hourSums(const ItemTable& table)
{
    const std::vector<int> hourOf = spendingHoursOfPool(table.times);
    HourSums sums{};
    const std::vector<int> starts = receiptStarts(table);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int first = starts[i];
        const int end = i + 1 < starts.size() ? starts[i + 1] : table.rowCount();
        // Only the receipt's first row decides its hour; the times of the other rows are never
        // read.
        const int hour = hourOf[static_cast<std::size_t>(table.at(first).time)];
        if (hour == NoHour)
            return std::nullopt;
        double sum = 0;
        for (int r = first; r < end; ++r)
            sum += table.amount(r);
        // Every row amount of the receipt, from its first row up to the next start, is added to
        // that one hour.
        sums[static_cast<std::size_t>(hour)] += sum;
    }
    return sums;
}

std::optional<HourCounts> hourCounts(const ItemTable& table)
{
    const std::vector<int> hourOf = receiptHoursOfPool(table.times);
    HourCounts counts{};
    for (const int first : receiptStarts(table)) {
        const int hour = hourOf[static_cast<std::size_t>(table.at(first).time)];
        if (hour == NoHour)
            return std::nullopt;
        // A receipt without a time is skipped without failing: NoTimeHour is 24, which lies
        // outside the 24-slot array.
        if (hour != NoTimeHour)
            ++counts[static_cast<std::size_t>(hour)];
    }
    return counts;
}

} // namespace tallyra
