#pragma once
// Quartan's five charts, drawn on the chart picture at its current size, and
// the texts of its explanation panel. Each drawing clears the picture first;
// the window's background colour is the surface's back colour, which also
// wipes what a short bar leaves left of the axis.

#include "addins/quartan/QuartanView.h"
#include "addins/quartan/QuartanViews.h"

#include "common/drawing/PictureSurface.h"

#include <QRect>
#include <QStringList>

#include <vector>

namespace quartan {

// View 1: three horizontal bars with rounded caps and shadows.
void DrawMonthComparison(const MonthTotals& totals, drawing::PictureSurface& surface);
// View 2: a polyline per month over the days 1 ... 31.
void DrawDailyTrend(const DayTotals& totals, drawing::PictureSurface& surface);
// View 3: three bars stacked by category, with connectors and a legend;
// `names` are the categories' names in the order of totals.categories.
void DrawCategoryShare(const CategoryTotals& totals, const QStringList& names,
                       drawing::PictureSurface& surface);
// View 4: seven cylinders with their share of the spending.
void DrawWeekdayShare(const WeekdayTotals& totals, drawing::PictureSurface& surface);
// View 5: seven bars of one cell per receipt.
void DrawReceiptCounts(const WeekdayReceipts& totals, drawing::PictureSurface& surface);

// Gathers the view's table over the window ending with `selected` and draws
// it; false, with the picture left cleared, when no row lies on or before
// the selected month.
bool DrawView(View view, const DataTable& table, CalendarMonth selected,
              drawing::PictureSurface& surface);

// A weekday's share in view 4: "0%" for no spending, otherwise one decimal
// and the point always ("12.3%", "50.%", ".3%"); empty when the shares are
// undefined because the seven sums come to 0.
QString PercentText(double sum, double total);

// Where view 3's legend entries go, in the order they are printed. The list
// starts at `designedTop` below the top and `designedLeft` from the left; an
// entry that would pass the bottom starts a further column to the right.
// Before that the list is moved up (not above `highestTop`) and left (not
// left of `leftmost`, nor over the end of the base line when it reaches
// down to it) as far as it needs to stay inside the picture.
struct LegendSpace {
    int width = 0; // the picture
    int height = 0;
    int designedLeft = 0;
    int designedTop = 0;
    int leftmost = 0;
    int highestTop = 0;
    int lineHeight = 0;
    int columnGap = 0;
    int baseY = 0;   // the base line, which runs from the left ...
    int baseEnd = 0; // ... to here
};
std::vector<QPoint> LegendPlaces(const LegendSpace& space, const std::vector<int>& entryWidths);
// The widest an entry of `entries` may be for all columns to fit right of `leftmost`.
int LegendEntryWidthLimit(const LegendSpace& space, int entries);

// Where the value texts over the weekdays go: each at its designed box (one
// line high), unless it would come within `gap` of a text placed before it;
// then it is lifted above that one. Gives the texts' tops.
std::vector<int> SeparatedLabelTops(const std::vector<QRect>& designed, int gap);

// The explanation panel: " 解説", a blank line, and the view's lines with a
// blank line between each two. In the surface's font.
void PrintExplanation(View view, drawing::PictureSurface& surface);
// The software information: two bold lines at (1200, 1200).
void PrintInformation(drawing::PictureSurface& surface);

} // namespace quartan
