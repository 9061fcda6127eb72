// Hebdora's projection and scene: points against hand-computed ones, and the
// room, legend and markers probed in the rendered picture.

#include "addins/hebdora/HebdoraScene.h"

#include "common/drawing/PictureSurface.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace hebdora;
using namespace Qt::StringLiterals;

namespace {

// A picture of 400 x 300 pixels: its centre is (3000, 2250) twips.
constexpr int kW = 6000;
constexpr int kH = 4500;

struct Expected {
    int X, Y, depth;
};

// The room's corners in units of 900, as listed for the frame.
constexpr int kCorners[8][3] = {{-2, -1, -1}, {-2, -1, 1}, {2, -1, 1}, {2, -1, -1},
                                {-2, 1, -1},  {-2, 1, 1},  {2, 1, 1},  {2, 1, -1}};

Point3 corner(int k)
{
    return {900.0 * kCorners[k][0], 900.0 * kCorners[k][1], 900.0 * kCorners[k][2]};
}

TEST(ProjectPoint, CornersAgainstHandComputedPoints)
{
    struct Case {
        const char* name;
        ViewParameters view;
        Expected corners[8];
    };
    // Worked out by hand from the rotation, the two roundings and eight
    // perspective steps (halves to even).
    const std::vector<Case> cases = {
        {"start angles: seen slightly from above",
         {0.15, 0, 0, 100000, 1},
         {{-1694, -964, -755},
          {-1955, -821, 1024},
          {1954, -821, 1024},
          {1695, -964, -755},
          {-1658, 697, -1024},
          {-1913, 1087, 755},
          {1912, 1087, 755},
          {1660, 697, -1024}}},
        // Near points are pulled far apart by the eightfold step.
        {"zoom 3, distance 10000",
         {0.15, 0, 0, 10000, 3},
         {{-1046, -592, -2265},
          {-101928, -42857, 3072},
          {101571, -42857, 3072},
          {1063, -592, -2265},
          {-625, 274, -3072},
          {-42210, 23906, 2265},
          {42074, 23906, 2265},
          {642, 274, -3072}}},
        // 755 x 1.5 = 1132.5 goes to the even 1132, not to 1133.
        {"zoom 1.5 rounds halves to even",
         {0.15, 0, 0, 100000, 1.5},
         {{-2467, -1403, -1132},
          {-3057, -1283, 1536},
          {3055, -1283, 1536},
          {2468, -1403, -1132},
          {-2389, 1003, -1536},
          {-2958, 1682, 1132},
          {2956, 1682, 1132},
          {2391, 1003, -1536}}},
        // Z first, then Y, then X: another order gives other points.
        {"all three angles",
         {1.2, -0.5, 0.3, 100000, 1},
         {{-1277, -1697, -326},
          {-2218, -276, 247},
          {977, 1020, 1836},
          {1889, -655, 1263},
          {-728, -760, -1836},
          {-1543, 535, -1263},
          {1345, 1788, 326},
          {2132, 265, -247}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 8; ++k) {
            const ScenePoint p = ProjectPoint(c.view, corner(k));
            EXPECT_TRUE(p.shown) << k;
            EXPECT_EQ(p.X, c.corners[k].X) << "corner " << k;
            EXPECT_EQ(p.Y, c.corners[k].Y) << "corner " << k;
            EXPECT_EQ(p.depth, c.corners[k].depth) << "corner " << k;
        }
    }
}

TEST(ProjectPoint, PixelsAndThePointAtTheEye)
{
    // Twips from the centre plus half the picture, over 15, halves to even.
    EXPECT_EQ(PixelOf({-1694, -964, 0, true}, kW, kH), QPoint(87, 86));  // 87.07, 85.73
    EXPECT_EQ(PixelOf({22, 22, 0, true}, 6015, 4515), QPoint(202, 152)); // half a pixel of centre
    EXPECT_EQ(PixelOf({0, 0, 0, true}, 15 * 5, 15 * 3), QPoint(2, 2));   // 2.5 and 1.5

    // A corner 755 deep with the eye at 755: perspective has no answer there.
    const ViewParameters atEye{0.15, 0, 0, 755, 1};
    const ScenePoint p = ProjectPoint(atEye, corner(6));
    EXPECT_EQ(p.depth, 755);
    EXPECT_FALSE(p.shown);
    EXPECT_EQ(PixelOf(p, kW, kH), std::nullopt);
}

TEST(ProjectPoint, OutlinesSplitWhereTheyPassBehindTheEye)
{
    // Eye at depth 400, all angles 0: a point's depth is its z.
    const ViewParameters view{0, 0, 0, 400, 1};
    const auto px = [&view](Point3 p) { return *PixelOf(ProjectPoint(view, p), kW, kH); };
    const Point3 a{-1800, 900, -900}, b{1800, 900, -900}, c{1800, 900, 0}, d{-1800, 900, 0};
    const Point3 behind{0, 900, 900};
    struct Case {
        const char* name;
        std::vector<Point3> line;
        // Each run's first and last pixel; nullopt where the run is cut.
        std::vector<std::pair<std::optional<QPoint>, std::optional<QPoint>>> runs;
    };
    const std::vector<Case> cases = {
        {"all in front: one run, corner to corner", {a, b, c, d, a}, {{px(a), px(a)}}},
        {"one corner behind: the outline opens there",
         {a, b, behind, d, a},
         {{px(a), std::nullopt}, {std::nullopt, px(a)}}},
        {"starting behind", {behind, d, a}, {{std::nullopt, px(a)}}},
        {"wholly behind", {behind, Point3{0, 0, 800}}, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<Point3> eye;
        for (const Point3& p : t.line)
            eye.push_back(EyeSpacePoint(view, p));
        const QList<QList<QPoint>> runs = PolylinePixelsInFront(view, eye, kW, kH);
        ASSERT_EQ(runs.size(), qsizetype(t.runs.size()));
        for (qsizetype i = 0; i < runs.size(); ++i) {
            ASSERT_GE(runs[i].size(), 2);
            if (t.runs[i].first) {
                EXPECT_EQ(runs[i].first(), *t.runs[i].first) << i;
            }
            if (t.runs[i].second) {
                EXPECT_EQ(runs[i].last(), *t.runs[i].second) << i;
            }
        }
    }
    // Every corner in front keeps its pixel, in order.
    const std::vector<Point3> square = {EyeSpacePoint(view, a), EyeSpacePoint(view, b),
                                        EyeSpacePoint(view, c), EyeSpacePoint(view, d)};
    EXPECT_EQ(PolygonPixelsInFront(view, square, kW, kH),
              (QList<QPoint>{px(a), px(b), px(c), px(d)}));
}

// The scene on a black 400 x 300 picture.
drawing::PictureSurface drawScene(const ViewParameters& view, const WeekGraph* graph)
{
    drawing::PictureSurface surface(kW, kH);
    framedraw(surface, view, graph);
    return surface;
}

QPoint pixel(const ViewParameters& view, Point3 p)
{
    return *PixelOf(ProjectPoint(view, p), kW, kH);
}

const QString kFrame = nameOf(SceneColor::Frame);
const QString kLit = nameOf(SceneColor::FloorLit);
const QString kDark = nameOf(SceneColor::FloorDark);
const QString kOutline = nameOf(SceneColor::Outline);

TEST(Framedraw, FloorIsLitWhileTheCeilingIsAtLeastAsNear)
{
    struct Case {
        const char* name;
        ViewParameters view;
        QString floor;
    };
    const std::vector<Case> cases = {
        {"start: from above", {0.15, 0, 0, 100000, 1}, kLit},
        // Level: ceiling and floor depths are equal, and equal counts as lit.
        {"all angles 0", {0, 0, 0, 100000, 1}, kLit},
        {"from below", {-0.15, 0, 0, 100000, 1}, kDark},
        {"turned about y only", {0.4, 2.0, 0, 100000, 1}, kLit},
        // Turned over, the ceiling is drawn below the floor; the nearer one still decides.
        {"turned over, ceiling nearer", {3.0, 0, 0, 100000, 1}, kLit},
        {"turned over, floor nearer", {-3.0, 0, 0, 100000, 1}, kDark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const drawing::PictureSurface s = drawScene(c.view, nullptr);
        const QPoint middle = pixel(c.view, {0, 900, 0});
        EXPECT_EQ(colorAt(s.image(), middle.x(), middle.y()), c.floor);
        EXPECT_EQ(colorAt(s.image(), 2, 2), nameOf(Qt::black));
    }
}

TEST(Framedraw, SixFaceOutlinesThroughTheCorners)
{
    const ViewParameters view{0.15, 0, 0, 100000, 1};
    const drawing::PictureSurface s = drawScene(view, nullptr);
    const QImage& image = s.image();
    // Every corner is on the outlines, drawn over the floor.
    for (int k = 0; k < 8; ++k) {
        const QPoint p = pixel(view, corner(k));
        EXPECT_EQ(colorAt(image, p.x(), p.y()), kFrame) << "corner " << k;
    }
    // The level edges: back and front of the ceiling (y -964, -821 twips) and
    // of the floor (697, 1087), halfway along.
    for (const int y : {-964, -821, 697, 1087})
        EXPECT_EQ(colorAt(image, 200, PixelOf({0, y, 0, true}, kW, kH)->y()), kFrame) << y;
    // Inside the back wall nothing is drawn.
    EXPECT_EQ(colorAt(image, 200, 150), nameOf(Qt::black));
    // No legend without the weekday graph.
    EXPECT_EQ(colorAt(image, 24, 24), nameOf(Qt::black));
    EXPECT_TRUE(s.printedTexts().isEmpty());
}

TEST(Framedraw, ZoomThreeAtTheNearestDistanceStillDrawsTheRoom)
{
    // The front corners land tens of thousands of pixels off the picture.
    const ViewParameters view{0.15, 0, 0, 10000, 3};
    const drawing::PictureSurface s = drawScene(view, nullptr);
    const QImage& image = s.image();
    // Back edges of ceiling (y -592) and floor (y 274) cross the middle.
    EXPECT_EQ(colorAt(image, 200, 111), kFrame);
    EXPECT_EQ(colorAt(image, 200, 168), kFrame);
    // The floor in front of its back edge fills the lower picture.
    EXPECT_EQ(colorAt(image, 200, 250), kLit);
    EXPECT_EQ(colorAt(image, 200, 140), nameOf(Qt::black));
}

// Eye at depth 400 with all angles 0: the eye stands inside the room, its
// front part (z 400 ... 900) behind the eye. Drawn anyway, that part would
// come out shrunk about the centre: the front face between x 180 and 220,
// its top edge on row 140 and its bottom edge on row 161. The side edges in
// front cross those rows at the face's ends, so the probes keep to its middle.
const ViewParameters kEyeInsideTheRoom{0, 0, 0, 400, 1};

bool anyColourIn(const QImage& image, QRect area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colorAt(image, x, y) == nameOf(colour))
                return true;
    return false;
}

TEST(Framedraw, NothingBehindTheEyeIsDrawn)
{
    const drawing::PictureSurface s = drawScene(kEyeInsideTheRoom, nullptr);
    const QImage& image = s.image();
    // Where the front face would have been: no frame line, above the centre
    // black, below it the floor running on towards the viewer.
    EXPECT_FALSE(anyColourIn(image, QRect(190, 138, 21, 5), SceneColor::Frame));
    EXPECT_FALSE(anyColourIn(image, QRect(190, 159, 21, 5), SceneColor::Frame));
    EXPECT_EQ(colorAt(image, 200, 140), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, 200, 161), kLit);
    // The part in front still reaches out: the floor fills the lower corners
    // and the ceiling's side edges run from the centre towards the upper ones.
    EXPECT_EQ(colorAt(image, 10, 290), kLit);
    EXPECT_EQ(colorAt(image, 390, 290), kLit);
    EXPECT_EQ(colorAt(image, 200, 20), nameOf(Qt::black));
    EXPECT_TRUE(anyColourIn(image, QRect(0, 50, 400, 1), SceneColor::Frame));
}

// May 2001 selected; weekday d of row r (0 the month before last) holds `amounts`.
WeekGraph graphOf(std::map<std::pair<int, int>, double> amounts, double weekMax)
{
    WeekGraph g;
    g.month = {2001, 5};
    for (const auto& [at, amount] : amounts)
        g.table.sums[at.second][2 - at.first] = amount;
    g.WeekMax = weekMax;
    return g;
}

// Well above the room so the top faces show large.
const ViewParameters kFromAbove{0.8, 0, 0, 100000, 1};
const ViewParameters kFromBelow{-0.8, 0, 0, 100000, 1};

// A point of the top of marker (row r, weekday d) at height h: `along` twips
// from its left edge, halfway back to front.
Point3 onTop(int r, int d, double h, double along = 120)
{
    return {480.0 * d - 1560 + along, 900 - h, 600.0 * r - 660 + 120};
}

bool colourNear(const QImage& image, QPoint p, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        if (colorAt(image, p.x(), p.y() + dy) == nameOf(colour))
            return true;
    }
    return false;
}

TEST(Weekgraphpartsset, MarkerTopsBrightFromAboveDarkFromBelowAndFlatWhenEmpty)
{
    // Row 2 (the selected month): Monday 1000 (the largest), Tuesday nothing,
    // Wednesday 500.
    const WeekGraph g = graphOf({{{2, 0}, 1000}, {{2, 2}, 500}}, 1000);
    struct Case {
        const char* name;
        ViewParameters view;
        int weekday;
        double height;
        QColor fill;
    };
    const std::vector<Case> cases = {
        {"full height from above", kFromAbove, 0, 1800, MonthColor(2, true)},
        {"half height from above", kFromAbove, 2, 900, MonthColor(2, true)},
        {"no spending: flat and dark", kFromAbove, 1, 0, MonthColor(2, false)},
        {"full height from below", kFromBelow, 0, 1800, MonthColor(2, false)},
        {"no spending from below", kFromBelow, 1, 0, MonthColor(2, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const drawing::PictureSurface s = drawScene(c.view, &g);
        // Left of the centre, clear of the line to the next marker.
        const QPoint inside = pixel(c.view, onTop(2, c.weekday, c.height, 60));
        EXPECT_EQ(colorAt(s.image(), inside.x(), inside.y()), nameOf(c.fill));
        // The outline runs along the top's front edge.
        const Point3 front = onTop(2, c.weekday, c.height, 60);
        EXPECT_TRUE(colourNear(s.image(), pixel(c.view, {front.x, front.y, front.z + 120}),
                               SceneColor::Outline));
    }
}

TEST(Weekgraphpartsset, NothingSeenYetPutsEveryMarkerOnTheFloor)
{
    const WeekGraph empty = graphOf({}, 0);
    const drawing::PictureSurface s = drawScene(kFromAbove, &empty);
    for (int r = 0; r < 3; ++r) {
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(MarkerHeight(empty, d, r), 0);
            const QPoint inside = pixel(kFromAbove, onTop(r, d, 0, 60));
            EXPECT_EQ(colorAt(s.image(), inside.x(), inside.y()), nameOf(MonthColor(r, false)))
                << r << " " << d;
        }
    }
}

TEST(Weekgraphpartsset, TopsOfARowAreJoinedBeforeEachMarkerIsDrawn)
{
    // Last month (row 1): 600 on Saturday and Sunday, half of WeekMax, so the
    // line between their centres is level; nothing Monday to Friday.
    const WeekGraph g = graphOf({{{1, 5}, 600}, {{1, 6}, 600}}, 1200);
    const QColor bright = MonthColor(1, true);
    const QColor dark = MonthColor(1, false);
    // Seen from below, so the tops are dark and the bright line stands out.
    const drawing::PictureSurface s = drawScene(kFromBelow, &g);
    const QImage& image = s.image();
    const QPoint saturday = pixel(kFromBelow, onTop(1, 5, 900));
    const QPoint sunday = pixel(kFromBelow, onTop(1, 6, 900));
    ASSERT_EQ(saturday.y(), sunday.y());

    // Between the two markers the line is two pixels wide.
    const int midX = (saturday.x() + sunday.x()) / 2;
    int lined = 0;
    for (int y = saturday.y() - 4; y <= saturday.y() + 4; ++y)
        lined += colorAt(image, midX, y) == nameOf(bright);
    EXPECT_EQ(lined, 2);
    // Sunday's line starts at its centre and Sunday's top is drawn over it;
    // it ends on Saturday's centre, over Saturday's top.
    EXPECT_EQ(colorAt(image, sunday.x(), sunday.y()), nameOf(dark));
    EXPECT_TRUE(colourNear(image, saturday, bright));
    // Friday, on the floor, is joined to Saturday too.
    const QPoint friday = pixel(kFromBelow, onTop(1, 4, 0));
    EXPECT_TRUE(colourNear(image, (friday + saturday) / 2, bright));
}

TEST(Weekgraphpartsset, LegendOfTheThreeMonthsAcrossAYearEnd)
{
    WeekGraph g = graphOf({}, 0);
    g.month = {2001, 1};
    const drawing::PictureSurface s = drawScene({0.15, 0, 0, 100000, 1}, &g);
    const QImage& image = s.image();
    for (int i = 0; i < 3; ++i) {
        const int y = 16 + 18 * i;
        EXPECT_EQ(colorAt(image, 24, y + 8), nameOf(MonthColor(i, true))) << i;
        EXPECT_EQ(colorAt(image, 40, y + 8), nameOf(MonthColor(i, false))) << i;
        EXPECT_EQ(colorAt(image, 16, y), kOutline) << i;
        EXPECT_EQ(colorAt(image, 48, y + 16), kOutline) << i;
    }
    std::map<int, QString> lines; // by y, items joined
    for (const drawing::PrintedText& t : s.printedTexts()) {
        if (t.yTwips < 1000) {
            if (!lines.contains(t.yTwips)) {
                EXPECT_EQ(t.xTwips, 750);
            }
            lines[t.yTwips] += t.text;
            EXPECT_EQ(t.color, SceneColor::Text);
        }
    }
    EXPECT_EQ(lines, (std::map<int, QString>{{270, u" 2000 年 11 月"_s},
                                             {540, u" 2000 年 12 月"_s},
                                             {810, u" 2001 年 1 月"_s}}));
}

TEST(DrawMonthLegend, StaysOnTopOfTheRoomOnItsOwnGround)
{
    // Steeply from below and zoomed, the floor covers the whole picture.
    const ViewParameters view{-1.2, 0, 0, 100000, 5};
    const WeekGraph g = graphOf({}, 0);
    const drawing::PictureSurface s = drawScene(view, &g);
    const QImage& image = s.image();
    EXPECT_EQ(colorAt(image, 200, 100), kDark);
    // The legend's squares, and black between and around them.
    EXPECT_EQ(colorAt(image, 24, 24), nameOf(MonthColor(0, true)));
    EXPECT_EQ(colorAt(image, 40, 60), nameOf(MonthColor(2, false)));
    EXPECT_EQ(colorAt(image, 14, 40), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, 53, 68), nameOf(Qt::black));
    EXPECT_EQ(colorAt(image, 30, 75), kDark); // just below it
}

TEST(Weekgraphpartsset, WeekdayNamesBeforeTheFrontRow)
{
    const WeekGraph g = graphOf({}, 0);
    const drawing::PictureSurface s = drawScene({0.15, 0, 0, 100000, 1}, &g);
    std::vector<std::pair<QPoint, QString>> names;
    for (const drawing::PrintedText& t : s.printedTexts()) {
        if (t.yTwips >= 1000)
            names.emplace_back(QPoint(t.xTwips, t.yTwips), t.text);
    }
    // (x0, 900, 1380) projects to X = -1723 + 530d (about), Y 1209; plus 15 and the centre.
    const std::vector<std::pair<QPoint, QString>> expected = {
        {{1292, 3474}, u"月"_s}, {{1822, 3474}, u"火"_s}, {{2352, 3474}, u"水"_s},
        {{2881, 3474}, u"木"_s}, {{3411, 3474}, u"金"_s}, {{3941, 3474}, u"土"_s},
        {{4471, 3474}, u"日"_s}};
    EXPECT_EQ(names, expected);
}

TEST(Weekgraphpartsset, PointsAtTheEyeAreLeftOut)
{
    // All angles 0: the weekday names' points are 1380 deep, where the eye is.
    const WeekGraph g = graphOf({{{0, 0}, 100}}, 100);
    const drawing::PictureSurface s = drawScene({0, 0, 0, 1380, 1}, &g);
    for (const drawing::PrintedText& t : s.printedTexts())
        EXPECT_LT(t.yTwips, 1000) << t.text.toStdString(); // the legend only
    EXPECT_EQ(s.printedTexts().size(), 12);
}

TEST(Weekgraphpartsset, MarkersAndNamesBehindTheEyeAreLeftOut)
{
    // The selected month's row (z 540 ... 780) and the weekday names' points
    // (z 1380) stand behind the eye; Sunday's top at full height would have
    // come out across x 332 ... 356 on row 59.
    const WeekGraph g = graphOf({{{2, 6}, 1000}, {{0, 6}, 1000}}, 1000);
    const drawing::PictureSurface s = drawScene(kEyeInsideTheRoom, &g);
    for (const drawing::PrintedText& t : s.printedTexts())
        EXPECT_LT(t.yTwips, 1000) << t.text.toStdString(); // the legend only
    const QRect sundayTop(325, 55, 40, 9);
    for (const QColor& c : {SceneColor::Outline, MonthColor(2, true), MonthColor(2, false)})
        EXPECT_FALSE(anyColourIn(s.image(), sundayTop, c)) << nameOf(c).toStdString();
}

} // namespace
