#include "addins/core/SharePie.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/text/NumberFormat.h"
#include "common/text/Twips.h"

#include <algorithm>
#include <cmath>

namespace addins::graphs {
namespace {

void preparePen(drawing::PictureSurface& surface, const QColor& fill)
{
    surface.setForeColor(Qt::black);
    surface.setLineWidth(3);
    surface.setFillStyle(drawing::FillStyle::Solid);
    surface.setFillColor(fill);
}

} // namespace

PieCell GridCell(int widthTwips, int heightTwips, int rows, int k)
{
    const int column = k < rows ? 0 : 1;
    const int row = k < rows ? k : k - rows;
    const double w = widthTwips;
    const double h = heightTwips;
    const double side = std::min(w / 2, h / rows);
    PieCell c;
    const double left = (w / 2 - side) / 2 + column * w / 2;
    const double top = (h / rows - side) / 2 + row * h / rows;
    c.left = static_cast<int>(left / text::TwipsPerPixel);
    c.top = static_cast<int>(top / text::TwipsPerPixel);
    c.side = static_cast<int>(side / text::TwipsPerPixel);
    c.pieBox =
        QRect(QPoint(c.left + 20, c.top + 20), QPoint(c.left + c.side - 20, c.top + c.side - 20));
    // The column's middle, (W/4 + column·W/2), as the pie box has it: worked
    // out from the twips on its own it can fall a pixel beside the box's middle.
    c.twelveOClock = TwelveOClock(c.pieBox);
    c.twelveOClock.setY(c.top);
    return c;
}

QPoint TwelveOClock(const QRect& box)
{
    return QPoint((box.left() + box.right()) / 2, box.top());
}

QPoint PointAt(const QRect& box, double angle)
{
    const double cx = (box.left() + box.right()) / 2.0;
    const double cy = (box.top() + box.bottom()) / 2.0;
    const double r = (box.right() - box.left()) / 2.0;
    return QPoint(static_cast<int>(std::lround(cx + r * std::sin(angle))),
                  static_cast<int>(std::lround(cy - r * std::cos(angle))));
}

void DrawDisc(drawing::PictureSurface& surface, const QRect& box, const QColor& fill)
{
    preparePen(surface, fill);
    const QPoint twelve = TwelveOClock(box);
    drawing::pie(surface, box.left(), box.top(), box.right(), box.bottom(), twelve, twelve);
}

void DrawLightPart(drawing::PictureSurface& surface, const QRect& box, QPoint twelveOClock,
                   double total, double filtered, const QColor& light)
{
    preparePen(surface, light);
    QPoint start = twelveOClock;
    QPoint end = twelveOClock;
    const double share = total != 0 ? std::clamp(filtered / total, 0.0, 1.0) : 0.0;
    if (share > 0) {
        end = PointAt(box, 2 * PiePi * share);
        // Rounded to a pixel, the end of a wedge of nearly the whole lands on
        // twelve o'clock, where Pie would take it for the whole disc light.
        const bool endOnStart = drawing::sameRadialDirection(box.left(), box.top(), box.right(),
                                                             box.bottom(), start, end);
        if (share == 1 || (endOnStart && share > 0.5))
            start.rx() += 3;
    }
    // Counter-clockwise from twelve o'clock round to the end of the dark wedge.
    drawing::pie(surface, box.left(), box.top(), box.right(), box.bottom(), start, end);
}

QString ShareText(double total, double filtered)
{
    return text::formatNumber(total != 0 ? filtered / total : 0, u"0%");
}

} // namespace addins::graphs
