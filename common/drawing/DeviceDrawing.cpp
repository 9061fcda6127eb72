#include "common/drawing/DeviceDrawing.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {

namespace {

constexpr int kFullCircle = 360 * 16; // Qt angles are sixteenths of a degree

// Counter-clockwise degrees on the screen, 0 at three o'clock. Screen y runs
// down, so it is turned over before the angle is taken.
double screenAngle(double dx, double dy)
{
    return std::atan2(-dy, dx) * 180 / std::numbers::pi;
}

} // namespace

bool sameRadialDirection(int left, int top, int right, int bottom, QPoint a, QPoint b)
{
    // Twice the offsets from the centre keep the comparison in whole numbers,
    // so points on one ray are recognised exactly rather than by rounding.
    const long long x1 = 2LL * a.x() - left - right;
    const long long y1 = 2LL * a.y() - top - bottom;
    const long long x2 = 2LL * b.x() - left - right;
    const long long y2 = 2LL * b.y() - top - bottom;
    return x1 * y2 - y1 * x2 == 0 && x1 * x2 + y1 * y2 > 0;
}

void clockwiseSector(PictureSurface& surface, const QRect& box, QPoint from, QPoint to,
                     double sweep)
{
    if (!(sweep > 0))
        return;
    if (sameRadialDirection(box.left(), box.top(), box.right(), box.bottom(), from, to) &&
        sweep < std::numbers::pi)
        return;
    // Counter-clockwise from `to` back to `from` is the clockwise sweep asked for.
    pie(surface, box.left(), box.top(), box.right(), box.bottom(), to, from);
}

void pie(PictureSurface& surface, int left, int top, int right, int bottom, QPoint firstRadial,
         QPoint secondRadial)
{
    if (!surface.canPaint())
        return;
    const bool sameDirection =
        sameRadialDirection(left, top, right, bottom, firstRadial, secondRadial);
    // Twice the offsets from the centre, as sameRadialDirection takes them.
    const long long x1 = 2LL * firstRadial.x() - left - right;
    const long long y1 = 2LL * firstRadial.y() - top - bottom;
    const long long x2 = 2LL * secondRadial.x() - left - right;
    const long long y2 = 2LL * secondRadial.y() - top - bottom;

    const double start = screenAngle(double(x1), double(y1));
    double span = screenAngle(double(x2), double(y2)) - start;
    while (span <= 0)
        span += 360;
    while (span > 360)
        span -= 360;
    const int startAngle = static_cast<int>(std::lround(start * 16));
    // Directions that differ only a hair still give a sliver, never the whole ellipse.
    const int spanAngle =
        sameDirection ? kFullCircle : std::max(static_cast<int>(std::lround(span * 16)), 1);

    QPainter painter;
    surface.beginPainting(painter);
    surface.preparePainter(painter, surface.foreColor());
    painter.drawPie(QRect(left, top, right - left, bottom - top), startAngle, spanAngle);
}

void polygon(PictureSurface& surface, const QList<QPoint>& points)
{
    if (!surface.canPaint() || points.isEmpty())
        return;
    QPainter painter;
    surface.beginPainting(painter);
    surface.preparePainter(painter, surface.foreColor());
    painter.drawPolygon(points.constData(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

QList<QPoint> collapseColumns(const QList<QPoint>& points)
{
    QList<QPoint> out;
    out.reserve(std::min<qsizetype>(points.size(), 4096));
    for (qsizetype i = 0; i < points.size();) {
        // The run of consecutive points in the pixel column of points[i].
        qsizetype end = i + 1;
        QPoint low = points[i], high = points[i];
        qsizetype lowAt = i, highAt = i;
        while (end < points.size() && points[end].x() == points[i].x()) {
            if (points[end].y() < low.y()) {
                low = points[end];
                lowAt = end;
            }
            if (points[end].y() > high.y()) {
                high = points[end];
                highAt = end;
            }
            ++end;
        }
        if (end - i <= 4) {
            out.append(points.mid(i, end - i));
        } else {
            // Both ends of the column's span, in the order the line met them;
            // a point given twice in a row would be a segment of no length,
            // which the stroker caps differently.
            const auto add = [&out](QPoint p) {
                if (out.isEmpty() || out.last() != p)
                    out.append(p);
            };
            add(points[i]);
            add(lowAt < highAt ? low : high);
            add(lowAt < highAt ? high : low);
            add(points[end - 1]);
        }
        i = end;
    }
    return out;
}

void polyline(PictureSurface& surface, const QList<QPoint>& points)
{
    if (!surface.canPaint() || points.isEmpty())
        return;
    QPainter painter;
    surface.beginPainting(painter);
    surface.preparePainter(painter, surface.foreColor());
    painter.setBrush(Qt::NoBrush);
    // Decades of days drawn a few pixels wide: the stroke would cost memory
    // and time for every point.
    const QList<QPoint> drawn = collapseColumns(points);
    painter.drawPolyline(drawn.constData(), static_cast<int>(drawn.size()));
}

ShapePainter::ShapePainter(PictureSurface& surface)
    : m_active(surface.canPaint()), m_foreColor(surface.foreColor()),
      m_lineWidth(surface.lineWidth())
{
    if (!m_active)
        return;
    surface.beginPainting(m_painter);
    surface.preparePainter(m_painter, m_foreColor);
    m_penColor = m_foreColor;
    m_surfaceBrush = m_painter.brush();
}

void ShapePainter::polygon(const QPoint* points, int count, const QColor& fill, bool outlined)
{
    if (!m_active || count <= 0)
        return;
    usePen(outlined ? m_foreColor : fill);
    if (m_surfaceBrushSet || fill != m_brushColor) {
        m_painter.setBrush(fill);
        m_brushColor = fill;
        m_surfaceBrushSet = false;
    }
    m_painter.drawPolygon(points, count, Qt::OddEvenFill);
}

void ShapePainter::polygon(const QPoint* points, int count)
{
    if (!m_active || count <= 0)
        return;
    usePen(m_foreColor);
    if (!m_surfaceBrushSet) {
        m_painter.setBrush(m_surfaceBrush);
        m_surfaceBrushSet = true;
    }
    m_painter.drawPolygon(points, count, Qt::OddEvenFill);
}

void ShapePainter::line(QPoint from, QPoint to)
{
    if (!m_active)
        return;
    usePen(m_foreColor);
    const QPoint ends[2] = {from, to};
    m_painter.drawPolyline(ends, 2);
}

void ShapePainter::usePen(const QColor& color)
{
    if (color == m_penColor)
        return;
    m_painter.setPen(QPen(color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_penColor = color;
}

} // namespace drawing
