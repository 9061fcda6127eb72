#include "common/drawing/DeviceDrawing.h"

#include "common/text/Twips.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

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

// A line over far more points than pixels (decades of days a few pixels
// wide) is drawn from a few points a column, to the same pixels.
TEST(Polyline, ManyPointsAColumnDrawTheSamePixelsFromFewPoints)
{
    QList<QPoint> points;
    for (int i = 0; i < 60000; ++i)
        points.append(QPoint(5 + i / 800, 50 + int(40 * std::sin(i * 0.37))));
    points.append(QPoint(95, 10));
    const QList<QPoint> fewer = drawing::collapseColumns(points);
    EXPECT_LE(fewer.size(), 4 * 76 + 1);
    for (const int width : {1, 3}) {
        PictureSurface drawn(kSide, kSide);
        drawn.setForeColor(kOutline);
        drawn.setLineWidth(width);
        drawing::polyline(drawn, points);
        // The reference: every point handed to the painter.
        QImage reference(100, 100, drawn.image().format());
        reference.fill(drawn.image().pixel(0, 0));
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points.constData(), int(points.size()));
        painter.end();
        // Each column spans the same pixels; where the line turns exactly on
        // a pixel's edge the stroker may take that one pixel or not.
        int differing = 0;
        for (int x = 0; x < 100; ++x) {
            std::vector<int> drawnRows, referenceRows;
            for (int y = 0; y < 100; ++y) {
                differing += drawn.image().pixel(x, y) != reference.pixel(x, y) ? 1 : 0;
                if (drawn.image().pixelColor(x, y) == kOutline)
                    drawnRows.push_back(y);
                if (reference.pixelColor(x, y) == kOutline)
                    referenceRows.push_back(y);
            }
            ASSERT_EQ(drawnRows.empty(), referenceRows.empty()) << "column " << x;
            if (!drawnRows.empty()) {
                EXPECT_LE(std::abs(drawnRows.front() - referenceRows.front()), 1) << "column " << x;
                EXPECT_LE(std::abs(drawnRows.back() - referenceRows.back()), 1) << "column " << x;
            }
        }
        EXPECT_LE(differing, 2) << "width " << width;
    }
    // Short runs stay as they are.
    const QList<QPoint> few = {{1, 1}, {1, 5}, {2, 3}, {3, 3}, {3, 9}, {3, 0}};
    EXPECT_EQ(drawing::collapseColumns(few), few);
}

} // namespace
