#include "addins/hebdora/ProjectPoint.h"

#include "addins/threed/NearClip.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <cmath>

namespace hebdora {

namespace {

// Offsets beyond this are far off any picture; they come only from a point
// almost at the eye's depth and are treated like one at it, which also keeps
// them inside an int.
constexpr double FarthestTwips = 1e9;

struct Offsets {
    double X = 0;
    double Y = 0;
};

// The eightfold perspective step, unrounded. The point must stand in front of
// the eye.
Offsets perspective(const ViewParameters& view, Point3 eye)
{
    const double d = view.ViewDistance;
    const double zs = eye.z;
    // The step is repeated on its own result rather than raised to the eighth
    // power, so the roundings come out as they always have.
    double X = eye.x;
    double Y = eye.y;
    for (int i = 0; i < 8; ++i) {
        X = (X * d - 10 * zs) / (d - zs);
        Y = (Y * d - 10 * zs) / (d - zs);
    }
    return {X, Y};
}

bool withinReach(double X, double Y)
{
    return std::abs(X) < FarthestTwips && std::abs(Y) < FarthestTwips;
}

// The pixel of a polygon corner or line end at or past the near plane; one
// thrown beyond reach comes back to the reach's edge in its own direction.
std::optional<QPoint> pulledBackPixelOf(const ViewParameters& view, Point3 eye, int w, int h)
{
    Offsets o = perspective(view, eye);
    if (!std::isfinite(o.X) || !std::isfinite(o.Y))
        return std::nullopt;
    if (!withinReach(o.X, o.Y)) {
        const double shrink = FarthestTwips / 2 / std::max(std::abs(o.X), std::abs(o.Y));
        o.X *= shrink;
        o.Y *= shrink;
    }
    ScenePoint p;
    p.X = static_cast<int>(text::roundHalfEven(o.X));
    p.Y = static_cast<int>(text::roundHalfEven(o.Y));
    return PixelOf(p, w, h);
}

double aheadOf(const ViewParameters& view, const Point3& eye)
{
    return DepthAhead(view, eye);
}

} // namespace

Point3 EyeSpacePoint(const ViewParameters& view, Point3 p)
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

    return {text::roundHalfEven(text::roundHalfEven(x3) * view.Zoom),
            text::roundHalfEven(text::roundHalfEven(y3) * view.Zoom),
            text::roundHalfEven(text::roundHalfEven(z3) * view.Zoom)};
}

double DepthAhead(const ViewParameters& view, Point3 eye)
{
    return view.ViewDistance - eye.z;
}

bool InFront(const ViewParameters& view, Point3 eye)
{
    return DepthAhead(view, eye) >= NearDistance;
}

ScenePoint ProjectEyePoint(const ViewParameters& view, Point3 eye)
{
    ScenePoint out;
    out.depth = static_cast<int>(eye.z);
    if (!InFront(view, eye)) {
        out.shown = false;
        return out;
    }
    const Offsets o = perspective(view, eye);
    const double X = text::roundHalfEven(o.X);
    const double Y = text::roundHalfEven(o.Y);
    if (!withinReach(X, Y)) {
        out.shown = false;
        return out;
    }
    out.X = static_cast<int>(X);
    out.Y = static_cast<int>(Y);
    return out;
}

ScenePoint ProjectPoint(const ViewParameters& view, Point3 p)
{
    return ProjectEyePoint(view, EyeSpacePoint(view, p));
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

QList<QPoint> PolygonPixelsInFront(const ViewParameters& view, std::span<const Point3> eye,
                                   int widthTwips, int heightTwips)
{
    const std::vector<Point3> kept = threed::ClipPolygonToNear(
        eye, NearDistance, [&view](const Point3& p) { return aheadOf(view, p); });
    QList<QPoint> out;
    out.reserve(static_cast<qsizetype>(kept.size()));
    for (const Point3& p : kept) {
        if (const std::optional<QPoint> px = pulledBackPixelOf(view, p, widthTwips, heightTwips))
            out.append(*px);
    }
    return out;
}

QList<QList<QPoint>> PolylinePixelsInFront(const ViewParameters& view, std::span<const Point3> eye,
                                           int widthTwips, int heightTwips)
{
    QList<QList<QPoint>> runs;
    bool joined = false; // whether the last piece reached the end of its segment
    for (std::size_t i = 0; i + 1 < eye.size(); ++i) {
        const auto kept =
            threed::ClipSegmentToNear(eye[i], eye[i + 1], NearDistance,
                                      [&view](const Point3& p) { return aheadOf(view, p); });
        if (!kept) {
            joined = false;
            continue;
        }
        const std::optional<QPoint> from =
            pulledBackPixelOf(view, kept->first, widthTwips, heightTwips);
        const std::optional<QPoint> to =
            pulledBackPixelOf(view, kept->second, widthTwips, heightTwips);
        if (!from || !to) {
            joined = false;
            continue;
        }
        // A piece that starts where the segment starts carries on the run
        // before it; one cut at its start begins a new run.
        const bool startsWhole = InFront(view, eye[i]);
        if (joined && startsWhole && !runs.isEmpty())
            runs.last().append(*to);
        else
            runs.append(QList<QPoint>{*from, *to});
        joined = InFront(view, eye[i + 1]);
    }
    return runs;
}

} // namespace hebdora
