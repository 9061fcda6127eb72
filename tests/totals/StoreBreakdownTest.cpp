/*
 * Checks how BreakDownCategoriesByStore splits each category total by store. The breakDown helper
 * builds an ItemTable from test rows, lets SumByCategory fill the category totals, then runs the
 * breakdown. It flattens each block into a (category, store sums) pair so a failure prints whole
 * blocks. The tests cover block order, store order with ties, the limit on listed stores, rows
 * without a store or category, and the per-row store lookup from BreakdownStoreOfRows.
 */
#include "tallyra/totals/StoreBreakdown.h"
#include "tallyra/totals/SumTotals.h"
#include "tests/totals/TestRows.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

using namespace tallyra;
using namespace tallyra::test;

namespace {

// A block as (category, stores) so a failing check prints all of it.
using Block = std::pair<QString, Pairs>;

// The order matters: the breakdown reads the CategoryTotals that SumByCategory fills, and the next
// test shows it takes them without recomputing.
std::vector<Block> breakDown(const std::vector<Row>& rows)
{
    const ItemTable table = makeTable(rows);
    Totals totals;
    SumByCategory(table, totals);
    BreakDownCategoriesByStore(table, totals);
    std::vector<Block> out;
    for (const CategoryStores& b : totals.CategoryStoreBreakdown)
        out.emplace_back(b.category, pairs(b.stores));
    return out;
}

Block block(const char16_t* category, Pairs stores)
{
    return {QString::fromUtf16(category), std::move(stores)};
}

// 書籍 (640) comes before 食品 (100+300+150+50 = 600). 魚屋's 100 + 50 = 150 ties 肉屋's 150, and 魚屋
// appeared first, so it is listed first.
TEST(BreakDownCategoriesByStore, BlocksFollowCategoryTotalsAndStoresTheirSums)
{
    // 肉屋 sorts before 魚屋 by text; equal sums must keep first appearance instead.
    const auto blocks = breakDown({{u"食品", 100, u"魚屋"},
                                   {u"食品", 300, u"八百屋"},
                                   {u"書籍", 640, u"本屋"},
                                   {u"食品", 150, u"肉屋"},
                                   {u"食品", 50, u"魚屋"}});
    const std::vector<Block> expected = {
        block(u"書籍", pairs({{u"本屋", 640}})),
        block(u"食品", pairs({{u"八百屋", 300}, {u"魚屋", 150}, {u"肉屋", 150}})),
    };
    EXPECT_EQ(blocks, expected);
}

// The totals are set by hand, with zero sums and a 文具 that has no rows. The result has one block
// per entry, in that order, and 文具's block is empty.
TEST(BreakDownCategoriesByStore, TakesCategoryTotalsAsTheyStand)
{
    const ItemTable table = makeTable({{u"書籍", 640, u"本屋"}, {u"食品", 100, u"魚屋"}});
    Totals totals;
    totals.CategoryTotals = {{"食品", 0}, {"文具", 0}, {"書籍", 0}};
    BreakDownCategoriesByStore(table, totals);
    ASSERT_EQ(totals.CategoryStoreBreakdown.size(), 3u);
    EXPECT_EQ(totals.CategoryStoreBreakdown[0].category, "食品");
    EXPECT_EQ(pairs(totals.CategoryStoreBreakdown[0].stores), pairs({{u"魚屋", 100}}));
    EXPECT_EQ(totals.CategoryStoreBreakdown[1].category, "文具");
    EXPECT_TRUE(totals.CategoryStoreBreakdown[1].stores.empty());
    EXPECT_EQ(totals.CategoryStoreBreakdown[2].category, "書籍");
}

// In 食品 there are 33 stores. S33 (1000), S32 (100) and S5 (1+2 = 3) lead, followed by the 1-yen
// stores in order of first appearance, up to 31 in all. S30 and S31 fall off the end. 食品 still
// totals 11133 with the storeless row, so it leads 書籍's 1000.
TEST(BreakDownCategoriesByStore, ListsTheThirtyOneLargestStoresEachWithItsOwnRows)
{
    std::vector<QString> names;
    for (int i = 1; i <= 33; ++i)
        names.push_back(QStringLiteral("S%1").arg(i));
    const auto store = [&](int i) { return QStringView(names[std::size_t(i - 1)]); };

    // S1..S31 take 1 each first; S32 and S33 come later with more, so the
    // last two of the 1-yen stores (S30, S31) are the ones left out.
    std::vector<Row> rows;
    for (int i = 1; i <= 31; ++i)
        rows.push_back({u"食品", 1, store(i)});
    rows.push_back({u"書籍", 1000, store(32)});
    rows.push_back({u"食品", 100, store(32)});
    rows.push_back({u"食品", 2, store(5)});
    rows.push_back({u"食品", 1000, store(33)});
    rows.push_back({u"食品", 10000, u""}); // no store: listed nowhere

    Pairs food = {{"S33", 1000}, {"S32", 100}, {"S5", 3}};
    for (int i = 1; i <= 29; ++i) {
        if (i != 5)
            food.emplace_back(names[std::size_t(i - 1)], 1);
    }
    const std::vector<Block> expected = {
        {"食品", food},
        block(u"書籍", pairs({{u"S32", 1000}})),
    };
    EXPECT_EQ(breakDown(rows), expected);

    // The rows behind each listed store are exactly its own.
    const ItemTable table = makeTable(rows);
    // There is one entry per table row: the row's store id when that store was listed, and -1 for
    // rows with no store and for those of S30 and S31.
    const std::vector<int> storeOf = BreakdownStoreOfRows(table);
    ASSERT_EQ(storeOf.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString name = table.stores.text(table.at(int(r)).store);
        const bool leftOut = name.isEmpty() || name == "S30" || name == "S31";
        EXPECT_EQ(storeOf[r], leftOut ? -1 : table.at(int(r)).store)
            << "row " << r << " " << name.toStdString();
    }
}

// Storeless rows still count toward the category, which is why 雑貨 gets a block, but they appear
// under no store, so its list is empty.
TEST(BreakDownCategoriesByStore, RowWithoutStoreCountsTowardNoStore)
{
    const auto blocks = breakDown({{u"食品", 100, u""},
                                   {u"食品", 50, u"A"},
                                   {u"食品", 20, u""},
                                   {u"食品", 5, u"B"},
                                   {u"雑貨", 30, u""}});
    const std::vector<Block> expected = {
        block(u"食品", pairs({{u"A", 50}, {u"B", 5}})),
        block(u"雑貨", {}),
    };
    EXPECT_EQ(blocks, expected);
}

// Both blank entries, the empty category and the zeroed 文具, show as （未分類） and each gets the same
// uncategorized rows. 文具店 is never listed.
TEST(BreakDownCategoriesByStore, BlankEntriesGetTheRowsWithoutCategory)
{
    // 文具 is discounted to 0, so its place in CategoryTotals is a blank entry.
    EXPECT_EQ(breakDown({{u"書籍", 300, u"本屋"},
                         {u"", 100, u"魚屋"},
                         {u"文具", 0, u"文具店"},
                         {u"", 40, u"八百屋"}}),
              (std::vector<Block>{
                  block(u"書籍", pairs({{u"本屋", 300}})),
                  block(u"（未分類）", pairs({{u"魚屋", 100}, {u"八百屋", 40}})),
                  block(u"（未分類）", pairs({{u"魚屋", 100}, {u"八百屋", 40}})),
              }));
    // With no uncategorized rows, the blank entry left by 文具 gives an empty （未分類） block.
    EXPECT_EQ(breakDown({{u"食品", 100, u"A"}, {u"文具", 0, u"B"}}),
              (std::vector<Block>{block(u"食品", pairs({{u"A", 100}})), block(u"（未分類）", {})}));
}

} // namespace
