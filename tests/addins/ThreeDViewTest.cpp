// The 3-D viewing frame's arithmetic: rotated and projected points against
// hand-computed pixels, the boxes read into view parameters, and the rules
// behind the zoom, move and drag controls.

#include "addins/threed/ThreeDView.h"

#include "addins/threed/NearClip.h"

#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace threed;
using namespace Qt::StringLiterals;

namespace {

constexpr double Quarter = std::numbers::pi / 2;

ViewParameters cycloraStart()
{
    // Eye (200, 200, -1000), offsets (50, 50), magnification 0.3, no rotation.
    return {200, 200, -1000, 50, 50, 0.3, 0, 0, 0};
}

TEST(ThreeDProjection, PointsAgainstHandComputedPixels)
{
    struct Case {
        const char* name;
        ViewParameters view;
        Point3 point;
        int SH;
        QPoint expected;
    };
    ViewParameters unit = cycloraStart();
    unit.m = 1;
    ViewParameters halves{0, 0, -100, 0, 0, 1, 0, 0, 0};
    ViewParameters turnX = unit, turnY = unit, turnZ = unit, turnXY = unit;
    turnX.aX = Quarter;
    turnY.aY = Quarter;
    turnZ.aZ = Quarter;
    turnXY.aX = Quarter;
    turnXY.aY = Quarter;
    const std::vector<Case> cases = {
        {"origin lands on the offsets", cycloraStart(), {0, 0, 0}, 400, {50, 350}},
        // x,y,z * 0.3 = 300,150,300; X = (200*300 + 1000*300)/1300 = 276.92,
        // Y = (200*300 + 1000*150)/1300 = 161.54.
        {"magnified and projected", cycloraStart(), {1000, 500, 1000}, 400, {327, 188}},
        // X = 100*5/200 = 2.5 -> 2, row 10 - 2.5 = 7.5 -> 8.
        {"halves go to the even pixel", halves, {5, 5, 100}, 10, {2, 8}},
        // X = 0.5 -> 0, row 9.5 -> 10.
        {"halves go to the even pixel, downwards", halves, {1, 1, 100}, 10, {0, 10}},
        // About x by a quarter: (0, 100, 0) goes to depth 100 on the axis:
        // X = Y = 200*100/1100 = 18.18.
        {"x turn", turnX, {0, 100, 0}, 400, {68, 332}},
        // About y by a quarter: (100, 0, 0) comes to depth -100: X = Y = -20000/900.
        {"y turn", turnY, {100, 0, 0}, 400, {28, 372}},
        // About z by a quarter: (100, 0, 0) stands up to (0, 100, 0).
        {"z turn", turnZ, {100, 0, 0}, 400, {50, 250}},
        // x first: (0, 100, 0) -> (0, 0, 100) -> (100, 0, 0); y first would
        // leave it at depth 100 on the axis.
        {"x turn before y turn", turnXY, {0, 100, 0}, 400, {150, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QPoint> p = RotateAndProject(c.view, c.point, c.SH);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(*p, c.expected);
    }
}

TEST(ThreeDProjection, PointAtTheEyesDepthIsLeftOut)
{
    // 0.5 * -200 is the eye's depth -100.
    const ViewParameters view{0, 0, -100, 0, 0, 0.5, 0, 0, 0};
    EXPECT_FALSE(Project(view, {10, 10, -200}, 100).has_value());
    EXPECT_TRUE(Project(view, {10, 10, -199}, 100).has_value());
    // A point a hair off the eye's depth is thrown beyond any int: left out too.
    EXPECT_FALSE(Project(view, {1e6, 1e6, -200 + 1e-9}, 100).has_value());
}

TEST(ThreeDProjection, WhatLiesBehindTheEyeIsCutAtTheNearPlane)
{
    // Eye at depth -100, magnification 1: the near plane stands at depth -99.
    const ViewParameters view{0, 0, -100, 200, 150, 1, 0, 0, 0};
    constexpr int SH = 300;
    const double plane = view.ez + NearDistance;
    struct Case {
        const char* name;
        std::vector<Point3> polygon;
        // Corners kept as they are, and corners cut onto the plane.
        int kept;
        int cut;
    };
    const std::vector<Case> cases = {
        {"wholly in front", {{0, 0, 0}, {50, 0, 0}, {50, 50, 100}, {0, 50, 100}}, 4, 0},
        {"wholly behind", {{0, 0, -150}, {50, 0, -150}, {50, 50, -200}, {0, 50, -200}}, 0, 0},
        // Two corners behind: each crossing edge gives one corner on the plane.
        {"reaching behind", {{0, 0, -300}, {50, 0, -300}, {50, 50, 100}, {0, 50, 100}}, 2, 2},
        // One corner behind: it is replaced by two on the plane.
        {"one corner behind", {{0, 0, -300}, {50, 0, 0}, {50, 50, 100}, {0, 50, 0}}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Point3> kept =
            ClipPolygonToNear(std::span<const Point3>(c.polygon), NearDistance,
                              [&view](const Point3& p) { return DepthAhead(view, p); });
        ASSERT_EQ(static_cast<int>(kept.size()), c.kept + c.cut);
        int onPlane = 0;
        for (const Point3& p : kept) {
            EXPECT_GE(p.z, plane - 1e-9);
            if (std::abs(p.z - plane) < 1e-9)
                ++onPlane;
        }
        EXPECT_EQ(onPlane, c.cut);
        // The projected polygon has a pixel for each kept corner, and no
        // pixel from a mirrored point: all of them lie on the picture side
        // the scene is on (x and y up from the offsets).
        const QList<QPoint> pixels = ProjectPolygonInFront(view, c.polygon, SH);
        EXPECT_EQ(pixels.size(), static_cast<qsizetype>(kept.size()));
        for (const QPoint& p : pixels) {
            EXPECT_GE(p.x(), 200);
            EXPECT_LE(p.y(), SH - 150);
        }
    }

    // A line: its part behind is cut off, one wholly behind is left out.
    const auto cut = ProjectLineInFront(view, {0, 0, -300}, {50, 50, 100}, SH);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->second, Project(view, {50, 50, 100}, SH).value());
    EXPECT_GE(cut->first.x(), 200);
    EXPECT_FALSE(ProjectLineInFront(view, {0, 0, -300}, {50, 50, -101}, SH).has_value());
}

TEST(ThreeDViewTexts, BoxesReadByTheirRules)
{
    ViewTexts t{u" 200"_s, u"200円"_s, u"-1000"_s, u"50"_s, u"x"_s,
                u" .3"_s,  u"-0.2"_s,  u" 1.5 "_s, u"0"_s};
    const ViewParameters last{0, 0, 0, 0, 0, 0, 0.7, 0.8, 0.9};
    const ReadView r = ReadViewTexts(t, last);
    EXPECT_EQ(r.view.ex, 200);
    EXPECT_EQ(r.view.ey, 200); // the leading number
    EXPECT_EQ(r.view.ez, -1000);
    EXPECT_EQ(r.view.my, 0); // no number gives 0
    EXPECT_DOUBLE_EQ(r.view.m, 0.3);
    EXPECT_DOUBLE_EQ(r.view.aX, -0.2);
    EXPECT_DOUBLE_EQ(r.view.aY, 1.5);
    EXPECT_EQ(r.view.aZ, 0);
    EXPECT_FALSE(r.rotationInvalid[0] || r.rotationInvalid[1] || r.rotationInvalid[2]);
}

TEST(ThreeDViewTexts, WhetherABoxHoldsALeadingNumber)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {u"12"_s, true}, {u" -.5"_s, true}, {u"3abc"_s, true}, {u"- 7"_s, true}, {u"abc"_s, false},
        {u""_s, false},  {u"-"_s, false},   {u"."_s, false},   {u"+x"_s, false}, {u"１２"_s, false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HasLeadingNumber(text), expected) << text.toStdString();
}

TEST(ThreeDViewTexts, AngleThatIsNoNumberKeepsTheLastUsableOne)
{
    const ViewParameters last{0, 0, 0, 0, 0, 0, 0.7, 0.8, 0.9};
    for (const char* bad : {"", "-", "1.2.3", "0.5rad", "abc"}) {
        SCOPED_TRACE(bad);
        ViewTexts t;
        t.RotateXval = QString::fromUtf8(bad);
        t.RotateYval = u"0.1"_s;
        t.RotateZval = QString::fromUtf8(bad);
        const ReadView r = ReadViewTexts(t, last);
        EXPECT_EQ(r.view.aX, 0.7);
        EXPECT_EQ(r.view.aY, 0.1);
        EXPECT_EQ(r.view.aZ, 0.9);
        EXPECT_TRUE(r.rotationInvalid[0]);
        EXPECT_FALSE(r.rotationInvalid[1]);
        EXPECT_TRUE(r.rotationInvalid[2]);
    }
}

TEST(ThreeDControls, ZoomMoveAndDragTexts)
{
    EXPECT_EQ(MagnifyText(300), u" .3"_s);
    EXPECT_EQ(MagnifyText(1), u" .001"_s);
    EXPECT_EQ(MagnifyText(1000), u" 1"_s);
    EXPECT_EQ(PrintForm(-0.5), u"-.5"_s);

    const MoveTexts m = MoveBarTexts(100);
    EXPECT_EQ(m.mxval, u"-100"_s);
    EXPECT_EQ(m.xval, u" 350"_s);
    const MoveTexts back = MoveBarTexts(-50);
    EXPECT_EQ(back.mxval, u" 50"_s);
    EXPECT_EQ(back.xval, u" 200"_s);

    // 100 pixels upwards from the press point: the x angle is 1 radian.
    const DragTexts up = DragAngles({50, 200}, {50, 100});
    EXPECT_EQ(up.RotateXval, u"1"_s);
    EXPECT_EQ(up.RotateYval, u"0"_s);
    const DragTexts side = DragAngles({100, 100}, {130, 80});
    EXPECT_EQ(side.RotateXval, u"0.2"_s);
    EXPECT_EQ(side.RotateYval, u"-0.3"_s);
}

TEST(ThreeDControls, MoveBarKeepsItsProportionWhenTheMagnificationChanges)
{
    struct Case {
        int value;
        double previous, next;
        std::optional<int> expected;
    };
    const std::vector<Case> cases = {
        {100, 0.1, 0.2, 200},
        {5, 1, 0.5, 2},                  // 2.5: halves to even
        {7, 1, 0.5, 4},                  // 3.5
        {100, 0, 0.3, std::nullopt},     // no previous magnification
        {20000, 0.1, 0.2, std::nullopt}, // 40000 is beyond the bar
        {-40, 0.1, 0.2, std::nullopt},   // -80 is below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RescaledMove(c.value, c.previous, c.next, -50, 30000), c.expected);
    }
}

TEST(ThreeDControls, MoveBarRangeFollowsTheSceneAndTheMagnification)
{
    struct Case {
        double width, m;
        int leastMinimum;
        MoveRange expected;
    };
    const Case cases[] = {
        {1550, 0.3, -5000, {-232, 465}},        // Cyclora at the start: the box width
        {1550, 0.6, -5000, {-465, 930}},        // zoomed in twice as far
        {182550, 0.1, -50, {-50, 18255}},       // Panorel, five years of days
        {0, 0.1, -50, {0, 1}},                  // nothing to pan
        {1550, 0, -5000, {0, 1}},               // magnification 0
        {1e300, 1e300, -50, {-50, 1000000000}}, // kept inside an int
    };
    for (const Case& c : cases) {
        const MoveRange r = MoveBarRange(c.width, c.m, c.leastMinimum);
        EXPECT_EQ(r.minimum, c.expected.minimum) << c.width << " " << c.m;
        EXPECT_EQ(r.maximum, c.expected.maximum) << c.width << " " << c.m;
    }
}

TEST(ThreeDControls, ResizeLayout)
{
    const FrameLayout l = LayoutFrame(9900, 8400);
    EXPECT_EQ(l.toolbar, QRect(8205, 120, 1695, 8280));
    EXPECT_EQ(l.moveBar, QRect(600, 7900, 7500, 375));
    EXPECT_EQ(l.picture, QRect(0, 0, 8205, 7500));
    // Too small a window gives empty parts, never negative sizes.
    const FrameLayout tiny = LayoutFrame(1000, 500);
    EXPECT_EQ(tiny.picture.width(), 0);
    EXPECT_EQ(tiny.picture.height(), 0);
    EXPECT_EQ(tiny.moveBar.width(), 0);
}

TEST(ThreeDControls, AxisKeyIsMagentaOnBlack)
{
    const QImage key = AxisKeyImage(u"receipt"_s);
    EXPECT_EQ(key.size(), QSize(91, 64));
    EXPECT_EQ(colorAt(key, 2, 2), u"#000000"_s);
    EXPECT_EQ(colorAt(key, 30, 50), u"#ff00ff"_s); // on the x axis
    EXPECT_EQ(colorAt(key, 12, 30), u"#ff00ff"_s); // on the y axis
}

} // namespace
