#pragma once
// Drawing in device pixels of a surface's whole drawing (origin top-left, y
// down; a viewport shifts them into its image like every other call),
// outlined in the surface's fore colour and line width and filled with its
// fill colour when its fill style is solid. The charts use these where twips
// are too coarse.

#include "common/drawing/PictureSurface.h"

#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace drawing {

// The sector of the ellipse inscribed in the box from (left, top), right - left
// by bottom - top pixels, running counter-clockwise on the screen from the ray
// through firstRadial to the ray through secondRadial. Both rays start at the
// box centre; the points only give directions and need not lie on the ellipse.
// Two points in the same direction give the whole ellipse, so a clockwise
// wedge from twelve o'clock is pie(..., wedgeEnd, twelveOClock) and stays
// right at 0 % and 100 %.
void pie(PictureSurface& surface, int left, int top, int right, int bottom, QPoint firstRadial,
         QPoint secondRadial);

// Fills the sector of the ellipse in `box` (device pixels, right and bottom
// as the box edges) that runs clockwise from the ray through `from` to the ray
// through `to`, in the surface's fill colour; `sweep` is its angle in radians.
// Pixel-rounded end points of a very thin sector can land on the start ray,
// which pie() would take for the whole ellipse: a sector of less than half a
// turn on one ray is left out instead, and none is drawn for a sweep of 0 or less.
void clockwiseSector(PictureSurface& surface, const QRect& box, QPoint from, QPoint to,
                     double sweep);

// Whether two radial points of pie() give the same direction from the centre
// of its box, the case in which it fills the whole ellipse. Exact: the
// comparison stays in whole numbers.
bool sameRadialDirection(int left, int top, int right, int bottom, QPoint a, QPoint b);

// Closed through the last point back to the first; holes follow the even-odd rule.
void polygon(PictureSurface& surface, const QList<QPoint>& points);

// Open: the last point is not joined to the first, and nothing is filled.
void polyline(PictureSurface& surface, const QList<QPoint>& points);

// The same line with every run of more than four consecutive points in one
// pixel column cut to four: where it enters the column, its two ends there,
// and where it leaves. The pixels a line covers stay the same.
QList<QPoint> collapseColumns(const QList<QPoint>& points);

// Many polygons and lines on one surface through one painter, for scenes of
// tens of thousands of shapes where opening a painter for each would cost
// more than the drawing. Each call draws what polygon() and a two-point
// polyline() would with the surface's settings at the painter's start.
class ShapePainter {
public:
    explicit ShapePainter(PictureSurface& surface);
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    // Filled with `fill`; outlined in the fore colour, or with `outlined`
    // false in `fill` itself, which covers the same pixels without a frame.
    void polygon(const QPoint* points, int count, const QColor& fill, bool outlined = true);
    // Filled as the surface fills (its fill colour, or nothing), outlined in the fore colour.
    void polygon(const QPoint* points, int count);
    void line(QPoint from, QPoint to);

private:
    void usePen(const QColor& color);

    bool m_active = false;
    QColor m_foreColor;
    QColor m_penColor;
    QColor m_brushColor;
    QBrush m_surfaceBrush;
    bool m_surfaceBrushSet = true;
    int m_lineWidth = 1;
    QPainter m_painter;
};

} // namespace drawing
