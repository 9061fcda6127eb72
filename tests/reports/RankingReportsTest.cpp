/*
 * Drives the ranking reports through drawReport and checks what they print and paint: store and
 * category rankings with tied ranks and bars scaled to the top entry, the category-by-store
 * breakdown, the top-twenty item list, and lists long enough to need a list page. Expected lines
 * are compared as whole strings built with pad, positions in twips, and colours read from the
 * drawn image at 15 twips per pixel. For long lists, the frame-sized surface must equal the top of
 * the page's whole image, and any part drawn from the page must match the same crop of that image.
 */
#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ListPage.h"

#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

// Right-aligns s in a field of width characters by prepending spaces, as the amount columns do;
// pad(20, "500") gives 17 spaces and then 500.
QString pad(int width, const QString& s)
{
    return QString(width - s.size(), u' ') + s;
}

// Pixel row through the bar of list entry k: the middle of the blank line
// under its text line (text 585 + 390 k ... 780 + 390 k twips, blank line
// below it up to 975 + 390 k).
int barRow(int k)
{
    // The middle of entry k's blank line is (780 + 975) / 2 + 390 k = 877.5 + 390 k twips. At 15
    // twips per pixel that is 58.5 + 26 k, taken as 58 + 26 k; for k = 0 this is pixel row 58.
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
    // Given to drawReport as its receipts argument.
    const int storeLines = 4;
};

TEST_F(StoreRankingTest, RanksStoresWithTiesReceiptsAndTheUnnamedRows)
{
    const auto d = drawReport(StoreRankingReport, table, storeLines, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    // A and B both total 500, so B's rank label is blank. The unnamed rows total 300 and take rank
    // 3 with an empty name. A's two rows at different dates and times count as 2 receipts, and B's
    // two rows at one time count as 1.
    EXPECT_EQ(printedLines(d->graph), (QStringList{
                                          u"店名別支出額ランキング"_s,
                                          u" 1.A"_s + pad(20, u"500"_s) + u"円 2枚"_s,
                                          u"   B"_s + pad(20, u"500"_s) + u"円 1枚"_s,
                                          u" 3."_s + pad(20, u"300"_s) + u"円 1枚"_s,
                                          // The unnamed rows do not push the last store out.
                                          u" 4.C"_s + pad(20, u"200"_s) + u"円 1枚"_s,
                                      }));
    // The store ranking's amount column starts at 2000 twips; the category lists below start
    // theirs at 1400.
    EXPECT_EQ(findPrinted(d->graph, pad(20, u"200"_s))->xTwips, 2000);
    // Each of the four entries takes 390 twips (its text line and the blank line under it), on top
    // of 600 twips for the title area: 2160 in all.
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
    // The share is taken of the top store's 500. A and B at 1.0 give (270 + 3450) / 15 = 248; the
    // unnamed 300 gives (270 + 2070) / 15 = 156; C's 200 gives (270 + 1380) / 15 = 110.
    for (const Case c : {Case{0, 248}, Case{1, 248}, Case{2, 156}, Case{3, 110}}) {
        SCOPED_TRACE(c.k);
        // Bars start at pixel 20, which is 300 twips; the pixel just left of that stays white.
        EXPECT_EQ(colorAt(image, 19, barRow(c.k)), white);
        EXPECT_EQ(colorAt(image, 20, barRow(c.k)), bar);
        EXPECT_EQ(colorAt(image, c.lastPixel, barRow(c.k)), bar);
        // The pixel two past the computed end must be white; the one between is not checked.
        EXPECT_EQ(colorAt(image, c.lastPixel + 2, barRow(c.k)), white);
        // The bar keeps off its text line and the next entry's, with a
        // blank pixel row on either side.
        const int textTop = (585 + 390 * c.k) / 15, textBottom = (780 + 390 * c.k) / 15;
        for (int y = textTop; y <= textBottom; ++y)
            EXPECT_NE(colorAt(image, 20, y), bar) << "row " << y;
        // Rows textBottom + 13 and + 14 are the top of the next entry's text line. For k = 0 they
        // are 65 and 66, where 975 / 15 = 65.
        for (int y = textBottom + 13; y < textBottom + 15; ++y)
            EXPECT_NE(colorAt(image, 20, y), bar) << "row " << y;
    }
}

TEST(CategoryRanking, RanksCategoriesWithItemCountsAndBars)
{
    // Food totals 500 over two rows and ties with books. The uncategorised 250 ranks third under
    // （未分類）, ahead of 日用品 at 100.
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
    // The category ranking's amount column starts at 1400 twips, left of the store ranking's 2000.
    EXPECT_EQ(findPrinted(d->graph, pad(20, u"100"_s))->xTwips, 1400);
    EXPECT_EQ(d->graph.heightTwips(), 390 * 4 + 600);

    const QImage& image = d->graph.image();
    const QString bar = nameOf(QColor(0, 60, 200));
    EXPECT_EQ(colorAt(image, 248, barRow(0)), bar);
    // 日用品 is 100 of the top 500, a fifth: 270 + 690 = 960 twips, which is pixel 64. Pixel 66 lies
    // past the bar's end.
    EXPECT_EQ(colorAt(image, 64, barRow(3)), bar); // 270 + 3450 / 5 twips
    EXPECT_EQ(colorAt(image, 66, barRow(3)), nameOf(Qt::white));
}

TEST(CategoryStores, ListsEachCategorysStoresUnderIt)
{
    // Food comes to 300 at A and 200 + 100 = 300 at B. The blank-category row at A forms the last
    // group.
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
    // Three category lines at 390 twips each and four store lines at 195 each, over the 600-twip
    // title area: 600 + 1170 + 780 = 2550.
    EXPECT_EQ(d->graph.heightTwips(), 600 + 390 * 3 + 195 * 4);
}

// Stores and categories "名前1", "名前2", ... of falling amounts, each store
// selling in three categories: lists of 60 entries, far taller than the frame.
class LongListTest : public ::testing::Test {
protected:
    // Store k has one row in each of categories k, k+1 and k+2 (mod 60), costing 10000 - 100 k -
    // c. All amounts are distinct, and store totals fall as k grows.
    LongListTest()
    {
        for (int k = 0; k < 60; ++k)
            names.push_back(u"名前"_s + QString::number(k + 1));
        for (int k = 0; k < 60; ++k) {
            for (int c = 0; c < 3; ++c)
                rows.push_back({names[std::size_t((k + c) % 60)], 10000.0 - 100 * k - c,
                                names[std::size_t(k)], u"2000/1/1", u"10:00"});
        }
    }
    std::vector<QString> names;
    std::vector<Row> rows;
};

TEST_F(LongListTest, KeepsOnlyTheFramesPartAsPixelsAndDrawsAnyPartAsTheWholeDrawing)
{
    const ItemTable table = makeTable(rows);
    const QSize frame = kTextFrame;
    struct Case {
        int report;
        int lines; // printed, title included
        QString last;
    };
    const Case cases[] = {
        // 4,100 + 4,099 + 4,098
        {StoreRankingReport, 1 + 60, u"60.名前60"_s + pad(20, u"12,297"_s) + u"円 1枚"_s},
        // 4,100 + 4,199 + 4,298, the smallest of its stores last
        {CategoryRankingReport, 1 + 60, u"60.名前60"_s + pad(20, u"12,597"_s) + u"円 明細数:3"_s},
        {CategoryStoreReport, 1 + 60 + 3 * 60, u"  名前60"_s + pad(25, u"4,100"_s) + u"円"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // 60 is passed as the receipt count.
        const auto d = drawReport(c.report, table, 60, frame);
        ASSERT_NE(d->layout.listPage, nullptr);
        // An over-tall list is drawn through the list page, and that page is also the drawing the
        // window scrolls.
        EXPECT_EQ(d->layout.scrolledDrawing(), d->layout.listPage);
        const int height = d->graph.heightTwips();
        EXPECT_EQ(d->layout.listPage->heightTwips(), height);
        EXPECT_GT(height, 3 * frame.height());
        // vScrollMax is the drawing's overflow beyond the frame, in pixels: (height - 6840) / 15.
        EXPECT_EQ(d->layout.vScrollMax, (height - frame.height()) / 15);
        // The surface holds the frame's height of the drawing, all its width.
        EXPECT_EQ(d->graph.image().size(), QSize(347, frame.height() / 15));

        // The whole page rendered at a width of 5200 twips is 347 pixels wide. The frame-sized
        // surface must equal its top 456 rows, since 6840 / 15 = 456.
        const std::optional<QImage> whole = d->layout.listPage->wholeImage(5200);
        ASSERT_TRUE(whole.has_value());
        ASSERT_EQ(whole->size(), QSize(347, height / 15));
        EXPECT_EQ(d->graph.image(), whole->copy(0, 0, 347, frame.height() / 15));
        // Parts from anywhere, texts and bars cut at either edge, to the very end.
        drawing::PictureSurface part;
        // Steps of 53 pixels from row 1 place the window tops at varying offsets within the
        // 26-pixel entry pitch. Near the end, the expected crop shrinks to min(456, whole height -
        // top).
        for (int top = 1; top < whole->height(); top += 53) {
            d->layout.listPage->drawPart(part, 5200, QRect(0, top * 15, frame.width(), 6840));
            ASSERT_EQ(part.image(), whole->copy(0, top, 347, std::min(456, whole->height() - top)))
                << top;
            // Only the lines in view are printed, in coordinates of the whole drawing.
            for (const drawing::PrintedText& t : part.printedTexts()) {
                // Each printed text overlaps the window: its line ends below the window's top and
                // starts above the window's bottom.
                EXPECT_GT(t.yTwips + part.lineHeight(), top * 15);
                EXPECT_LT(t.yTwips, top * 15 + 6840);
            }
        }
        // Drawn whole, the page holds every entry down to the last.
        d->layout.listPage->drawPart(part, 5200, QRect(0, 0, 5200, height));
        const QStringList lines = printedLines(part);
        // The rankings print the title and 60 entries. The category-by-store page adds three store
        // lines per category, 241 lines in all.
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.last(), c.last);
    }
}

TEST(TopItems, ListsTheTwentyDearestRowsWithTheirShare)
{
    // Apart from the zero and negative rows, 22 rows are positive. The 20 listed are 1000, the two
    // 500s and seventeen of the nineteen 10s.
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
    // Against an after-tax total of 2240, one decimal gives 44.6 % for 1000, 22.3 % for 500 and
    // 0.4 % for 10.
    const auto d = drawReport(TopItemsReport, makeTable(rows), 1, kTextFrame, 2240);
    EXPECT_TRUE(d->outcome.complete);
    const QStringList lines = printedLines(d->graph);
    ASSERT_EQ(lines.size(), 1 + 20);
    EXPECT_EQ(lines[0], u"明細支出高額ＴＯＰ２０"_s);
    // The long name is cut to its first 30 characters, three repeats of its ten-character phrase,
    // before the 18-wide amount column.
    EXPECT_EQ(lines[1], u" 1.とても長い名前の品物とても長い名前の品物とても長い名前の品物"_s +
                            pad(18, u"1,000"_s) + u"円 44.6%"_s);
    EXPECT_EQ(lines[2], u" 2.鍋"_s + pad(18, u"500"_s) + u"円 22.3%"_s);
    EXPECT_EQ(lines[3], u"   釜"_s + pad(18, u"500"_s) + u"円 22.3%"_s);
    EXPECT_EQ(lines[4], u" 4.飴"_s + pad(18, u"10"_s) + u"円  0.4%"_s);
    // lines[20] is the seventeenth 10-yen row; it ties with rank 4 and so carries no number.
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
    // The default after-tax total is the table's own total, 0 here, so nothing follows 円 but a
    // space.
    EXPECT_EQ(printedLines(d->graph), (QStringList{u"明細支出高額ＴＯＰ２０"_s,
                                                   u" 1.鍋"_s + pad(18, u"300"_s) + u"円 "_s}));
}

} // namespace
