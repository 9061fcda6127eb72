#pragma once
// The add-ins' share pies: a disc whose dark wedge, clockwise from twelve
// o'clock, is the filtered part F of a total T, the rest light. Drawn in
// device pixels with a black pen 3 pixels wide and a solid fill.

#include "common/drawing/PictureSurface.h"

#include <QColor>
#include <QPoint>
#include <QRect>

namespace addins::graphs {

// The pies' own π, so the angles come out as the add-ins have always drawn them.
constexpr double PiePi = 3.1415;

// One cell of a pie grid of two columns and `rows` rows over a drawing of
// width x height twips (the weekday, price-band and day-share pies).
struct PieCell {
    int left = 0; // pixels
    int top = 0;
    int side = 0;
    QRect pieBox;        // the cell shrunk by 20 pixels on each side
    QPoint twelveOClock; // the start radial point: the column's middle, the cell's top
};

// The start radial point of a pie in `box`: straight above the box's middle,
// where PointAt's angles start. A point a pixel beside it would turn a share
// of a hair into a dark disc.
QPoint TwelveOClock(const QRect& box);

// Cell k (0 ... 2·rows − 1): column 0 for k < rows, column 1 after.
PieCell GridCell(int widthTwips, int heightTwips, int rows, int k);

// Step 1: the whole disc in `fill`.
void DrawDisc(drawing::PictureSurface& surface, const QRect& box, const QColor& fill);

// Steps 2 to 4: the part of the disc that is not F, in `light`. F = 0 (and
// T = 0, which has no share) turns the whole disc light; F = T leaves a light
// sliver 3 pixels wide at twelve o'clock, so a full pie still reads as a pie.
// A share so near the whole that its end lands on twelve o'clock reads as
// full, one so near nothing reads as nothing; shares beyond 0 ... 1 (negative
// amounts) are drawn as the nearer end.
void DrawLightPart(drawing::PictureSurface& surface, const QRect& box, QPoint twelveOClock,
                   double total, double filtered, const QColor& light);

// F ÷ T as "25%"; "0%" when T is 0.
QString ShareText(double total, double filtered);

// The point on the circle of `box` at `angle` radians clockwise from twelve o'clock.
QPoint PointAt(const QRect& box, double angle);

} // namespace addins::graphs
