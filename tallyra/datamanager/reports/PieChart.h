#pragma once
// The shadowed pies of the share reports and the category-rate pie.

#include "PictureSurface.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

namespace tallyra {

struct PieSlice {
    double value = 0;
    QColor shadow;
    QColor face;
};

// The layout origin of a share pie under a list whose last line ends at
// `listBottom` (twips): 4500, or lower, so that the numbers around the pie
// stay at least one line clear of the list however long it is.
int PieOriginBelow(int listBottom, int lineHeight);

// The foot of the lowest number around a pie drawn at `origin`: how tall the
// drawing must be to hold it.
int PieBottom(int origin, int lineHeight);

// A grey disc, then the slices clockwise from twelve o'clock as shares of
// `total`, each a face with a shadow 2 pixels right and below, then the slice
// numbers 1, 2, ... outside the sectors. Drawn for the surface's width, around
// (width / 2, origin + 600) twips. Slices of 0 or less take no room; when the
// values fall short of the total the pie stays open, the rest showing grey.
// A number that would run into one placed before it is left out: with many
// thin sectors the numbers would pile up, and the list above the pie gives
// every share anyway.
void PieChart(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices, double total,
              int origin);

} // namespace tallyra
