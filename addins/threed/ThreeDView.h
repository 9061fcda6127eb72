#pragma once
// The arithmetic of the 3-D viewing frame shared by Cyclora's and Panorel's
// 3-D windows: the view parameters as read from their boxes, the rotation, the
// perspective step and the plain rules behind the frame's controls.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <QList>

#include <optional>
#include <span>

namespace drawing {
class PictureSurface;
}

namespace threed {

// A point of a scene: x to the right, y upwards, z away from the viewer.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// What a scene is looked at with. Angles in radians.
struct ViewParameters {
    double ex = 0, ey = 0, ez = 0; // the eye
    double mx = 0, my = 0;         // screen offsets in pixels
    double m = 1;                  // magnification
    double aX = 0, aY = 0, aZ = 0; // rotation
};

// The texts of the frame's boxes, as typed or set.
struct ViewTexts {
    QString xval, Yval, Zval;
    QString mxval, myval;
    QString magnifytext;
    QString RotateXval, RotateYval, RotateZval;
};

// The parameters read from the boxes, and which rotation boxes hold no number.
struct ReadView {
    ViewParameters view;
    bool rotationInvalid[3] = {false, false, false};
};

// Reads the boxes: eye, offsets and magnification by their leading number (no
// number gives 0); the angles by a strict conversion of the whole text
// (spaces around it allowed). An angle text that is no number keeps the angle
// of `lastUsable` and is flagged, so the view never jumps to 0 while typing.
ReadView ReadViewTexts(const ViewTexts& texts, const ViewParameters& lastUsable);

// The whole text as a number, or nothing: spaces around it are allowed.
std::optional<double> StrictNumber(const QString& text);

// Whether a box read by its leading number holds one at all: "12", " -.5",
// "3abc" do; "abc", "", "-" and "." do not (they would read as 0).
bool HasLeadingNumber(QStringView text);

// Turns a point about x by aX, then about y by aY, then about z by aZ.
Point3 Rotate(const ViewParameters& view, Point3 p);

// The same turn with its sines and cosines taken once, for scenes of many points.
class Rotation {
public:
    explicit Rotation(const ViewParameters& view);
    Point3 operator()(Point3 p) const;

private:
    double m_cx, m_sx, m_cy, m_sy, m_cz, m_sz;
};

// The pixel of an (already rotated) point on a picture SH pixels high:
// magnified, projected from the eye onto z = 0, shifted by the offsets and
// flipped to pixel rows, rounded halves to even. Nothing for a point at the
// eye's depth, where the perspective has no answer, or one thrown so far off
// that it stands for such a point.
std::optional<QPoint> Project(const ViewParameters& view, Point3 p, int SH);

// Rotates and projects.
std::optional<QPoint> RotateAndProject(const ViewParameters& view, Point3 p, int SH);

// How far an (already rotated) point stands in front of the eye, in
// magnified depth; behind the eye it is negative.
double DepthAhead(const ViewParameters& view, Point3 rotated);
// The least depth ahead of the eye a point is drawn at. Nearer points would
// be thrown far off the picture; behind the eye they would come out mirrored.
inline constexpr double NearDistance = 1;
// Whether a rotated point stands at or past the near plane.
bool InFront(const ViewParameters& view, Point3 rotated);

// The pixels of a polygon of rotated corners, cut at the near plane: nothing
// behind the eye is drawn. Empty when nothing of it is in front.
QList<QPoint> ProjectPolygonInFront(const ViewParameters& view, std::span<const Point3> rotated,
                                    int SH);
// The two pixels of the part of a rotated line in front of the near plane.
std::optional<std::pair<QPoint, QPoint>> ProjectLineInFront(const ViewParameters& view, Point3 a,
                                                            Point3 b, int SH);

// A number in the print form of the boxes: a sign space for a non-negative
// number and no zero before the point (0.3 gives " .3", -0.5 "-.5").
QString PrintForm(double value);

// The magnification box for a zoom bar value: value / 1000 in print form.
QString MagnifyText(int zoomValue);

// The move bar's value after the magnification changed from `previous` to
// `next`, so the pan keeps its proportion; nothing when it cannot be kept
// (a previous magnification of 0, or a value outside the bar's range), and
// the bar then stays where it is.
std::optional<int> RescaledMove(int moveValue, double previous, double next, int minimum,
                                int maximum);

// The move bar's range for a scene reaching sceneWidth units along x at
// magnification m: at its maximum the scene's far end has moved to the
// picture's left edge, so the whole bar pans across the scene; below 0 it
// goes no further than `leastMinimum`, nor than half the scene.
struct MoveRange {
    int minimum = 0;
    int maximum = 0;
};
MoveRange MoveBarRange(double sceneWidth, double m, int leastMinimum);

// The offset and eye x boxes for a move bar value: -value and value + 250.
struct MoveTexts {
    QString mxval;
    QString xval;
};
MoveTexts MoveBarTexts(int moveValue);

// The rotation texts of a drag from `press` to `now` (pixels):
// x angle (press y - y) / 100, y angle (press x - x) / 100, as plain decimals.
struct DragTexts {
    QString RotateXval;
    QString RotateYval;
};
DragTexts DragAngles(QPoint press, QPoint now);

// Where the frame's parts go for a client area of innerWidth x innerHeight
// twips: the tool panel at the right edge from the top, the move bar below
// the picture, the picture over the rest.
struct FrameLayout {
    QRect toolbar;
    QRect moveBar;
    QRect picture;
};
inline constexpr int ToolbarWidth = 1695;
inline constexpr int ToolbarHeight = 8175;
inline constexpr int ToolbarTop = 120;
FrameLayout LayoutFrame(int innerWidth, int innerHeight);

// The picture both 3-D windows draw on: white, black, "ＭＳ Ｐゴシック" 8.25 pt.
void PreparePicture(drawing::PictureSurface& surface);

// The axis key: 91 x 64 pixels, an x-y-z axis cross in magenta on black
// labelled "X date", "Y sum" and "Z " + zName.
QImage AxisKeyImage(const QString& zName);

} // namespace threed
