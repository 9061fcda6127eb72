#pragma once
// Cyclora's 3-D month view: the plotted daily series as one ribbon per
// calendar month, days along x, the value as height, months one behind the
// other in depth, inside grey wire boxes labelled with their month.

#include "addins/average/DayTable.h"
#include "addins/threed/ThreeDView.h"

#include <QDate>

#include <array>
#include <vector>

namespace drawing {
class PictureSurface;
}

namespace cyclora {

// How far apart the months stand in depth, and how deep a ribbon is.
inline constexpr double MonthDepth = 200;
inline constexpr double RibbonDepth = 100;
// How far apart the days of a month stand, and the boxes' width.
inline constexpr double DayWidth = 50;
inline constexpr double BoxWidth = 1550;

// The scene built from the days, before rotation.
struct MonthScene {
    // A(d) per day; B(d) stands RibbonDepth behind it.
    std::vector<threed::Point3> front;
    // Whether day d is the first of a new month of the period (never day 0).
    std::vector<bool> monthStarts;
    // The first day of every month of the period, in order.
    std::vector<QDate> months;
    // The day index each of those months starts at in the period.
    std::vector<int> monthFirstDay;
    // The boxes' height: the largest plotted value / 5.
    double top = 0;
    // The lowest point of any ribbon: the smallest plotted value / 5, or 0.
    double bottom = 0;
    // The number of month changes in the period.
    int monthChanges() const { return months.empty() ? 0 : static_cast<int>(months.size()) - 1; }
};

MonthScene BuildMonthScene(const addins::DayTable& days);
// The scene without its per-day points: the months, where each starts, and
// the heights. What a drawing needs before it knows which months show.
MonthScene IndexMonths(const addins::DayTable& days);
// The day after the last of month k.
int MonthEnd(const MonthScene& scene, int k, int dayCount);
// A(d) of day d, which falls in month k.
threed::Point3 RibbonPoint(const MonthScene& scene, const addins::DayTable& days, int k, int d);

// Corners c1 ... c8 (index 0 ... 7) of a box between depths z0 and z1.
using BoxCorners = std::array<threed::Point3, 8>;
BoxCorners MonthBox(double z0, double z1, double top);
// A box's twelve edges as corner indexes, in drawing order.
extern const int MonthBoxEdges[12][2];

// Clears the picture and draws the ribbons (filled in the surface's fill
// colour, outlined in black), the overall box, the month boxes and their
// labels. Whatever lies behind the eye is cut off at the near plane. Months
// wholly off the picture are skipped, and of the far months that shrink to
// one pixel each pixel is drawn once, so a period of thousands of years
// costs no more than what can be seen. A label that would run into one
// drawn before it is left out; one cut by the picture's edge is moved inside.
void DrawMonthScene(drawing::PictureSurface& surface, const addins::DayTable& days,
                    const threed::ViewParameters& view);

} // namespace cyclora
