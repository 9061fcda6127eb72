#include "addins/hebdora/HebdoraScene.h"

#include "addins/threemonths/MonthWindow.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/drawing/PictureSurface.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>

namespace hebdora {

namespace {

constexpr double FloorY = 900;
constexpr double Unit = 900; // the room's corners are in units of this
constexpr int LegendSquare = 16;

// Top-left pixels of the legend squares: bright at (16, 16 + 18i), dark 16 to the right.
constexpr int LegendLeft = 16;
constexpr int LegendTop = 16;
constexpr int LegendPitch = 18;
// Twips of the legend texts: their x, and the y of the first line, which is
// also the pitch of the lines.
constexpr int LegendTextX = 750;
constexpr int LegendTextY = 270;
// The legend's black ground: from this many twips off the picture's corner
// to this much past the texts.
constexpr int LegendBackLeft = 180;
constexpr int LegendBackMargin = 60;

QString sceneFontName()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

// The pixels of the points that are on the picture; one short of the near
// plane is left out.
QList<QPoint> pixelsOf(std::initializer_list<const ScenePoint*> points, int w, int h)
{
    QList<QPoint> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const ScenePoint* p : points) {
        if (const std::optional<QPoint> px = PixelOf(*p, w, h))
            out.append(*px);
    }
    return out;
}

// A polygon of eye-space corners, only its part in front of the eye.
void drawPolygonInFront(drawing::PictureSurface& surface, const ViewParameters& view,
                        std::initializer_list<Point3> eye)
{
    const QList<QPoint> points = PolygonPixelsInFront(view, std::span(eye.begin(), eye.size()),
                                                      surface.widthTwips(), surface.heightTwips());
    if (!points.isEmpty())
        drawing::polygon(surface, points);
}

// A line through eye-space points, only its stretches in front of the eye.
void drawPolylineInFront(drawing::PictureSurface& surface, const ViewParameters& view,
                         std::initializer_list<Point3> eye)
{
    for (const QList<QPoint>& run : PolylinePixelsInFront(
             view, std::span(eye.begin(), eye.size()), surface.widthTwips(), surface.heightTwips()))
        drawing::polyline(surface, run);
}

// A 16 x 16 square at (x, y) pixels in the current outline and fill.
void legendSquare(drawing::PictureSurface& surface, int x, int y)
{
    drawing::polygon(surface,
                     {QPoint(x, y), QPoint(x, y + LegendSquare),
                      QPoint(x + LegendSquare, y + LegendSquare), QPoint(x + LegendSquare, y)});
}

int twipsAt(double centreOffset, int extentTwips)
{
    return static_cast<int>(text::roundHalfEven(centreOffset + extentTwips / 2.0));
}

// One marker: the corners on the floor (q0 ... q3) and at the top (q4 ... q7).
struct Marker {
    std::array<Point3, 8> eye;
    std::array<ScenePoint, 8> q;
    std::optional<QPoint> centre; // of the top face, when all four of it are shown

    int floorDepth() const { return q[0].depth + q[1].depth + q[2].depth + q[3].depth; }
    int topDepth() const { return q[4].depth + q[5].depth + q[6].depth + q[7].depth; }
};

} // namespace

QColor MonthColor(int row, bool bright)
{
    const int v = bright ? 180 : 90;
    switch (row) {
    case 0: return QColor(v, v, 0);
    case 1: return QColor(0, v, 0);
    default: return QColor(v, 0, v);
    }
}

std::array<Point3, 8> Framepointset()
{
    static constexpr int corners[8][3] = {{-2, -1, -1}, {-2, -1, 1}, {2, -1, 1}, {2, -1, -1},
                                          {-2, 1, -1},  {-2, 1, 1},  {2, 1, 1},  {2, 1, -1}};
    std::array<Point3, 8> out;
    for (int k = 0; k < 8; ++k)
        out[k] = {corners[k][0] * Unit, corners[k][1] * Unit, corners[k][2] * Unit};
    return out;
}

double MarkerHeight(const WeekGraph& graph, int weekday, int row)
{
    if (!(graph.WeekMax > 0))
        return 0;
    return 1800 * graph.table.at(weekday, 2 - row) / graph.WeekMax;
}

void framedraw(drawing::PictureSurface& surface, const ViewParameters& view, const WeekGraph* graph)
{
    const std::array<Point3, 8> corners = Framepointset();
    std::array<Point3, 8> e;
    std::array<ScenePoint, 8> p;
    for (int k = 0; k < 8; ++k) {
        e[k] = EyeSpacePoint(view, corners[k]);
        p[k] = ProjectEyePoint(view, e[k]);
    }

    surface.setBackColor(SceneColor::Back);
    surface.setFontName(sceneFontName());
    surface.setFontSize(9);
    surface.setFontBold(true);
    surface.setForeColor(SceneColor::Frame);
    surface.setFillStyle(drawing::FillStyle::Solid);
    surface.setLineWidth(1);
    surface.clear();

    // The floor is lit while the ceiling is at least as near as the floor,
    // that is while the room is seen from above or level.
    const int ceilingDepth = p[0].depth + p[1].depth + p[2].depth + p[3].depth;
    const int floorDepth = p[4].depth + p[5].depth + p[6].depth + p[7].depth;
    surface.setFillColor(ceilingDepth >= floorDepth ? SceneColor::FloorLit : SceneColor::FloorDark);
    drawPolygonInFront(surface, view, {e[4], e[5], e[6], e[7]});

    if (graph)
        weekgraphpartsset(surface, view, *graph);

    surface.setForeColor(SceneColor::Frame);
    surface.setLineWidth(1);
    static constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 3, 7, 4}};
    for (const auto& f : faces)
        drawPolylineInFront(surface, view, {e[f[0]], e[f[1]], e[f[2]], e[f[3]], e[f[0]]});

    if (graph)
        DrawMonthLegend(surface, graph->month);
}

void DrawMonthLegend(drawing::PictureSurface& surface, addins::CalendarMonth selected)
{
    QString lines[WindowMonths][4];
    int widest = 0;
    for (int i = 0; i < WindowMonths; ++i) {
        const int index = selected.index() - (WindowMonths - 1 - i);
        const drawing::PrintItem items[4] = {index / 12, "年", index % 12 + 1, "月"};
        int width = 0;
        for (int k = 0; k < 4; ++k) {
            lines[i][k] = items[k].text();
            width += surface.textWidth(lines[i][k]);
        }
        widest = std::max(widest, width);
    }

    // Zoomed in or turned, the room reaches into the corner; the legend stays
    // readable on its own black ground.
    surface.filledBox(LegendBackLeft, LegendBackLeft, LegendTextX + widest + LegendBackMargin,
                      LegendTextY * WindowMonths + surface.lineHeight() + LegendBackMargin,
                      SceneColor::Back);

    surface.setFillStyle(drawing::FillStyle::Solid);
    surface.setForeColor(SceneColor::Outline);
    surface.setLineWidth(1);
    for (int i = 0; i < WindowMonths; ++i) {
        const int y = LegendTop + LegendPitch * i;
        surface.setFillColor(MonthColor(i, true));
        legendSquare(surface, LegendLeft, y);
        surface.setFillColor(MonthColor(i, false));
        legendSquare(surface, LegendLeft + LegendSquare, y);
    }
    surface.setForeColor(SceneColor::Text);
    for (int i = 0; i < WindowMonths; ++i) {
        surface.setCurrentX(LegendTextX);
        surface.setCurrentY(LegendTextY * (i + 1));
        surface.print({lines[i][0], lines[i][1], lines[i][2], lines[i][3]}, false);
    }
}

int SceneHeightTwips(const ViewParameters& view, int lineHeightTwips)
{
    double reach = 0;
    for (const Point3& corner : Framepointset()) {
        const ScenePoint p = ProjectPoint(view, corner);
        if (p.shown)
            reach = std::max(reach, std::abs(double(p.Y)));
    }
    // The weekday names hang from their floor points, as weekgraphpartsset puts them.
    for (int d = 0; d < 7; ++d) {
        const ScenePoint at = ProjectPoint(view, {480.0 * d - 1560, FloorY, 1380});
        if (at.shown)
            reach =
                std::max({reach, std::abs(at.Y + 15.0), std::abs(at.Y + 15.0 + lineHeightTwips)});
    }
    // A pixel to spare on either side for the rounding to pixels.
    return static_cast<int>(std::ceil(2 * reach)) + 2 * text::TwipsPerPixel;
}

void weekgraphpartsset(drawing::PictureSurface& surface, const ViewParameters& view,
                       const WeekGraph& graph)
{
    const int w = surface.widthTwips();
    const int h = surface.heightTwips();

    std::array<std::array<Marker, Weekdays>, WindowMonths> markers;
    for (int r = 0; r < WindowMonths; ++r) {
        for (int d = 0; d < Weekdays; ++d) {
            const double top = FloorY - MarkerHeight(graph, d, r);
            const double x0 = 480.0 * d - 1560, x1 = x0 + 240;
            const double z0 = 600.0 * r - 660, z1 = z0 + 240;
            const Point3 corners[8] = {{x0, FloorY, z0}, {x0, FloorY, z1}, {x1, FloorY, z1},
                                       {x1, FloorY, z0}, {x0, top, z0},    {x0, top, z1},
                                       {x1, top, z1},    {x1, top, z0}};
            Marker& m = markers[r][d];
            for (int k = 0; k < 8; ++k) {
                m.eye[k] = EyeSpacePoint(view, corners[k]);
                m.q[k] = ProjectEyePoint(view, m.eye[k]);
            }
            // The centre joins the markers of a row: only a top wholly in
            // front of the eye has one.
            const QList<QPoint> topFace = pixelsOf({&m.q[4], &m.q[5], &m.q[6], &m.q[7]}, w, h);
            if (topFace.size() == 4) {
                double sx = 0, sy = 0;
                for (const QPoint& pt : topFace) {
                    sx += pt.x();
                    sy += pt.y();
                }
                m.centre = QPoint(static_cast<int>(text::roundHalfEven(sx / 4)),
                                  static_cast<int>(text::roundHalfEven(sy / 4)));
            }
        }
    }

    // Weekday names at the front corner of a fourth row, before any marker.
    surface.setForeColor(SceneColor::Text);
    for (int d = 0; d < Weekdays; ++d) {
        const ScenePoint at = ProjectPoint(view, {480.0 * d - 1560, FloorY, 1380});
        if (!at.shown)
            continue;
        surface.setCurrentX(twipsAt(at.X + 15, w));
        surface.setCurrentY(twipsAt(at.Y + 15, h));
        surface.print({addins::WeekdayNameMondayFirst(d)}, false);
    }

    for (int r = 0; r < WindowMonths; ++r) {
        for (int d = 0; d < Weekdays; ++d) {
            const Marker& m = markers[r][d];
            if (d > 0 && m.centre && markers[r][d - 1].centre) {
                surface.setForeColor(MonthColor(r, true));
                surface.setLineWidth(2);
                drawing::polyline(surface, {*m.centre, *markers[r][d - 1].centre});
                surface.setLineWidth(1);
            }
            // A top face at least as deep as the floor under it is seen from
            // below (or lies on the floor) and is drawn dark.
            surface.setFillColor(MonthColor(r, m.floorDepth() < m.topDepth()));
            surface.setForeColor(SceneColor::Outline);
            drawPolygonInFront(surface, view, {m.eye[4], m.eye[5], m.eye[6], m.eye[7]});
        }
    }
}

} // namespace hebdora
