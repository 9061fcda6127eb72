#pragma once
// The shadowed pies of the share reports and the category-rate pie.

#include "common/drawing/PictureSurface.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

namespace tallyra {

// The radius of a pie's face, twips.
inline constexpr int PieRadius = 1000;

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

// A sector number as it stands around a pie.
struct SectorNumber {
    int number = 0;
    // Twips: the number's sign place and digits, a line high, printed from
    // its top-left.
    QRect box;
};

// Where the numbers 1, 2, ... of the sectors of `values` (shares of `total`,
// clockwise from twelve o'clock) stand around a pie centred on `centre`
// (twips): number k in the middle of sector k - 1, turned back a little, just
// past the rim; on the right half its digits start there, on the left half
// they end there, mirrored, so both halves keep the same gap to the rim. In
// order, so the larger sectors of a ranked list keep theirs, a number whose
// box would meet one already placed is left out. `textWidth` measures a text
// in the numbers' font, in twips.
std::vector<SectorNumber> PlaceSectorNumbers(const std::vector<double>& values, double total,
                                             QPoint centre, int lineHeight,
                                             const std::function<int(const QString&)>& textWidth);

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
