/*
 * Checks the report drawing against a small fixed table, one report kind at a time: the drawing's
 * size in twips, the scrolling and axis panel its layout asks for, and the window size each kind
 * gets. The harness's drawReport draws each case onto fresh surfaces. One test calls DrawReport
 * itself twice on the same pair of PictureSurfaces and checks that the second report keeps nothing
 * of the first, not even its axis texts or grid lines. The remaining tests check that an empty
 * table draws nothing and that amounts adding up to zero draw no bars or pies.
 */
#include "tallyra/datamanager/reports/DrawReport.h"

#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

// Two stores, two categories, three store lines in the breakdown, one day.
ItemTable smallData()
{
    // All three rows fall on one date: store A has two categories and store B one.
    return makeTable({
        {u"食品", 300, u"A", u"2004/3/1", u"9:00"},
        {u"書籍", 200, u"A", u"2004/3/1", u"9:00"},
        {u"食品", 100, u"B", u"2004/3/1", u"12:00"},
    });
}

TEST(DrawReport, EachReportSizesItsDrawingAndSaysHowToShowIt)
{
    struct Case {
        int report;
        int width;
        int height;
        bool vScroll;
        bool hScroll;
        bool axisPanel;
        int vScrollMax;
    };
    // The receipt report can scroll by the part of its 7200-twip drawing that lies beyond the text
    // frame, divided by 15.
    const int frameHeight = kTextFrame.height();
    // The ranking reports use 600 twips plus 390 per entry for two entries; the breakdown adds 195
    // per store line, three of them here.
    const std::vector<Case> cases = {
        {ReceiptReport, 5200, 7200, false, false, false, (7200 - frameHeight) / 15},
        {SpendingReport, 4500, 5080, false, false, false, 0},
        {StoreRankingReport, 5200, 390 * 2 + 600, true, false, false, 0},
        {StoreShareReport, 5200, frameHeight, false, false, false, 0},
        {DailySpendingGraph, 7860, 5040, false, true, true, 0},
        {DailyReceiptGraph, 7860, 5040, false, true, true, 0},
        {HourlySpendingGraph, 7860, 5040, false, true, true, 0},
        {HourlyReceiptGraph, 7860, 5040, false, true, true, 0},
        {CategoryRankingReport, 5200, 390 * 2 + 600, true, false, false, 0},
        {CategoryShareReport, 5200, frameHeight, false, false, false, 0},
        {CategoryStoreReport, 5200, 600 + 390 * 2 + 195 * 3, true, false, false, 0},
        {TopItemsReport, 5200, 4500, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const bool graph = isTimeAxisGraph(c.report);
        // Time-axis graphs are drawn in the graph frame and the other reports in the text frame;
        // the last argument of drawReport chooses between them.
        const auto d = drawReport(c.report, smallData(), 2, graph ? kGraphFrame : kTextFrame);
        EXPECT_TRUE(d->outcome.complete);
        EXPECT_EQ(d->graph.widthTwips(), c.width);
        EXPECT_EQ(d->graph.heightTwips(), c.height);
        EXPECT_EQ(d->layout.vScroll, c.vScroll);
        EXPECT_EQ(d->layout.hScroll, c.hScroll);
        EXPECT_EQ(d->layout.axisPanel, c.axisPanel);
        EXPECT_EQ(d->layout.vScrollMax, c.vScrollMax);
        if (graph) {
            // The axis panel is 900 twips wide and 300 shorter than the graph frame.
            EXPECT_EQ(d->axis.widthTwips(), 900);
            EXPECT_EQ(d->axis.heightTwips(), kGraphFrame.height() - 300);
        }
        // The window size depends only on whether the report is a time-axis graph.
        EXPECT_EQ(reportWindowTwips(c.report), graph ? QSize(8000, 5700) : QSize(5200, 7200));
    }
}

TEST(DrawReport, NothingIsDrawnWithoutDataOrForAnEmptyRow)
{
    struct Case {
        int report;
        ItemTable table;
    };
    const std::vector<Case> cases = {
        {ReceiptReport, ItemTable()},
        {DailySpendingGraph, ItemTable()},
        {2, smallData()},
        {12, smallData()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // Every case passes 0 as the third argument, and the text frame even for the daily graph.
        const auto d = drawReport(c.report, c.table, 0, kTextFrame);
        EXPECT_TRUE(d->outcome.complete);
        EXPECT_EQ(d->graph.widthTwips(), 0);
        EXPECT_TRUE(d->graph.printedTexts().isEmpty());
    }
}

TEST(DrawReport, AReportStartsFromCleanSurfacesWhateverWasDrawnBefore)
{
    // The window draws every report on the same two surfaces.
    const ItemTable table = smallData();
    Totals totals;
    // The font name given here is checked below on the text the ranking report prints.
    const ReportInput input{table, 2, 600, totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph;
    drawing::PictureSurface axis;
    ReportLayout layout;
    // The hourly graph prints its axis texts onto the axis surface, which the next report must
    // clear.
    DrawReport(HourlySpendingGraph, input, kGraphFrame, graph, axis, layout);
    ASSERT_FALSE(axis.printedTexts().isEmpty());

    DrawReport(StoreRankingReport, input, kTextFrame, graph, axis, layout);
    // The ranking report has no axis panel, and the axis surface it was handed holds no text
    // afterwards.
    EXPECT_TRUE(axis.printedTexts().isEmpty());
    EXPECT_EQ(graph.widthTwips(), 5200);
    const drawing::PrintedText* store = findPrinted(graph, u"A"_s);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->bold);
    EXPECT_EQ(store->size, 9.75);
    EXPECT_EQ(store->fontName, u"IPAGothic"_s);
    EXPECT_EQ(colorAt(graph.image(), 300, 26), nameOf(Qt::white)); // the top grid line is gone
    EXPECT_FALSE(layout.hScroll);
    EXPECT_TRUE(layout.vScroll);
}

TEST(DrawReport, AmountsThatComeToNothingDrawNoBarsOrPies)
{
    struct Case {
        int report;
        QPoint emptyAt; // where a bar or a pie would be
    };
    // Both rows have a zero amount; only the second has a date.
    const ItemTable table = makeTable({
        {u"食品", 0, u"A"},
        {u"書籍", 0, u"B", u"2000/1/2"},
    });
    for (const Case& c :
         {Case{StoreRankingReport, {30, 53}}, Case{CategoryRankingReport, {30, 53}},
          Case{StoreShareReport, {173, 340}}, Case{CategoryShareReport, {173, 340}}}) {
        SCOPED_TRACE(c.report);
        const auto d = drawReport(c.report, table, 2, kTextFrame);
        EXPECT_TRUE(d->outcome.complete);
        EXPECT_TRUE(d->outcome.message.isEmpty());
        // emptyAt is where each report would place its first bar or its pie, so white there means
        // nothing was drawn.
        EXPECT_EQ(colorAt(d->graph.image(), c.emptyAt.x(), c.emptyAt.y()), nameOf(Qt::white));
    }
}

} // namespace
