#pragma once
// The averaging window's drawing: the amount range, the amount and date
// labels on the white frame `graphdsp`, and the curves and "全平均" texts on
// the plot `graphdsp2` inside it.

#include "addins/average/DayTable.h"

#include "common/drawing/PictureSurface.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace addins {

// The series colours: the back colours of their check boxes.
inline const QColor OverallColor{0, 192, 0};
inline const QColor LivingCostColor{0, 255, 255};

// The colour of a series' "全平均" text on the plot's `ground`: the
// series' colour, or a darker shade of it where that is too light to read
// (the cyan and green of the curves on a light grey plot).
QColor AverageTextColor(const QColor& series, const QColor& ground);

// One amount label stands for this much.
inline constexpr double AmountUnit = 10000;

// The amount range offered at start for a largest daily total: that total,
// at least 10000, in units of 10000 rounded to the nearest whole unit (halves
// to the even neighbour), plus one unit: 23456 -> 30000, 25000 -> 30000,
// 35000 -> 50000, 9000 -> 20000.
double StartAmountRange(double largestDay);
// The largest daily total, from the rows: no table of every day of the
// period is needed, which for a period running to a far year would be
// millions of days.
double LargestDayTotal(const DataTable& table);
// How maxvaltext shows a range: " 30000".
QString AmountRangeText(double range);

// The largest amount range taken: from 10^10 on maxvaltext has no room for
// the whole number, and a household's days never come near it.
inline constexpr double MaxAmountRange = 9'999'990'000;
// Whether a typed range is refused for being above MaxAmountRange.
bool AmountRangeTooLarge(QStringView typed);

// The amount range typed into maxvaltext, as both the labels and the curves
// use it: truncated to a multiple of 10000, at least 10000, at most MaxAmountRange.
UsedNumber ReadAmountRange(QStringView typed);

// Units of 10000 between two amount labels for a range of `units` units:
// every unit while the labels fit the height one above another, otherwise
// the smallest of 1, 2, 5, 10, 20, 50 ... that keeps them apart, and never
// more than MaxAmountLabels labels.
inline constexpr int MaxAmountLabels = 100;
double AmountLabelStep(double units, int heightTwips, int lineHeightTwips);

// What one press of "表示" draws.
struct AverageDrawing {
    DateRange range;      // the plotted days
    double fullScale = 0; // the amount at the plot's top (from ReadAmountRange)
    bool showOverall = true;
    bool showLivingCost = true;
    std::optional<RangeAverages> averages; // "全平均": its two texts
};

// The middle date label: the day halfway through the range, with the time
// "12:00:00" when the halfway point falls between two days.
QString MiddleDateText(const DateRange& range);

// Clears both pictures and draws the plotted values of `table` for `drawing`.
// `frame` holds the plot at (plotLeftTwips, 0), the plot being `plot`'s size.
void DrawAverageGraph(const DayTable& table, const AverageDrawing& drawing,
                      drawing::PictureSurface& frame, drawing::PictureSurface& plot,
                      int plotLeftTwips);

} // namespace addins
