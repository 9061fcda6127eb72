// Panorel's receipts and boxes: where each receipt stands, the order in which
// the faces are painted, the day labels, and the colours probed in the picture.

#include "addins/panorel/PanorelBoxes.h"

#include "common/drawing/PictureSurface.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace panorel;
using namespace Qt::StringLiterals;
using addins::test::row;
using addins::test::tableOf;
using threed::Point3;
using threed::ViewParameters;

namespace {

// Three receipts on 1 January (one of them another store at the same date
// and time), one on 2 January.
const QStringList kRows = {
    row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u"食品"_s, 100),
    row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"y"_s, u"食品"_s, 200),
    row(u"B"_s, u"2000/1/1"_s, u"10:00"_s, u"z"_s, u"食品"_s, 50),
    row(u"A"_s, u"2000/1/1"_s, u"12:00"_s, u"w"_s, u"食品"_s, 600),
    row(u"A"_s, u"2000/1/2"_s, u"12:00"_s, u"w"_s, u"食品"_s, 150),
};

ViewParameters panorelStart()
{
    return {200, 200, -100, 50, 50, 0.1, 0, 0, 0};
}

TEST(PanorelReceipts, ReceiptsOfADayStandOneBehindTheOther)
{
    const std::vector<Receipt> receipts = ReceiptList(tableOf(kRows));
    ASSERT_EQ(receipts.size(), 4u);
    struct Expected {
        int index;
        double total;
        int day;
    };
    const Expected expected[4] = {{0, 300, 1}, {1, 50, 1}, {2, 600, 1}, {0, 150, 2}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(receipts[i].indexInDay, expected[i].index);
        EXPECT_EQ(receipts[i].total, expected[i].total);
        EXPECT_EQ(receipts[i].day, expected[i].day);
        EXPECT_EQ(receipts[i].month, 1);
    }

    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    ASSERT_EQ(boxes.size(), 4u);
    // P1 (x0, h, d0 + s) and P7 (x0 + s, 0, d0), h against the largest total 600.
    struct Corner {
        int box;
        int corner;
        Point3 at;
    };
    const Corner corners[] = {
        {0, 0, {0, 2500, 50}}, {0, 6, {50, 0, 0}},     {1, 0, {0, 5000 / 12.0, 150}},
        {1, 6, {50, 0, 100}},  {2, 0, {0, 5000, 250}}, {3, 0, {100, 1250, 50}},
        {3, 6, {150, 0, 0}},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " P" << c.corner + 1);
        const Point3& p = boxes[c.box][c.corner];
        EXPECT_DOUBLE_EQ(p.x, c.at.x);
        EXPECT_DOUBLE_EQ(p.y, c.at.y);
        EXPECT_DOUBLE_EQ(p.z, c.at.z);
    }
}

TEST(PanorelReceipts, NoPositiveTotalGivesFlatBoxes)
{
    const std::vector<Receipt> receipts = ReceiptList(tableOf({
        row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 0),
        row(u"A"_s, u"2000/1/3"_s, u"10:00"_s, u"x"_s, u""_s, -100),
    }));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    ASSERT_EQ(boxes.size(), 2u);
    for (const BoxCorners& b : boxes)
        for (const Point3& p : b)
            EXPECT_EQ(p.y, 0);
    EXPECT_EQ(boxes[1][0].x, 200);
}

TEST(PanorelFaces, PairOneBehindTheOtherPaintedBackToFront)
{
    // Two equal receipts of one day: box 1 stands 100 behind box 0.
    const std::vector<Receipt> receipts = ReceiptList(tableOf({
        row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
        row(u"B"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
    }));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    // Distances from the eye (200, 200, -100) to the centres * 0.1, worked by
    // hand: top 376.4 and 373.5, bottom 302.8 and 299.2, then the sides.
    const std::vector<FaceRef> expected = {{1, 2}, {0, 2}, {1, 4}, {0, 4}, {1, 3}, {1, 0},
                                           {1, 5}, {1, 1}, {0, 3}, {0, 0}, {0, 5}, {0, 1}};
    EXPECT_EQ(FaceOrder(boxes, {0, 1}, panorelStart()), expected);
}

TEST(PanorelFaces, NearBoxCoversTheOneBehindIt)
{
    // Seen from straight in front at the boxes' height, the front face of box
    // 0 hides box 1 entirely: a back face painted last would show through.
    const std::vector<Receipt> receipts = ReceiptList(tableOf({
        row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
        row(u"B"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
    }));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{100, 100, 1000, 50});
    drawing::PictureSurface surface(3000, 3000); // 200 x 200 pixels
    threed::PreparePicture(surface);
    const ViewParameters front{2.5, 50, -100, 100, 0, 0.1, 0, 0, 0};
    DrawBoxes(surface, boxes, receipts, front, true);
    const std::optional<QPoint> p6 = threed::Project(front, boxes[0][5], 200);
    const std::optional<QPoint> p8 = threed::Project(front, boxes[0][7], 200);
    ASSERT_TRUE(p6 && p8);
    const QPoint middle = (*p6 + *p8) / 2;
    EXPECT_EQ(colorAt(surface.image(), middle.x(), middle.y()), nameOf(FaceColor(5)));
}

TEST(PanorelFaces, TopAndBottomShades)
{
    const std::vector<Receipt> receipts = ReceiptList(tableOf({
        row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u""_s, 100),
    }));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{100, 100, 500, 50});
    struct Case {
        const char* name;
        double eyeY, my;
        double probeY; // the face's height
        QColor colour;
    };
    const Case cases[] = {{"top seen from above", 400, 100, 500, QColor(150, 150, 200)},
                          {"bottom seen from below", -400, 300, 0, QColor(100, 100, 100)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawing::PictureSurface surface(6000, 6000); // 400 x 400 pixels
        threed::PreparePicture(surface);
        const ViewParameters view{12.5, c.eyeY, -100, 150, c.my, 0.5, 0, 0, 0};
        DrawBoxes(surface, boxes, receipts, view, true);
        const std::optional<QPoint> centre = threed::Project(view, {25, c.probeY, 25}, 400);
        ASSERT_TRUE(centre);
        EXPECT_EQ(colorAt(surface.image(), centre->x(), centre->y()), nameOf(c.colour));
    }
}

TEST(PanorelLabels, DayAndMonthUnderTheFirstReceiptOfEachDay)
{
    const addins::DataTable table = tableOf(kRows);
    const std::vector<Receipt> receipts = ReceiptList(table);
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    drawing::PictureSurface surface(6000, 4500); // 400 x 300 pixels
    threed::PreparePicture(surface);
    // Magnification 1 spreads the days 100 pixels apart.
    const ViewParameters view{200, 200, -100, 50, 50, 1, 0, 0, 0};
    DrawBoxes(surface, boxes, receipts, view, false);
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    ASSERT_EQ(texts.size(), 4);
    struct Expected {
        const char* text;
        int box; // whose P5 gives x
        int row; // pixels below SH - my
    };
    const Expected expected[4] = {{"1", 0, 3}, {"1", 0, 15}, {"2", 3, 3}, {"1", 3, 15}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QPoint p5 = *threed::Project(view, boxes[expected[i].box][4], 300);
        EXPECT_EQ(texts[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(texts[i].xTwips, p5.x() * 15);
        EXPECT_EQ(texts[i].yTwips, (300 - 50 + expected[i].row) * 15);
    }
}

TEST(PanorelLabels, CrowdedDaysKeepTheirLabelsApart)
{
    QStringList lines;
    for (int d = 1; d <= 28; ++d)
        lines << row(u"A"_s, u"2000/2/%1"_s.arg(d), u"10:00"_s, u"x"_s, u""_s, 100);
    const std::vector<Receipt> receipts = ReceiptList(tableOf(lines));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    drawing::PictureSurface surface(6000, 4500);
    threed::PreparePicture(surface);
    // At 0.1 the days are 10 pixels apart, narrower than "28".
    DrawBoxes(surface, boxes, receipts, panorelStart(), false);
    const QList<drawing::PrintedText>& texts = surface.printedTexts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_LT(texts.size(), 56);
    int lastRight = -1000000;
    for (qsizetype i = 0; i < texts.size(); i += 2) {
        EXPECT_GT(texts[i].xTwips, lastRight);
        lastRight = texts[i].xTwips + surface.textWidth(texts[i].text);
    }
}

TEST(PanorelFaces, BoxesTooSmallForOutlinesShowTheirColours)
{
    // A month of one receipt a day, boxes 50 each way.
    QStringList rows;
    for (int d = 1; d <= 30; ++d)
        rows << row(u"A"_s, u"2000/4/%1"_s.arg(d), u"10:00"_s, u"x"_s, u"食品"_s, 100 + d);
    const std::vector<Receipt> receipts = ReceiptList(tableOf(rows));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{100, 100, 50, 50});
    struct Case {
        double m;
        bool outlined;
    };
    // Zoomed out each box is about a pixel; zoomed in tens of pixels.
    for (const Case c : {Case{0.02, false}, Case{0.5, true}}) {
        SCOPED_TRACE(c.m);
        drawing::PictureSurface surface(6000, 4500);
        threed::PreparePicture(surface);
        const ViewParameters view{200, 200, -100, 50, 50, c.m, 0, 0, 0};
        DrawBoxes(surface, boxes, receipts, view, true);
        // Above the day and month labels, which start 3 pixels below the floor line.
        int black = 0, shaded = 0;
        for (int y = 0; y < 300 - 50 + 3; ++y)
            for (int x = 0; x < 400; ++x) {
                const QColor p = surface.image().pixelColor(x, y);
                black += p == Qt::black;
                for (int f = 0; f < 6; ++f)
                    shaded += p == FaceColor(f);
            }
        EXPECT_GT(shaded, 0);
        EXPECT_EQ(black > 0, c.outlined) << black;
    }
}

TEST(PanorelDrawing, PointsAtTheEyesDepthNeverBreakTheDrawing)
{
    const std::vector<Receipt> receipts = ReceiptList(tableOf(kRows));
    const std::vector<BoxCorners> boxes = BuildBoxScene(receipts, BoxSizes{});
    drawing::PictureSurface surface(6000, 4500);
    threed::PreparePicture(surface);
    // The eye at depth 50 * 1: the back corners of the first box sit on it;
    // a hair off it they are thrown millions of pixels away.
    for (double ez : {50.0, 50 - 1e-7, 49.99}) {
        SCOPED_TRACE(ez);
        const ViewParameters view{200, 200, ez, 50, 50, 1, 0, 0, 0};
        DrawBoxes(surface, boxes, receipts, view, true);
        DrawBoxes(surface, boxes, receipts, view, false);
        // The first box stands behind the eye: where its front bottom edge
        // P6-P7 would land mirrored through the eye, nothing is drawn.
        const std::optional<QPoint> p6 = threed::Project(view, boxes[0][5], 300);
        const std::optional<QPoint> p7 = threed::Project(view, boxes[0][6], 300);
        ASSERT_TRUE(p6 && p7);
        EXPECT_EQ(colorAt(surface.image(), (p6->x() + p7->x()) / 2, p6->y()), u"#ffffff"_s);
    }
}

} // namespace
