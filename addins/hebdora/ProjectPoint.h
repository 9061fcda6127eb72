#pragma once
// The room's points on the screen: rotation, zoom and the perspective step.

#include "ViewParameters.h"

#include <QPoint>

#include <optional>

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

// Rotates by the Z, then the Y, then the X angle, rounds, zooms and rounds
// again, and applies the perspective step eight times over with the eye at
// (10, 10, ViewDistance); X and Y are rounded at the end. Roundings go to the
// nearest integer, halves to the even one.
ScenePoint ProjectPoint(const ViewParameters& view, Point3 p);

// The pixel of a projected point on a picture of widthTwips x heightTwips:
// (X + W/2, Y + H/2) twips, divided by 15 and rounded (halves to even).
// Nothing for a point that is not shown.
std::optional<QPoint> PixelOf(const ScenePoint& p, int widthTwips, int heightTwips);

} // namespace hebdora
