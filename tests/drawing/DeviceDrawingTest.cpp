#include "DeviceDrawing.h"

#include "DrawingProbe.h"
#include "PrintQt.h"
#include "Twips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using drawing::FillStyle;
using drawing::PictureSurface;

// 100 x 100 pixels; the pie box runs from 10 to 90, centre (50, 50), radius 40.
constexpr int kSide = 100 * text::TwipsPerPixel;
const QPoint kTwelve(50, 10);
const QPoint kThree(90, 50);
const QPoint kSix(50, 90);
const QPoint kNine(10, 50);
const QColor kFill(0, 160, 0);
const QColor kOutline(0, 0, 200);

// Well inside each quarter and clear of the radii along the axes.
struct Quarters {
    bool upperRight;
    bool upperLeft;
    bool lowerLeft;
    bool lowerRight;
};

PictureSurface pieSurface(FillStyle style)
{
    PictureSurface surface(kSide, kSide);
    surface.setFillStyle(style);
    surface.setFillColor(kFill);
    surface.setForeColor(kOutline);
    return surface;
}

TEST(Pie, RunsCounterClockwiseFromTheFirstDirectionToTheSecond)
{
    struct Case {
        const char* name;
        QPoint first;
        QPoint second;
        Quarters filled;
    };
    const std::vector<Case> cases = {
        {"clockwise quarter from twelve", kThree, kTwelve, {true, false, false, false}},
        {"points swapped", kTwelve, kThree, {false, true, true, true}},
        {"clockwise half from twelve", kSix, kTwelve, {true, false, false, true}},
        {"clockwise three quarters from twelve", kNine, kTwelve, {true, false, true, true}},
        {"both at twelve (0 % or 100 %)", kTwelve, kTwelve, {true, true, true, true}},
        {"same ray, different distances",
         QPoint(50, 30),
         QPoint(50, -500),
         {true, true, true, true}},
        {"points off the ellipse give only directions",
         QPoint(400, 50),
         QPoint(50, -90),
         {true, false, false, false}},
        {"diagonal directions", QPoint(0, 0), QPoint(100, 100), {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSurface surface = pieSurface(FillStyle::Solid);
        drawing::pie(surface, 10, 10, 90, 90, c.first, c.second);
        const QImage& image = surface.image();
        auto expected = [](bool filled) { return nameOf(filled ? kFill : QColor(Qt::white)); };
        EXPECT_EQ(colorAt(image, 70, 25), expected(c.filled.upperRight));
        EXPECT_EQ(colorAt(image, 30, 25), expected(c.filled.upperLeft));
        EXPECT_EQ(colorAt(image, 30, 75), expected(c.filled.lowerLeft));
        EXPECT_EQ(colorAt(image, 70, 75), expected(c.filled.lowerRight));
        // The box corners lie outside the inscribed ellipse.
        EXPECT_EQ(colorAt(image, 13, 13), nameOf(Qt::white));
        EXPECT_EQ(colorAt(image, 87, 87), nameOf(Qt::white));
    }
}

TEST(Pie, TransparentDrawsOnlyTheArcAndRadiiInTheForeColour)
{
    PictureSurface surface = pieSurface(FillStyle::Transparent);
    drawing::pie(surface, 10, 10, 90, 90, kThree, kTwelve);
    const QImage& image = surface.image();
    EXPECT_EQ(colorAt(image, 70, 25), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, 70, 50), nameOf(kOutline));  // radius to three o'clock
    EXPECT_EQ(colorAt(image, 50, 30), nameOf(kOutline));  // radius to twelve o'clock
    EXPECT_EQ(colorAt(image, 30, 50), nameOf(Qt::white)); // no radius to nine
    EXPECT_EQ(colorAt(image, 50, 70), nameOf(Qt::white)); // nor to six
}

TEST(Pie, OutlineTakesTheLineWidth)
{
    PictureSurface surface = pieSurface(FillStyle::Transparent);
    surface.setLineWidth(5);
    drawing::pie(surface, 10, 10, 90, 90, kThree, kTwelve);
    const QImage& image = surface.image();
    EXPECT_EQ(colorAt(image, 70, 48), nameOf(kOutline));
    EXPECT_EQ(colorAt(image, 70, 52), nameOf(kOutline));
    EXPECT_EQ(colorAt(image, 70, 46), nameOf(Qt::white));
}

// A square (20, 20)-(80, 80) given without repeating its first corner.
const QList<QPoint> kSquare = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};

TEST(Polygon, FillsWhenSolidAndAlwaysClosesTheOutline)
{
    for (FillStyle style : {FillStyle::Solid, FillStyle::Transparent}) {
        SCOPED_TRACE(style == FillStyle::Solid ? "solid" : "transparent");
        PictureSurface surface = pieSurface(style);
        drawing::polygon(surface, kSquare);
        const QImage& image = surface.image();
        EXPECT_EQ(colorAt(image, 50, 50), nameOf(style == FillStyle::Solid ? kFill : Qt::white));
        EXPECT_EQ(colorAt(image, 50, 20), nameOf(kOutline));
        EXPECT_EQ(colorAt(image, 80, 50), nameOf(kOutline));
        EXPECT_EQ(colorAt(image, 20, 50), nameOf(kOutline)); // closing edge
        EXPECT_EQ(colorAt(image, 50, 85), nameOf(Qt::white));
    }
}

TEST(Polygon, OverlapsAlternateBetweenFilledAndEmpty)
{
    // A five-pointed star drawn in one stroke: the pentagon in the middle is
    // crossed twice and stays empty, the points are filled.
    PictureSurface surface = pieSurface(FillStyle::Solid);
    drawing::polygon(surface, {{50, 10}, {26, 82}, {88, 38}, {12, 38}, {74, 82}});
    EXPECT_EQ(colorAt(surface.image(), 50, 50), nameOf(Qt::white));
    EXPECT_EQ(colorAt(surface.image(), 50, 22), nameOf(kFill));
}

TEST(Polyline, NeitherFillsNorCloses)
{
    PictureSurface surface = pieSurface(FillStyle::Solid);
    drawing::polyline(surface, kSquare);
    const QImage& image = surface.image();
    EXPECT_EQ(colorAt(image, 50, 20), nameOf(kOutline));
    EXPECT_EQ(colorAt(image, 80, 50), nameOf(kOutline));
    EXPECT_EQ(colorAt(image, 50, 80), nameOf(kOutline));
    EXPECT_EQ(colorAt(image, 20, 50), nameOf(Qt::white));
    EXPECT_EQ(colorAt(image, 50, 50), nameOf(Qt::white));
}

} // namespace
