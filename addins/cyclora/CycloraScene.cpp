#include "addins/cyclora/CycloraScene.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/drawing/PictureSurface.h"
#include "common/text/Twips.h"

#include <QHash>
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

MonthScene IndexMonths(const addins::DayTable& days)
{
    MonthScene s;
    const int n = days.dayCount();
    if (n == 0)
        return s;
    double largest = days.overall.front();
    double smallest = std::min(0.0, largest);
    for (const double value : days.overall) {
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
    }
    s.top = largest / 5;
    s.bottom = smallest / 5;
    // Month by month rather than day by day: a period may span millennia.
    const QDate first = days.date(0);
    QDate month(first.year(), first.month(), 1);
    for (;;) {
        const qint64 d = month < first ? 0 : first.daysTo(month);
        if (d >= n)
            break;
        s.months.push_back(month);
        s.monthFirstDay.push_back(static_cast<int>(d));
        month = month.addMonths(1);
    }
    return s;
}

MonthScene BuildMonthScene(const addins::DayTable& days)
{
    MonthScene s = IndexMonths(days);
    const int n = days.dayCount();
    s.front.reserve(static_cast<std::size_t>(n));
    s.monthStarts.assign(static_cast<std::size_t>(n), false);
    for (int k = 0; k < static_cast<int>(s.months.size()); ++k) {
        const int first = s.monthFirstDay[static_cast<std::size_t>(k)];
        if (k > 0)
            s.monthStarts[static_cast<std::size_t>(first)] = true;
        const int end = MonthEnd(s, k, n);
        for (int d = first; d < end; ++d)
            s.front.push_back(RibbonPoint(s, days, k, d));
    }
    return s;
}

int MonthEnd(const MonthScene& scene, int k, int dayCount)
{
    return k + 1 < static_cast<int>(scene.months.size())
               ? scene.monthFirstDay[static_cast<std::size_t>(k) + 1]
               : dayCount;
}

Point3 RibbonPoint(const MonthScene& scene, const addins::DayTable& days, int k, int d)
{
    const int first = scene.monthFirstDay[static_cast<std::size_t>(k)];
    // The period's first month may start on any day; the others on the 1st.
    const int firstDayOfMonth = k == 0 ? days.date(0).day() : 1;
    return Point3{DayWidth * (firstDayOfMonth + d - first),
                  days.overall[static_cast<std::size_t>(d)] / 5, MonthDepth * k};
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
    threed::Rotation rotate;
    int SH;
    QRect picture;
    QSet<QPoint> farPixels;
    QList<QRect> labels;
    // One painter for the shapes, put aside while a label is printed.
    std::optional<drawing::ShapePainter> painter;
    QHash<QString, int> textWidths;

    drawing::ShapePainter& shapes()
    {
        if (!painter)
            painter.emplace(surface);
        return *painter;
    }
    int textWidth(const QString& s)
    {
        auto it = textWidths.find(s);
        if (it == textWidths.end())
            it = textWidths.insert(s, surface.textWidth(s));
        return *it;
    }
};

// How much of a month can show. A month seen as one pixel or a line (its box
// one pixel high or wide, as far months are from most views) shows its box
// only: the box's edges, drawn after every ribbon, are joined and cover
// every pixel between its corners, and the ribbon lies inside the box.
// Drawing its ribbon would change no pixel, and a period of millennia has
// tens of thousands of such months.
enum class MonthSight { Hidden, OnePixel, Line, Shown };

// Whether anything of the space of month k (its ribbon and its box) can show:
// nothing when it is wholly behind the eye or off the picture; one pixel
// when it lies wholly in front and projects into one pixel, which another
// such month may already have taken; a line when it projects into one row or
// column of pixels.
MonthSight monthSight(SceneDrawing& scene, const MonthScene& months, int k)
{
    // The month's box, reaching down to the lowest ribbon.
    BoxCorners box = MonthBox(MonthDepth * k, MonthDepth * (k + 1), months.top);
    for (Point3& corner : box)
        if (corner.y == 0)
            corner.y = months.bottom;
    bool allInFront = true, anyInFront = false;
    QRect covered;
    for (const Point3& corner : box) {
        const Point3 r = scene.rotate(corner);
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
    // Thicker lines could reach past the box's edges.
    if ((covered.width() == 1 || covered.height() == 1) && scene.surface.lineWidth() == 1)
        return MonthSight::Line;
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
void drawRibbon(SceneDrawing& scene, const MonthScene& months, const addins::DayTable& days, int k)
{
    const int first = months.monthFirstDay[static_cast<std::size_t>(k)];
    const int end = MonthEnd(months, k, days.dayCount());
    const ViewParameters& view = scene.view;
    struct Day {
        Point3 a, b;  // rotated
        Pixel pa, pb; // projected, when both stand in front
    };
    auto dayAt = [&](int d) {
        Day day;
        const Point3 front = RibbonPoint(months, days, k, d);
        day.a = scene.rotate(front);
        day.b = scene.rotate(behind(front));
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
                const QPoint quad[4] = {*corners[0], *corners[1], *corners[2], *corners[3]};
                scene.shapes().polygon(quad, 4);
            }
        } else {
            const Point3 quad[4] = {from.a, from.b, to.b, to.a};
            points = threed::ProjectPolygonInFront(view, quad, scene.SH);
            if (points.size() >= 2)
                scene.shapes().polygon(points.constData(), static_cast<int>(points.size()));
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
        corners[k] = scene.rotate(box[static_cast<std::size_t>(k)]);
    for (int e = 0; e < 12; ++e) {
        const auto line = threed::ProjectLineInFront(scene.view, corners[MonthBoxEdges[e][0]],
                                                     corners[MonthBoxEdges[e][1]], scene.SH);
        if (line)
            scene.shapes().line(line->first, line->second);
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
    const int widthTwips = scene.textWidth(year) + scene.textWidth(slash) + scene.textWidth(number);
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
    scene.painter.reset();
    surface.setCurrentX(text::pixelsToTwips(rect.left()));
    surface.setCurrentY(text::pixelsToTwips(rect.top()));
    surface.print({month.year(), "/", month.month()}, false);
}

} // namespace

void DrawMonthScene(drawing::PictureSurface& surface, const addins::DayTable& days,
                    const ViewParameters& view)
{
    const MonthScene months = IndexMonths(days);
    const int SH = surface.image().height();
    SceneDrawing scene{
        surface, view, threed::Rotation(view), SH, QRect(0, 0, surface.image().width(), SH), {}, {},
        {},      {}};

    surface.clear();
    if (months.months.empty())
        return;
    const int monthCount = static_cast<int>(months.months.size());
    std::vector<MonthSight> sight(static_cast<std::size_t>(monthCount));
    for (int k = 0; k < monthCount; ++k)
        sight[static_cast<std::size_t>(k)] = monthSight(scene, months, k);

    surface.setForeColor(Qt::black);
    for (int k = 0; k < monthCount; ++k)
        if (sight[static_cast<std::size_t>(k)] == MonthSight::Shown)
            drawRibbon(scene, months, days, k);
    // The painter takes the fore colour at its start.
    scene.painter.reset();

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
                    if (s != MonthSight::OnePixel)
                        drawLabel(scene, month, c3, c7);
                });
    }
}

} // namespace cyclora
