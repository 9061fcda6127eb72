#pragma once
// Cutting polygons and lines at a near plane in front of the eye. A point
// behind the eye projects mirrored through it: what lies behind is cut off
// before the perspective step, never projected. Shared by every 3-D scene,
// whatever its point type (anything with x, y and z).

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace threed {

namespace nearclip {

template <typename P> P between(const P& a, const P& b, double t)
{
    P p = a;
    p.x = a.x + (b.x - a.x) * t;
    p.y = a.y + (b.y - a.y) * t;
    p.z = a.z + (b.z - a.z) * t;
    return p;
}

} // namespace nearclip

// The part of a polygon (corners in order) whose points stand at least
// `nearest` ahead of the eye, `ahead(p)` telling how far p stands ahead.
// `ahead` must be linear in the point (a plane), so the cut points lie
// exactly on the near plane. Empty when the whole polygon is behind it.
template <typename P, typename Ahead>
std::vector<P> ClipPolygonToNear(std::span<const P> corners, double nearest, Ahead ahead)
{
    std::vector<P> out;
    const std::size_t n = corners.size();
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const P& a = corners[i];
        const P& b = corners[(i + 1) % n];
        const double da = ahead(a) - nearest;
        const double db = ahead(b) - nearest;
        if (da >= 0)
            out.push_back(a);
        // The edge crosses the plane: its crossing point joins the polygon.
        if ((da >= 0) != (db >= 0))
            out.push_back(nearclip::between(a, b, da / (da - db)));
    }
    return out;
}

// The part of the line from a to b at least `nearest` ahead of the eye;
// nothing when it lies wholly behind.
template <typename P, typename Ahead>
std::optional<std::pair<P, P>> ClipSegmentToNear(const P& a, const P& b, double nearest,
                                                 Ahead ahead)
{
    const double da = ahead(a) - nearest;
    const double db = ahead(b) - nearest;
    if (da < 0 && db < 0)
        return std::nullopt;
    if (da >= 0 && db >= 0)
        return std::pair(a, b);
    const P cut = nearclip::between(a, b, da / (da - db));
    return da >= 0 ? std::pair(a, cut) : std::pair(cut, b);
}

} // namespace threed
