#include "ProjectPoint.h"

#include "Twips.h"
#include "TextRules.h"

#include <cmath>

namespace hebdora {

namespace {

// Offsets beyond this are far off any picture; they come only from a point
// almost at the eye's depth and are treated like one at it, which also keeps
// them inside an int.
constexpr double FarthestTwips = 1e9;

} // namespace

ScenePoint ProjectPoint(const ViewParameters& view, Point3 p)
{
    const double cz = std::cos(view.angleZ), sz = std::sin(view.angleZ);
    const double cy = std::cos(view.angleY), sy = std::sin(view.angleY);
    const double cx = std::cos(view.angleX), sx = std::sin(view.angleX);

    const double x1 = p.x * cz + p.y * sz;
    const double y1 = -p.x * sz + p.y * cz;
    const double z1 = p.z;

    const double x2 = x1 * cy + z1 * sy;
    const double y2 = y1;
    const double z2 = -x1 * sy + z1 * cy;

    const double x3 = x2;
    const double y3 = y2 * cx + z2 * sx;
    const double z3 = -y2 * sx + z2 * cx;

    const double xs = text::roundHalfEven(text::roundHalfEven(x3) * view.Zoom);
    const double ys = text::roundHalfEven(text::roundHalfEven(y3) * view.Zoom);
    const double zs = text::roundHalfEven(text::roundHalfEven(z3) * view.Zoom);

    ScenePoint out;
    out.depth = static_cast<int>(zs);
    const double d = view.ViewDistance;
    if (d - zs == 0) {
        out.shown = false;
        return out;
    }
    // The step is repeated on its own result rather than raised to the eighth
    // power, so the roundings come out as they always have.
    double X = xs;
    double Y = ys;
    for (int i = 0; i < 8; ++i) {
        X = (X * d - 10 * zs) / (d - zs);
        Y = (Y * d - 10 * zs) / (d - zs);
    }
    X = text::roundHalfEven(X);
    Y = text::roundHalfEven(Y);
    if (!(std::abs(X) < FarthestTwips && std::abs(Y) < FarthestTwips)) {
        out.shown = false;
        return out;
    }
    out.X = static_cast<int>(X);
    out.Y = static_cast<int>(Y);
    return out;
}

std::optional<QPoint> PixelOf(const ScenePoint& p, int widthTwips, int heightTwips)
{
    if (!p.shown)
        return std::nullopt;
    const double x = (p.X + widthTwips / 2.0) / text::TwipsPerPixel;
    const double y = (p.Y + heightTwips / 2.0) / text::TwipsPerPixel;
    return QPoint(static_cast<int>(text::roundHalfEven(x)),
                  static_cast<int>(text::roundHalfEven(y)));
}

} // namespace hebdora
