#include "DrawReport.h"

#include "PrintQt.h"
#include "ReportHarness.h"
#include "drawing/DrawingProbe.h"
#include "totals/TestRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

QString pad(int width, const QString& s)
{
    return QString(width - s.size(), u' ') + s;
}

// Pixel row through the bar of list entry k: the middle of the blank line
// under its text line (text 585 + 390 k ... 780 + 390 k twips, blank line
// below it up to 975 + 390 k).
int barRow(int k)
{
    return 58 + 26 * k;
}

class StoreRankingTest : public ::testing::Test {
protected:
    // Rows before the first store line have no store name. A has two
    // receipts, B one, and the two tie; four store lines were read.
    const ItemTable table = makeTable({
        {u"", 300, u"", u"2004/3/1", u"8:00"},
        {u"食品", 300, u"A", u"2004/3/1", u"9:00"},
        {u"食品", 100, u"B", u"2004/3/1", u"10:00"},
        {u"書籍", 400, u"B", u"2004/3/1", u"10:00"},
        {u"食品", 200, u"C", u"2004/3/2", u"9:00"},
        {u"食品", 200, u"A", u"2004/3/2", u"12:00"},
    });
    const int storeLines = 4;
};

TEST_F(StoreRankingTest, RanksStoresWithTiesReceiptsAndTheUnnamedRows)
{
    const auto d = drawReport(StoreRankingReport, table, storeLines, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph), (QStringList{
                                          u"店名別支出額ランキング"_s,
                                          u" 1.A"_s + pad(20, u"500"_s) + u"円 2枚"_s,
                                          u"   B"_s + pad(20, u"500"_s) + u"円 1枚"_s,
                                          u" 3."_s + pad(20, u"300"_s) + u"円 1枚"_s,
                                          // The unnamed rows do not push the last store out.
                                          u" 4.C"_s + pad(20, u"200"_s) + u"円 1枚"_s,
                                      }));
    EXPECT_EQ(findPrinted(d->graph, pad(20, u"200"_s))->xTwips, 2000);
    EXPECT_EQ(d->graph.heightTwips(), 390 * 4 + 600);
    EXPECT_TRUE(d->layout.vScroll);
}

TEST_F(StoreRankingTest, BarsScaleToTheTopStore)
{
    const auto d = drawReport(StoreRankingReport, table, storeLines, kTextFrame);
    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(130, 130, 0));
    const QString white = nameOf(Qt::white);
    struct Case {
        int k;
        int lastPixel; // 270 + 3450 x share, in pixels
    };
    for (const Case c : {Case{0, 248}, Case{1, 248}, Case{2, 156}, Case{3, 110}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(colorAt(image, 19, barRow(c.k)), white);
        EXPECT_EQ(colorAt(image, 20, barRow(c.k)), bar);
        EXPECT_EQ(colorAt(image, c.lastPixel, barRow(c.k)), bar);
        EXPECT_EQ(colorAt(image, c.lastPixel + 2, barRow(c.k)), white);
        // The bar keeps off its text line and the next entry's, with a
        // blank pixel row on either side.
        const int textTop = (585 + 390 * c.k) / 15, textBottom = (780 + 390 * c.k) / 15;
        for (int y = textTop; y <= textBottom; ++y)
            EXPECT_NE(colorAt(image, 20, y), bar) << "row " << y;
        for (int y = textBottom + 13; y < textBottom + 15; ++y)
            EXPECT_NE(colorAt(image, 20, y), bar) << "row " << y;
    }
}

TEST(CategoryRanking, RanksCategoriesWithItemCountsAndBars)
{
    const ItemTable table = makeTable({
        {u"食品", 300},
        {u"書籍", 500},
        {u"", 250},
        {u"食品", 200},
        {u"日用品", 100},
    });
    const auto d = drawReport(CategoryRankingReport, table, 1, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph), (QStringList{
                                          u"分類別支出額ランキング"_s,
                                          u" 1.食品"_s + pad(20, u"500"_s) + u"円 明細数:2"_s,
                                          u"   書籍"_s + pad(20, u"500"_s) + u"円 明細数:1"_s,
                                          u" 3.（未分類）"_s + pad(20, u"250"_s) + u"円 明細数:1"_s,
                                          u" 4.日用品"_s + pad(20, u"100"_s) + u"円 明細数:1"_s,
                                      }));
    EXPECT_EQ(findPrinted(d->graph, pad(20, u"100"_s))->xTwips, 1400);
    EXPECT_EQ(d->graph.heightTwips(), 390 * 4 + 600);

    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(0, 60, 200));
    EXPECT_EQ(colorAt(image, 248, barRow(0)), bar);
    EXPECT_EQ(colorAt(image, 64, barRow(3)), bar); // 270 + 3450 / 5 twips
    EXPECT_EQ(colorAt(image, 66, barRow(3)), nameOf(Qt::white));
}

TEST(CategoryStores, ListsEachCategorysStoresUnderIt)
{
    const ItemTable table = makeTable({
        {u"食品", 300, u"A"},
        {u"食品", 200, u"B", u"2000/1/2"},
        {u"書籍", 400, u"B", u"2000/1/2"},
        {u"食品", 100, u"B", u"2000/1/3"},
        {u"", 50, u"A", u"2000/1/3"},
    });
    const auto d = drawReport(CategoryStoreReport, table, 4, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph), (QStringList{
                                          u"分類別店舗構成"_s,
                                          u" 1.食品"_s + pad(20, u"600"_s) + u"円"_s,
                                          u"  A"_s + pad(25, u"300"_s) + u"円"_s,
                                          u"  B"_s + pad(25, u"300"_s) + u"円"_s,
                                          u" 2.書籍"_s + pad(20, u"400"_s) + u"円"_s,
                                          u"  B"_s + pad(25, u"400"_s) + u"円"_s,
                                          u" 3.（未分類）"_s + pad(20, u"50"_s) + u"円"_s,
                                          u"  A"_s + pad(25, u"50"_s) + u"円"_s,
                                      }));
    EXPECT_EQ(findPrinted(d->graph, pad(25, u"400"_s))->xTwips, 1400);
    // The next category follows its stores after a blank line.
    EXPECT_EQ(findPrinted(d->graph, u" 2."_s)->yTwips, 585 + 3 * 195 + 195);
    EXPECT_EQ(d->graph.heightTwips(), 600 + 390 * 3 + 195 * 4);
}

TEST(TopItems, ListsTheTwentyDearestRowsWithTheirShare)
{
    std::vector<Row> rows = {
        {u"", 0, u"店", u"2000/1/1", u"10:00", u"無料"},
        {u"", 1000, u"店", u"2000/1/1", u"10:00",
         u"とても長い名前の品物とても長い名前の品物とても長い名前の品物とても長い"},
        {u"", -50, u"店", u"2000/1/1", u"10:00", u"返品"},
        {u"", 500, u"店", u"2000/1/1", u"10:00", u"鍋"},
        {u"", 500, u"店", u"2000/1/1", u"10:00", u"釜"},
    };
    for (int i = 0; i < 19; ++i)
        rows.push_back({u"", 10, u"店", u"2000/1/1", u"10:00", u"飴"});
    const auto d = drawReport(TopItemsReport, makeTable(rows), 1, kTextFrame, 2240);
    EXPECT_TRUE(d->outcome.complete);
    const QStringList lines = printedLines(d->graph);
    ASSERT_EQ(lines.size(), 1 + 20);
    EXPECT_EQ(lines[0], u"明細支出高額ＴＯＰ２０"_s);
    EXPECT_EQ(lines[1], u" 1.とても長い名前の品物とても長い名前の品物とても長い名前の品物"_s +
                            pad(18, u"1,000"_s) + u"円 44.6%"_s);
    EXPECT_EQ(lines[2], u" 2.鍋"_s + pad(18, u"500"_s) + u"円 22.3%"_s);
    EXPECT_EQ(lines[3], u"   釜"_s + pad(18, u"500"_s) + u"円 22.3%"_s);
    EXPECT_EQ(lines[4], u" 4.飴"_s + pad(18, u"10"_s) + u"円  0.4%"_s);
    EXPECT_EQ(lines[20], u"   飴"_s + pad(18, u"10"_s) + u"円  0.4%"_s);
    EXPECT_EQ(findPrinted(d->graph, pad(18, u"500"_s))->xTwips, 2000);
}

TEST(TopItems, ListsOnlyRowsWithAPositiveAmount)
{
    const ItemTable table = makeTable({
        {u"", 0, u"店", u"2000/1/1", u"10:00", u"無料"},
        {u"", 300, u"店", u"2000/1/1", u"10:00", u"鍋"},
        {u"", -300, u"店", u"2000/1/1", u"10:00", u"返品"},
    });
    // The amounts come to nothing: there is no share to show.
    const auto d = drawReport(TopItemsReport, table, 1, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph), (QStringList{u"明細支出高額ＴＯＰ２０"_s,
                                                   u" 1.鍋"_s + pad(18, u"300"_s) + u"円 "_s}));
}

} // namespace
