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

// A grey disc, then the slices clockwise from twelve o'clock as shares of
// `total`, each a face with a shadow 2 pixels right and below, then the slice
// numbers 1, 2, ... outside the sectors. Drawn for the surface's width, around
// (width / 2, 5100) twips. Slices of 0 or less take no room; when the values
// fall short of the total the pie stays open, the rest showing grey.
void PieChart(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices, double total);

} // namespace tallyra
