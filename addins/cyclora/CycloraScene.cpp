#include "CycloraScene.h"

#include "DeviceDrawing.h"
#include "PictureSurface.h"
#include "Twips.h"

#include <QList>
#include <QRect>

#include <algorithm>
#include <optional>

namespace cyclora {

using threed::Point3;
using threed::ViewParameters;

const int MonthBoxEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 4}, {1, 5},
                                  {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {4, 7}};

namespace {

// The edge after whose drawing a month box gets its label: c3-c7.
constexpr int LabelEdge = 6;

} // namespace

MonthScene BuildMonthScene(const addins::DayTable& days)
{
    MonthScene s;
    const int n = days.dayCount();
    s.front.reserve(static_cast<std::size_t>(n));
    s.monthStarts.assign(static_cast<std::size_t>(n), false);
    if (n == 0)
        return s;
    double largest = days.days.front().overall;
    int k = 0;
    QDate previous = days.date(0);
    s.months.push_back(QDate(previous.year(), previous.month(), 1));
    for (int d = 0; d < n; ++d) {
        const QDate date = d == 0 ? previous : previous.addDays(1);
        if (d > 0 && date.month() != previous.month()) {
            ++k;
            s.monthStarts[static_cast<std::size_t>(d)] = true;
            s.months.push_back(QDate(date.year(), date.month(), 1));
        }
        const double v = days.days[static_cast<std::size_t>(d)].overall;
        largest = std::max(largest, v);
        s.front.push_back(Point3{DayWidth * date.day(), v / 5, MonthDepth * k});
        previous = date;
    }
    s.top = largest / 5;
    return s;
}

BoxCorners MonthBox(double z0, double z1, double top)
{
    return {Point3{0, top, z1},        Point3{0, 0, z1},         Point3{BoxWidth, 0, z1},
            Point3{BoxWidth, top, z1}, Point3{0, top, z0},       Point3{0, 0, z0},
            Point3{BoxWidth, 0, z0},   Point3{BoxWidth, top, z0}};
}

namespace {

using Pixel = std::optional<QPoint>;

Point3 behind(Point3 p)
{
    p.z += RibbonDepth;
    return p;
}

// Whether a polygon with these corners can touch the picture. A corner at the
// eye's depth keeps it: the rest may still cross the picture.
bool mayShow(const Pixel* corners, int count, const QRect& picture)
{
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < count; ++i) {
        if (!corners[i])
            return true;
        left = std::min(left, corners[i]->x());
        right = std::max(right, corners[i]->x());
        top = std::min(top, corners[i]->y());
        bottom = std::max(bottom, corners[i]->y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .adjusted(-1, -1, 1, 1)
        .intersects(picture);
}

void drawRibbons(drawing::PictureSurface& surface, const MonthScene& scene,
                 const ViewParameters& view, int SH, const QRect& picture)
{
    const std::size_t n = scene.front.size();
    if (n < 2)
        return;
    // Every day's two points are projected once, each serving two quadrilaterals.
    std::vector<Pixel> a(n), b(n);
    for (std::size_t d = 0; d < n; ++d) {
        a[d] = threed::RotateAndProject(view, scene.front[d], SH);
        b[d] = threed::RotateAndProject(view, behind(scene.front[d]), SH);
    }
    QList<QPoint> points;
    for (std::size_t d = 0; d + 1 < n; ++d) {
        // Months are separate ribbons: nothing joins a month's last day to the next's first.
        if (scene.monthStarts[d + 1])
            continue;
        const Pixel corners[4] = {a[d], b[d], b[d + 1], a[d + 1]};
        if (!mayShow(corners, 4, picture))
            continue;
        points.clear();
        for (const Pixel& p : corners)
            if (p)
                points.append(*p);
        if (points.size() < 2)
            continue;
        drawing::polygon(surface, points);
    }
}

// Draws a box's edges; after the label edge, `afterLabelEdge` gets c3 and c7.
template <typename AfterLabelEdge>
void drawBox(drawing::PictureSurface& surface, const BoxCorners& box, const ViewParameters& view,
             int SH, AfterLabelEdge afterLabelEdge)
{
    Pixel corners[8];
    for (int k = 0; k < 8; ++k)
        corners[k] = threed::RotateAndProject(view, box[static_cast<std::size_t>(k)], SH);
    for (int e = 0; e < 12; ++e) {
        const Pixel& from = corners[MonthBoxEdges[e][0]];
        const Pixel& to = corners[MonthBoxEdges[e][1]];
        if (from && to)
            drawing::polyline(surface, {*from, *to});
        if (e == LabelEdge)
            afterLabelEdge(corners[2], corners[6]);
    }
}

} // namespace

void DrawMonthScene(drawing::PictureSurface& surface, const addins::DayTable& days,
                    const ViewParameters& view)
{
    const MonthScene scene = BuildMonthScene(days);
    const int SH = surface.image().height();
    const QRect picture(0, 0, surface.image().width(), SH);

    surface.clear();
    surface.setForeColor(Qt::black);
    drawRibbons(surface, scene, view, SH, picture);
    if (scene.months.empty())
        return;

    surface.setForeColor(QColor(150, 150, 150));
    const int M = scene.monthChanges();
    // Where a label's top-left may stand and still show some of it: labels
    // are far narrower and lower than this margin.
    constexpr int LabelMargin = 1000;
    const QRect labelArea = picture.adjusted(-LabelMargin, -LabelMargin, 0, 0);
    drawBox(surface, MonthBox(0, MonthDepth * M, scene.top), view, SH,
            [](const Pixel&, const Pixel&) {});
    for (int k = 0; k < M; ++k) {
        const QDate month = scene.months[static_cast<std::size_t>(k)];
        drawBox(surface, MonthBox(MonthDepth * k, MonthDepth * (k + 1), scene.top), view, SH,
                [&](const Pixel& c3, const Pixel& c7) {
                    // A label wholly off the picture is left out; its place
                    // may be too far off to be written in twips at all.
                    if (!c3 || !c7 || !labelArea.contains(c7->x(), c3->y()))
                        return;
                    surface.setCurrentX(text::pixelsToTwips(c7->x()));
                    surface.setCurrentY(text::pixelsToTwips(c3->y()));
                    surface.print({month.year(), "/", month.month()}, false);
                });
    }
}

} // namespace cyclora
