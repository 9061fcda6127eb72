#pragma once
// The daily series behind the averaging window (Cyclora and Vivanda): the
// category list, one row per calendar day, and the averaging that turns the
// daily totals into the plotted values. Plain inputs, no window.

#include "addins/common/ReceiptData.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace addins {

struct CategoryTotal {
    QString name;
    double total = 0;
};

// Every distinct category text with its amount total, largest first; equal
// totals keep the order in which the categories first appear.
std::vector<CategoryTotal> BuildCategoryList(const DataTable& table);
// What Bunruicheck lists: the non-empty names, in the list's order.
QStringList LivingCostItems(const std::vector<CategoryTotal>& list);

// One series per day from the first row's date to the last row's, days
// without rows included. BuildDayTable fills the series with each day's
// totals and ApplyAveraging turns them into the plotted values in place: a
// period running to a far year holds millions of days. Kept after a drawing:
// the 3-D month view draws `overall`.
class DayTable {
public:
    int dayCount() const { return static_cast<int>(overall.size()); }
    QDate date(int d) const { return firstDate.addDays(d); }
    QDate lastDate() const { return firstDate.addDays(dayCount() - 1); }
    // The day's date as the window writes dates.
    QString dateText(int d) const;
    // The day of `date`, or -1 outside the table.
    int indexOf(QDate date) const;
    // The living-cost value of day `d`: 0 where that series is not held.
    double livingAt(int d) const { return living.empty() ? 0 : living[std::size_t(d)]; }

    QDate firstDate;
    std::vector<double> overall; // all amounts of the day
    // The amounts of the living-cost categories; empty while no row is in
    // one (a series of zeros, not held).
    std::vector<double> living;
};

// How dates are written in the window's boxes and labels: the form of
// receipt.dat ("2000/1/30").
QString DateText(QDate date);

// The daily totals of all rows and of the rows whose category is one of
// `livingCostCategories`.
DayTable BuildDayTable(const DataTable& table, const QStringList& livingCostCategories);

// The items of Averagecycle, in order.
enum class AverageType { None, All, Days3, Days5, Days7, Days9, Days15, Days31, Days51, Days101 };
QStringList AverageTypeItems();
// The window of a moving average in days; 0 for "なし" and "全平均".
int AverageWidth(AverageType type);

// The smoothing of the moving averages: `passes` times, every day hands its
// totals divided by `width` (truncated towards zero) to itself and to the
// days up to (width - 1) / 2 either side, as far as the table reaches; the
// result is what the next pass smooths, and the plotted values.
void SmoothDays(DayTable& table, int width, int passes);

struct DateRange {
    QDate start;
    QDate end;
    int dayCount() const { return static_cast<int>(start.daysTo(end)) + 1; }
};

struct RangeAverages {
    double overall = 0;
    double livingCost = 0;
};

// "全平均": the averages over the days of `range`, truncated towards zero,
// given to every day. None when the range holds no day.
std::optional<RangeAverages> AverageOverRange(DayTable& table, const DateRange& range);

// Turns the totals into the plotted values for the chosen type: the totals
// as they are, their average over `range`, or `repeat` + 1 smoothing passes. The "全平均"
// averages come back; nothing comes back for it when the range has no day.
std::optional<RangeAverages> ApplyAveraging(DayTable& table, AverageType type, int repeat,
                                            const DateRange& range);

// What the boxes read, and what a press of "表示" actually used.
struct UsedNumber {
    double value = 0;
    bool changed = false; // the box is to show `value` instead of what was typed
};

// Largest repeat count taken: more passes change nothing one can see and
// would only keep the window busy.
inline constexpr int MaxRepeat = 1000;
// The repeat count typed: whole passes from 0 up to MaxRepeat.
UsedNumber ReadRepeatCount(QStringView typed);

// The date boxes: both dates readable, the start not after the end, and the
// range cut to the days the table holds. None when the range is unusable.
std::optional<DateRange> ReadDateRange(QStringView start, QStringView end, QDate first, QDate last);

} // namespace addins
