/*
 * Implements the 3-D frame's arithmetic: reading the box texts into view parameters, turning
 * points with a rotation, projecting them from the eye onto the picture, and cutting off what lies
 * nearer than the near plane before that projection. It also holds the small rules behind the
 * zoom, move and drag controls, the layout and the axis key. A scene turns its points first
 * (Rotation or Rotate), then hands them to Project or to the in-front projections, which all
 * expect points already turned.
 */
#include "addins/threed/ThreeDView.h"

#include "addins/threed/NearClip.h"

#include "common/drawing/PictureSurface.h"
#include "common/text/TextRules.h"

#include <QFont>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace threed {

namespace {

// Pixels beyond this are far off any picture; they only come from a point
// almost at the eye's depth, are treated like one at it, and stay inside an int.
constexpr double FarthestPixel = 1e9;

} // namespace

// The trimmed text must convert in full under the C locale, so a comma decimal or trailing letters
// give nothing, and so does a result that is infinite or not a number: " 1.5 " gives 1.5, "1.5x"
// nothing.
std::optional<double> StrictNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Spaces may also stand after the sign and after a leading point, so "- 5" and ". 5" count as
// holding a number, while "+" or "-." alone do not.
bool HasLeadingNumber(QStringView text)
{
    // The leading-number rule skips spaces wherever they stand.
    auto isSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    skipSpaces();
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
        skipSpaces();
    }
    if (i < text.size() && isDigit(text[i]))
        return true;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        skipSpaces();
        return i < text.size() && isDigit(text[i]);
    }
    return false;
}

ReadView ReadViewTexts(const ViewTexts& texts, const ViewParameters& lastUsable)
{
    ReadView out;
    ViewParameters& v = out.view;
    v.ex = text::readNumber(texts.xval);
    v.ey = text::readNumber(texts.Yval);
    v.ez = text::readNumber(texts.Zval);
    v.mx = text::readNumber(texts.mxval);
    v.my = text::readNumber(texts.myval);
    v.m = text::readNumber(texts.magnifytext);
    const QString* angleTexts[3] = {&texts.RotateXval, &texts.RotateYval, &texts.RotateZval};
    double* angles[3] = {&v.aX, &v.aY, &v.aZ};
    const double previous[3] = {lastUsable.aX, lastUsable.aY, lastUsable.aZ};
    // Each angle falls back on its own: with RotateXval "abc" and RotateYval "0.2", aX keeps
    // lastUsable.aX, aY becomes 0.2, and only rotationInvalid[0] is set.
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> a = StrictNumber(*angleTexts[i]);
        out.rotationInvalid[i] = !a;
        *angles[i] = a ? *a : previous[i];
    }
    return out;
}

Rotation::Rotation(const ViewParameters& view)
    : m_cx(std::cos(view.aX)), m_sx(std::sin(view.aX)), m_cy(std::cos(view.aY)),
      m_sy(std::sin(view.aY)), m_cz(std::cos(view.aZ)), m_sz(std::sin(view.aZ))
{
}

// The turns are chained: about x (changing y and z), then about y using the new z, then about z
// using the new y, so z is final after the second turn. With aX = aY = 0 and aZ = π/2, the point
// (1, 0, 0) becomes (0, 1, 0).
Point3 Rotation::operator()(Point3 p) const
{
    const double y1 = p.y * m_cx - p.z * m_sx;
    const double z1 = p.y * m_sx + p.z * m_cx;
    const double x2 = p.x * m_cy + z1 * m_sy;
    const double z2 = -p.x * m_sy + z1 * m_cy;
    const double x3 = x2 * m_cz - y1 * m_sz;
    const double y3 = x2 * m_sz + y1 * m_cz;
    return {x3, y3, z2};
}

Point3 Rotate(const ViewParameters& view, Point3 p)
{
    return Rotation(view)(p);
}

// The line from the eye through the magnified point meets z = 0 at X = (ex·z − ez·x) / (z − ez).
// With the eye at (0, 0, −1000), m = 1 and the point (100, 0, 1000): d = 2000 and X = 100000 /
// 2000 = 50; with mx = 0 the column is 50, and on a picture with SH = 400 and my = 0 the row is
// 400.
std::optional<QPoint> Project(const ViewParameters& view, Point3 p, int SH)
{
    const double x = p.x * view.m;
    const double y = p.y * view.m;
    const double z = p.z * view.m;
    const double d = z - view.ez;
    if (d == 0)
        return std::nullopt;
    const double X = (view.ex * z - view.ez * x) / d;
    const double Y = (view.ey * z - view.ez * y) / d;
    const double px = text::roundHalfEven(X + view.mx);
    const double py = text::roundHalfEven(SH - (Y + view.my));
    // Written as a negated test so that a result that is not a number is rejected too, not only a
    // huge one.
    if (!(std::abs(px) < FarthestPixel && std::abs(py) < FarthestPixel))
        return std::nullopt;
    return QPoint(static_cast<int>(px), static_cast<int>(py));
}

std::optional<QPoint> RotateAndProject(const ViewParameters& view, Point3 p, int SH)
{
    return Project(view, Rotate(view, p), SH);
}

// With ez = −1000 and m = 1, a point at z = 0 stands 1000 ahead; InFront needs at least
// NearDistance.
double DepthAhead(const ViewParameters& view, Point3 rotated)
{
    return rotated.z * view.m - view.ez;
}

bool InFront(const ViewParameters& view, Point3 rotated)
{
    return DepthAhead(view, rotated) >= NearDistance;
}

// Corners are cut first and projected after; a corner that Project still rejects is dropped alone,
// so the list can hold fewer corners than the cut polygon.
QList<QPoint> ProjectPolygonInFront(const ViewParameters& view, std::span<const Point3> rotated,
                                    int SH)
{
    const std::vector<Point3> kept = ClipPolygonToNear(
        rotated, NearDistance, [&view](const Point3& p) { return DepthAhead(view, p); });
    QList<QPoint> out;
    out.reserve(static_cast<qsizetype>(kept.size()));
    for (const Point3& p : kept)
        if (const std::optional<QPoint> px = Project(view, p, SH))
            out.append(*px);
    return out;
}

// Both ends must project, otherwise nothing is returned for the whole line.
std::optional<std::pair<QPoint, QPoint>> ProjectLineInFront(const ViewParameters& view, Point3 a,
                                                            Point3 b, int SH)
{
    const auto kept = ClipSegmentToNear(a, b, NearDistance,
                                        [&view](const Point3& p) { return DepthAhead(view, p); });
    if (!kept)
        return std::nullopt;
    const std::optional<QPoint> from = Project(view, kept->first, SH);
    const std::optional<QPoint> to = Project(view, kept->second, SH);
    if (!from || !to)
        return std::nullopt;
    return std::pair(*from, *to);
}

// The size test keeps the index 2 lookup inside the text; only a zero in the second place followed
// by a point is removed.
QString PrintForm(double value)
{
    QString s = text::printNumber(value, false);
    // " 0.3" -> " .3", "-0.5" -> "-.5": the form the boxes have always shown.
    if (s.size() > 2 && s.at(1) == u'0' && s.at(2) == u'.')
        s.remove(1, 1);
    return s;
}

// A zoom value of 300 gives " .3".
QString MagnifyText(int zoomValue)
{
    return PrintForm(zoomValue / 1000.0);
}

// Dividing by previous and multiplying by next keeps the pan in proportion: 600 at 0.3 going to
// 0.6 gives 1200, and nothing if the bar's maximum is 1000. The finiteness test catches a huge or
// undefined quotient before the int cast.
std::optional<int> RescaledMove(int moveValue, double previous, double next, int minimum,
                                int maximum)
{
    if (previous == 0)
        return std::nullopt;
    const double v = text::roundHalfEven(moveValue / previous * next);
    if (!std::isfinite(v) || v < minimum || v > maximum)
        return std::nullopt;
    return static_cast<int>(v);
}

// A width of 5000 at m = 0.3 reaches 1500: the maximum is 1500 and the minimum max(leastMinimum,
// −750), so −750 for the default −5000. A leastMinimum above 0 is capped to 0, so the range always
// starts at or below 0.
MoveRange MoveBarRange(double sceneWidth, double m, int leastMinimum)
{
    // Kept inside an int and at least one step wide, whatever was typed.
    constexpr double Largest = 1e9;
    const double reach = std::clamp(std::ceil(std::abs(sceneWidth * m)), 1.0, Largest);
    const int maximum = static_cast<int>(reach);
    const int minimum = std::max(leastMinimum, -maximum / 2);
    return {std::min(minimum, 0), maximum};
}

// A bar value of 100 gives the offset box from −100 and the eye x box from 350.
MoveTexts MoveBarTexts(int moveValue)
{
    return {PrintForm(-static_cast<double>(moveValue)), PrintForm(moveValue + 250.0)};
}

// 100 pixels of drag make one radian: from (200, 300) to (150, 250) both angles become 0.5;
// dragging upwards raises the x angle, dragging left the y angle.
DragTexts DragAngles(QPoint press, QPoint now)
{
    return {text::plainNumber((press.y() - now.y()) / 100.0),
            text::plainNumber((press.x() - now.x()) / 100.0)};
}

// For a 9000 x 6000 twip client area the tool panel is (7305, 120, 1695, 5880), the move bar (600,
// 5500, 6600, 375) and the picture (0, 0, 7305, 5100). Widths and heights are clamped at 0, so a
// tiny window gets empty rectangles, not negative ones.
FrameLayout LayoutFrame(int innerWidth, int innerHeight)
{
    FrameLayout l;
    l.toolbar = QRect(innerWidth - ToolbarWidth, ToolbarTop, ToolbarWidth,
                      std::max(innerHeight - ToolbarTop, 0));
    l.moveBar = QRect(600, innerHeight - 500, std::max(innerWidth - 2400, 0), 375);
    l.picture = QRect(0, 0, std::max(innerWidth - ToolbarWidth, 0), std::max(innerHeight - 900, 0));
    return l;
}

// Only sets colours and font; it draws or clears nothing.
void PreparePicture(drawing::PictureSurface& surface)
{
    surface.setBackColor(Qt::white);
    surface.setForeColor(Qt::black);
    surface.setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    surface.setFontSize(8.25);
    surface.setFontBold(false);
}

// All coordinates are fixed pixels: the three axes start at (12, 50) and each label stands beside
// the end of its axis.
QImage AxisKeyImage(const QString& zName)
{
    QImage image(91, 64, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QColor magenta(255, 0, 255);
    p.setPen(magenta);
    const QPoint origin(12, 50);
    p.drawLine(origin, QPoint(46, 50)); // x to the right
    p.drawLine(origin, QPoint(12, 8));  // y up
    p.drawLine(origin, QPoint(36, 26)); // z away
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QRect(48, 44, 43, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("X date"));
    p.drawText(QRect(16, 2, 60, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Y sum"));
    p.drawText(QRect(38, 18, 53, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Z ") + zName);
    return image;
}

} // namespace threed
