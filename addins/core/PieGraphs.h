#pragma once
// The add-ins' share pies: the filtered part of the grand total, of each
// weekday, store, category and item price band, as dark wedges clockwise from
// twelve o'clock on light discs.

#include "addins/core/GraphDraws.h"

#include <QColor>

namespace addins {

// The grand total's pie; every other pie is green.
inline const QColor kTotalPieDark(0, 90, 180);
inline const QColor kTotalPieLight(0, 180, 255);
inline const QColor kSharePieDark(0, 80, 20);
inline const QColor kSharePieLight(0, 240, 80);

// Each clears `surface` and draws the whole picture, like the bar graphs; an
// empty range draws nothing.

// One pie in a square picture of the smaller side of GraphBase, centred along
// the longer one (the frame's dspOffset); wider to the right only when the
// share's label needs it.
GraphFrame DrawTotalPie(const AddinSession& s, const GraphView& view,
                        drawing::PictureSurface& surface);
// Two columns of cells over GraphBase, the legend in the first cell: the
// weekdays Sunday first in four rows, the price bands in three.
GraphFrame DrawWeekdayPies(const AddinSession& s, const GraphView& view,
                           drawing::PictureSurface& surface);
GraphFrame DrawPriceBandPies(const AddinSession& s, const GraphView& view,
                             drawing::PictureSurface& surface);
// One row of cells, two thirds of GraphBase's height each, in the order of
// the table, scrolled like the bar graphs. A name too long for its cell
// widens the cell, so no label reaches the next one.
GraphFrame DrawStorePies(const AddinSession& s, const GraphView& view,
                         drawing::PictureSurface& surface);
GraphFrame DrawCategoryPies(const AddinSession& s, const GraphView& view,
                            drawing::PictureSurface& surface);

} // namespace addins
