#pragma once
// The room's points on the screen: rotation, zoom and the perspective step.

#include "addins/hebdora/ViewParameters.h"

#include <QList>
#include <QPoint>

#include <optional>
#include <span>

namespace hebdora {

// A point of the scene: x to the right, y down (900 is the floor), z towards
// the viewer, in twips.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A projected point: X and Y in twips from the picture's centre, and its
// depth after rotation and zoom (larger is nearer the eye).
struct ScenePoint {
    int X = 0;
    int Y = 0;
    int depth = 0;
    // False when the point lies at the eye's depth, where perspective has no
    // answer: such a point is left out of whatever it belongs to.
    bool shown = true;
};

// A point turned to face the eye: rotated by the Z, then the Y, then the X
// angle, rounded, zoomed and rounded again (to the nearest integer, halves to
// the even one). Its z is the depth, larger nearer the eye.
Point3 EyeSpacePoint(const ViewParameters& view, Point3 p);

// How far an eye-space point stands in front of the eye at ViewDistance;
// behind the eye it is negative.
double DepthAhead(const ViewParameters& view, Point3 eye);
// The least depth ahead of the eye a point is drawn at. The perspective step
// has no answer at the eye, and behind it would draw what the eye cannot see.
inline constexpr double NearDistance = 1;
// Whether an eye-space point stands at or past the near plane.
bool InFront(const ViewParameters& view, Point3 eye);

// The perspective step applied eight times over with the eye at
// (10, 10, ViewDistance), X and Y rounded at the end. Not shown when the point
// is short of the near plane or thrown beyond any picture.
ScenePoint ProjectEyePoint(const ViewParameters& view, Point3 eye);

// EyeSpacePoint, then ProjectEyePoint.
ScenePoint ProjectPoint(const ViewParameters& view, Point3 p);

// The pixel of a projected point on a picture of widthTwips x heightTwips:
// (X + W/2, Y + H/2) twips, divided by 15 and rounded (halves to even).
// Nothing for a point that is not shown.
std::optional<QPoint> PixelOf(const ScenePoint& p, int widthTwips, int heightTwips);

// The pixels of a polygon of eye-space corners, cut at the near plane so that
// nothing behind the eye is drawn. A corner thrown beyond any picture is
// pulled back towards the centre along its own direction, so the cut polygon
// keeps its shape on the picture. Empty when nothing of it is in front.
QList<QPoint> PolygonPixelsInFront(const ViewParameters& view, std::span<const Point3> eye,
                                   int widthTwips, int heightTwips);

// The pixels of a line through eye-space points, cut at the near plane: one
// run of pixels for each stretch in front of the eye, none when it is all behind.
QList<QList<QPoint>> PolylinePixelsInFront(const ViewParameters& view, std::span<const Point3> eye,
                                           int widthTwips, int heightTwips);

} // namespace hebdora
