#include "CycloraScene.h"

#include "DeviceDrawing.h"
#include "PictureSurface.h"
#include "Twips.h"

#include <QList>
#include <QSet>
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
    double smallest = std::min(0.0, largest);
    int k = 0;
    QDate previous = days.date(0);
    s.months.push_back(QDate(previous.year(), previous.month(), 1));
    s.monthFirstDay.push_back(0);
    for (int d = 0; d < n; ++d) {
        const QDate date = d == 0 ? previous : previous.addDays(1);
        if (d > 0 && date.month() != previous.month()) {
            ++k;
            s.monthStarts[static_cast<std::size_t>(d)] = true;
            s.months.push_back(QDate(date.year(), date.month(), 1));
            s.monthFirstDay.push_back(d);
        }
        const double v = days.days[static_cast<std::size_t>(d)].overall;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
        s.front.push_back(Point3{DayWidth * date.day(), v / 5, MonthDepth * k});
        previous = date;
    }
    s.top = largest / 5;
    s.bottom = smallest / 5;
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

// What one drawing of the scene shares: the view, the picture and the
// pixels taken by months too far off to be more than one pixel.
struct SceneDrawing {
    drawing::PictureSurface& surface;
    const ViewParameters& view;
    int SH;
    QRect picture;
    QSet<QPoint> farPixels;
    QList<QRect> labels;
};

enum class MonthSight { Hidden, OnePixel, Shown };

// Whether anything of the space of month k (its ribbon and its box) can show:
// nothing when it is wholly behind the eye or off the picture; one pixel
// when it lies wholly in front and projects into one pixel, which another
// such month may already have taken.
MonthSight monthSight(SceneDrawing& scene, const MonthScene& months, int k)
{
    const BoxCorners box = MonthBox(MonthDepth * k, MonthDepth * (k + 1), months.top);
    bool allInFront = true, anyInFront = false;
    QRect covered;
    for (Point3 corner : box) {
        for (double y : {months.bottom, months.top}) {
            corner.y = y;
            const Point3 r = threed::Rotate(scene.view, corner);
            if (!threed::InFront(scene.view, r)) {
                allInFront = false;
                continue;
            }
            anyInFront = true;
            const Pixel p = threed::Project(scene.view, r, scene.SH);
            if (!p) {
                allInFront = false;
                continue;
            }
            covered |= QRect(*p, QSize(1, 1));
        }
    }
    if (!anyInFront)
        return MonthSight::Hidden;
    if (!allInFront)
        return MonthSight::Shown;
    if (!covered.adjusted(-1, -1, 1, 1).intersects(scene.picture))
        return MonthSight::Hidden;
    if (covered.width() == 1 && covered.height() == 1) {
        if (scene.farPixels.contains(covered.topLeft()))
            return MonthSight::Hidden;
        scene.farPixels.insert(covered.topLeft());
        return MonthSight::OnePixel;
    }
    return MonthSight::Shown;
}

// Whether a polygon with these corners can touch the picture.
bool mayShow(const Pixel* corners, int count, const QRect& picture)
{
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < count; ++i) {
        left = std::min(left, corners[i]->x());
        right = std::max(right, corners[i]->x());
        top = std::min(top, corners[i]->y());
        bottom = std::max(bottom, corners[i]->y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .adjusted(-1, -1, 1, 1)
        .intersects(picture);
}

// The ribbon of the days [first, end): one quadrilateral between each day
// and the next, cut at the near plane where it reaches behind the eye.
void drawRibbon(SceneDrawing& scene, const MonthScene& months, int first, int end)
{
    const ViewParameters& view = scene.view;
    struct Day {
        Point3 a, b;  // rotated
        Pixel pa, pb; // projected, when both stand in front
    };
    auto dayAt = [&](int d) {
        Day day;
        day.a = threed::Rotate(view, months.front[static_cast<std::size_t>(d)]);
        day.b = threed::Rotate(view, behind(months.front[static_cast<std::size_t>(d)]));
        if (threed::InFront(view, day.a) && threed::InFront(view, day.b)) {
            day.pa = threed::Project(view, day.a, scene.SH);
            day.pb = threed::Project(view, day.b, scene.SH);
        }
        return day;
    };
    if (end - first < 2)
        return;
    Day from = dayAt(first);
    QList<QPoint> points;
    for (int d = first; d + 1 < end; ++d) {
        const Day to = dayAt(d + 1);
        const Pixel corners[4] = {from.pa, from.pb, to.pb, to.pa};
        if (from.pa && from.pb && to.pa && to.pb) {
            if (mayShow(corners, 4, scene.picture)) {
                points = {*corners[0], *corners[1], *corners[2], *corners[3]};
                drawing::polygon(scene.surface, points);
            }
        } else {
            const Point3 quad[4] = {from.a, from.b, to.b, to.a};
            points = threed::ProjectPolygonInFront(view, quad, scene.SH);
            if (points.size() >= 2)
                drawing::polygon(scene.surface, points);
        }
        from = to;
    }
}

// Draws a box's edges, each cut at the near plane; after the label edge,
// `afterLabelEdge` gets c3 and c7 when both stand in front.
template <typename AfterLabelEdge>
void drawBox(SceneDrawing& scene, const BoxCorners& box, AfterLabelEdge afterLabelEdge)
{
    Point3 corners[8];
    for (int k = 0; k < 8; ++k)
        corners[k] = threed::Rotate(scene.view, box[static_cast<std::size_t>(k)]);
    for (int e = 0; e < 12; ++e) {
        const auto line = threed::ProjectLineInFront(scene.view, corners[MonthBoxEdges[e][0]],
                                                     corners[MonthBoxEdges[e][1]], scene.SH);
        if (line)
            drawing::polyline(scene.surface, {line->first, line->second});
        if (e == LabelEdge && threed::InFront(scene.view, corners[2]) &&
            threed::InFront(scene.view, corners[6]))
            afterLabelEdge(threed::Project(scene.view, corners[2], scene.SH),
                           threed::Project(scene.view, corners[6], scene.SH));
    }
}

// A month label at (x of c7, y of c3): moved inside the picture where its edge
// would cut it, left out where it would run into a label drawn before.
void drawLabel(SceneDrawing& scene, QDate month, const Pixel& c3, const Pixel& c7)
{
    if (!c3 || !c7)
        return;
    drawing::PictureSurface& surface = scene.surface;
    const QString year = QStringLiteral(" %1 ").arg(month.year());
    const QString slash = QStringLiteral("/");
    const QString number = QStringLiteral(" %1 ").arg(month.month());
    const int widthTwips =
        surface.textWidth(year) + surface.textWidth(slash) + surface.textWidth(number);
    const QSize size((widthTwips + text::TwipsPerPixel - 1) / text::TwipsPerPixel,
                     (surface.lineHeight() + text::TwipsPerPixel - 1) / text::TwipsPerPixel);
    QRect rect(QPoint(c7->x(), c3->y()), size);
    if (!rect.intersects(scene.picture))
        return;
    rect.moveLeft(std::min(rect.left(), scene.picture.right() + 1 - size.width()));
    rect.moveTop(std::min(rect.top(), scene.picture.bottom() + 1 - size.height()));
    rect.moveLeft(std::max(rect.left(), 0));
    rect.moveTop(std::max(rect.top(), 0));
    for (const QRect& drawn : std::as_const(scene.labels))
        if (drawn.intersects(rect))
            return;
    scene.labels.append(rect);
    surface.setCurrentX(text::pixelsToTwips(rect.left()));
    surface.setCurrentY(text::pixelsToTwips(rect.top()));
    surface.print({month.year(), "/", month.month()}, false);
}

} // namespace

void DrawMonthScene(drawing::PictureSurface& surface, const addins::DayTable& days,
                    const ViewParameters& view)
{
    const MonthScene months = BuildMonthScene(days);
    const int SH = surface.image().height();
    SceneDrawing scene{surface, view, SH, QRect(0, 0, surface.image().width(), SH), {}, {}};

    surface.clear();
    if (months.months.empty())
        return;
    const int monthCount = static_cast<int>(months.months.size());
    std::vector<MonthSight> sight(static_cast<std::size_t>(monthCount));
    for (int k = 0; k < monthCount; ++k)
        sight[static_cast<std::size_t>(k)] = monthSight(scene, months, k);

    surface.setForeColor(Qt::black);
    const int n = days.dayCount();
    for (int k = 0; k < monthCount; ++k) {
        if (sight[static_cast<std::size_t>(k)] == MonthSight::Hidden)
            continue;
        const int first = months.monthFirstDay[static_cast<std::size_t>(k)];
        const int end =
            k + 1 < monthCount ? months.monthFirstDay[static_cast<std::size_t>(k + 1)] : n;
        drawRibbon(scene, months, first, end);
    }

    surface.setForeColor(QColor(150, 150, 150));
    const int M = months.monthChanges();
    drawBox(scene, MonthBox(0, MonthDepth * M, months.top), [](const Pixel&, const Pixel&) {});
    for (int k = 0; k < M; ++k) {
        const MonthSight s = sight[static_cast<std::size_t>(k)];
        if (s == MonthSight::Hidden)
            continue;
        const QDate month = months.months[static_cast<std::size_t>(k)];
        drawBox(scene, MonthBox(MonthDepth * k, MonthDepth * (k + 1), months.top),
                [&](const Pixel& c3, const Pixel& c7) {
                    // A month of one pixel has no room for its label.
                    if (s == MonthSight::Shown)
                        drawLabel(scene, month, c3, c7);
                });
    }
}

} // namespace cyclora
