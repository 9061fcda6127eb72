#pragma once
// Hebdora's picture: a wire room with a coloured floor and, when the weekday
// graph is chosen, one row of seven markers per month with a colour legend.

#include "addins/hebdora/ProjectPoint.h"
#include "addins/hebdora/WeekGraph.h"

#include <QColor>

#include <array>

namespace drawing {
class PictureSurface;
}

namespace hebdora {

namespace SceneColor {
inline const QColor Frame{0, 192, 192};
inline const QColor FloorLit{0, 128, 128};  // seen from above, or level
inline const QColor FloorDark{0, 64, 64};   // seen from below
inline const QColor Outline{255, 255, 192}; // markers and legend squares
inline const QColor Text{255, 255, 255};
inline const QColor Back{0, 0, 0};
} // namespace SceneColor

// Row 0 the month before last, 1 last month, 2 the selected month.
QColor MonthColor(int row, bool bright);

// The room's eight corners: x -1800 ... 1800, y -900 ... 900 (900 the floor),
// z -900 ... 900. Corners 0 ... 3 make the ceiling, 4 ... 7 the floor.
std::array<Point3, 8> Framepointset();

// The marker of weekday d (0 Monday) in row r: its height above the floor,
// 1800 at WeekMax. Before any spending is seen every marker lies on the floor.
double MarkerHeight(const WeekGraph& graph, int weekday, int row);

// Clears the picture and draws the room; the markers and legend too when
// `graph` is given (the weekday graph is the chosen one).
void framedraw(drawing::PictureSurface& surface, const ViewParameters& view,
               const WeekGraph* graph);

// The weekday names and the markers, over what is drawn.
void weekgraphpartsset(drawing::PictureSurface& surface, const ViewParameters& view,
                       const WeekGraph& graph);

// How tall a picture must be for the room and the weekday names under its
// floor (lines of lineHeightTwips) to show whole at this view: the scene
// stands about the picture's centre.
int SceneHeightTwips(const ViewParameters& view, int lineHeightTwips);

// The colour legend of the three months ending with `selected`, top left,
// drawn last so the room never covers it.
void DrawMonthLegend(drawing::PictureSurface& surface, addins::CalendarMonth selected);

} // namespace hebdora
