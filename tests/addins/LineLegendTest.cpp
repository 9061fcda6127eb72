// The wrapping legend of the many-line graphs.

#include "addins/core/LineLegend.h"

#include "addins/core/BarFrame.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <vector>

using namespace addins::graphs;
using namespace Qt::StringLiterals;

namespace {

// Swatch columns stand 2000 twips apart and each name starts 330 after its swatch. Rows are 240
// apart, the height passed as the third argument.
TEST(LineLegend, EntriesKeepTheirColumnsAndWrapWhenTheRowIsFull)
{
    struct Case {
        const char* name;
        std::vector<int> widths; // twips of each name
        int drawingWidth;
        std::vector<QPoint> places;
        int plotDrop;
    };
    // "just fits": 330 + 1640 = 1970 ends before the next swatch at 2000. "long name": 330 + 1700
    // = 2030 passes it, so the next entry moves to 4000.
    const std::vector<Case> cases = {
        {"one row as ever", {600, 600, 600}, 7620, {{0, 0}, {2000, 0}, {4000, 0}}, 0},
        // The fourth would end at 6000 + 330 + 1400 = 7730 > 7620.
        {"the fourth wraps",
         {600, 600, 600, 1400, 600},
         7620,
         {{0, 0}, {2000, 0}, {4000, 0}, {0, 240}, {2000, 240}},
         240},
        // 330 + 1700 runs past the next swatch: the name takes two columns.
        {"a long name takes two columns", {1700, 600}, 20000, {{0, 0}, {4000, 0}}, 0},
        // The longest that still leaves a gap before the next swatch.
        {"just fits its column", {1640, 600}, 20000, {{0, 0}, {2000, 0}}, 0},
        {"a name wider than the drawing stands alone",
         {9000, 600, 600},
         7620,
         {{0, 0}, {0, 240}, {2000, 240}},
         240},
        {"three rows",
         {600, 600, 600, 600, 600},
         4000,
         {{0, 0}, {2000, 0}, {0, 240}, {2000, 240}, {0, 480}},
         480},
        {"no entries", {}, 7620, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegendLayout layout = LayOutLegend(c.widths, c.drawingWidth, 240);
        EXPECT_EQ(layout.places, c.places);
        EXPECT_EQ(layout.plotDrop, c.plotDrop);
        // The row count follows the drop, e.g. a drop of 480 means three rows; with no entries
        // there are none.
        EXPECT_EQ(layout.rows, c.places.empty() ? 0 : c.plotDrop / 240 + 1);
    }
}

TEST(LineLegend, SwatchesAndNamesStandWhereTheLayoutPutsThem)
{
    drawing::PictureSurface surface(7620, 3000);
    // A fixed font makes the measured name widths and lineHeight() fixed too.
    surface.setFontName(u"IPAGothic"_s);
    const std::vector<LegendEntry> entries = {{u"食品"_s, QColor(0, 0, 128)},
                                              {u"日用品"_s, QColor(0, 128, 0)}};
    // At 2500 twips the second name cannot fit after its column at 2000, so it wraps. Rows are
    // then lineHeight() + 45 apart.
    const LegendLayout layout = LayOutLegend(surface, entries, 2500);
    ASSERT_EQ(layout.places, (std::vector<QPoint>{{0, 0}, {0, surface.lineHeight() + 45}}));
    DrawLegend(surface, entries, layout);
    const int row = surface.lineHeight() + 45;
    // Pixel (10, 5) lies inside the first swatch; the second is probed 75 twips below its row's
    // top.
    EXPECT_EQ(colorAt(surface.image(), 10, 5), nameOf(QColor(0, 0, 128)));
    EXPECT_EQ(colorAt(surface.image(), 10, (row + 75) / 15), nameOf(QColor(0, 128, 0)));
    ASSERT_EQ(surface.printedTexts().size(), 2);
    EXPECT_EQ(surface.printedTexts()[1].text, u"日用品");
    EXPECT_EQ(surface.printedTexts()[1].xTwips, 330);
    // The name is printed 30 twips below its row's top, at the same 330 offset as the layout.
    EXPECT_EQ(surface.printedTexts()[1].yTwips, row + 30);
}

TEST(LineLegend, TheFrameMovesThePlotDownByTheDrop)
{
    drawing::PictureSurface surface;
    const addins::GraphView view{400, 300, 0};
    FrameShape shape{.slotWidth = 210,
                     .barWidth = 120,
                     .slotCount = 31,
                     .title = {},
                     .rowNames = {},
                     .largest = 600};
    // At 400 pixels (6000 twips), 31 slots of 210 set the width to 7620; at 600 pixels, the view's
    // 9000 twips is larger.
    EXPECT_EQ(FrameWidth(shape, view), 7620);
    EXPECT_EQ(FrameWidth(shape, {600, 300, 0}), 9000);
    addins::GraphFrame frame;
    const SlotGeometry plain = DrawFrame(shape, view, surface, frame);
    shape.plotDrop = 480;
    const SlotGeometry dropped = DrawFrame(shape, view, surface, frame);
    // The drop keeps the bottom y0 and takes its 480 twips off the plot's height.
    EXPECT_EQ(dropped.y0, plain.y0);
    EXPECT_EQ(dropped.plotHeight, plain.plotHeight - 480);
    // The top grid line at 390 + 480.
    EXPECT_EQ(colorAt(surface.image(), 100, 58), nameOf(Qt::black));
    EXPECT_EQ(colorAt(surface.image(), 100, 26), nameOf(Qt::white));
}

} // namespace
