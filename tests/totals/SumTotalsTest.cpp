/*
 * Tests the totals functions by filling Totals from item tables and comparing the results with
 * expected entries. Most tables are built row by row with makeTable; one is parsed from receipt
 * text. Table-driven cases give SCOPED_TRACE a description, so a failure names its case. Key sums
 * are compared as key/amount pairs through pairs(), and date results through a local DateEntry
 * that gtest can compare and print.
 */
#include "tallyra/totals/StoreBreakdown.h"
#include "tallyra/totals/SumTotals.h"
#include "tests/totals/TestRows.h"

#include "tallyra/parser/ParseText.h"
#include "tests/PrintQt.h"

#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tallyra;
using namespace tallyra::test;

namespace {

// Pairs input rows with the category order expected after summing; what labels the case in failure
// output.
struct SortCase {
    const char* what;
    std::vector<Row> rows;
    Pairs expected;
};

TEST(SumByCategory, AddsUpAndSortsLikeTheReportsExpect)
{
    // Sums sort from largest down. In the third case the first key, 返品 at -100, is not positive,
    // so it keeps its name. The later 文具 (0) and 雑貨 (-20) become ("", 0) entries after the named
    // ones. In the fourth case 文具 nets 100 - 100 = 0, keeps its name and sorts below 食品 at 5.
    const SortCase cases[] = {
        {"one key adds up across other keys",
         {{u"食品", 100}, {u"書籍", 640}, {u"食品", 200}},
         pairs({{u"書籍", 640}, {u"食品", 300}})},
        {"equal sums keep their first appearance, not the text order",
         {{u"衣料", 50}, {u"食品", 100}, {u"日用品", 50}, {u"書籍", 100}},
         pairs({{u"食品", 100}, {u"書籍", 100}, {u"衣料", 50}, {u"日用品", 50}})},
        {"first key not positive keeps its entry, later non-positive keys go blank",
         {{u"返品", -100}, {u"食品", 200}, {u"文具", 0}, {u"書籍", 300}, {u"雑貨", -20}},
         pairs({{u"書籍", 300}, {u"食品", 200}, {u"返品", -100}, {u"", 0}, {u"", 0}})},
        {"first key at exactly 0 counts as not positive",
         {{u"文具", 100}, {u"文具", -100}, {u"食品", 5}},
         pairs({{u"食品", 5}, {u"文具", 0}})},
        {"first key positive: every non-positive key goes blank",
         {{u"食品", 100}, {u"返品", -50}, {u"文具", 0}},
         pairs({{u"食品", 100}, {u"", 0}, {u"", 0}})},
        {"nothing positive", {{u"返品", -10}, {u"文具", 0}}, pairs({{u"返品", -10}, {u"", 0}})},
        {"rows without a category form a key of their own",
         {{u"食品", 50}, {u"", 100}, {u"食品", 20}},
         pairs({{u"", 100}, {u"食品", 70}})},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        Totals totals;
        // The table made here is a temporary that lives until the end of this statement, which
        // covers the call.
        SumByCategory(makeTable(c.rows), totals);
        EXPECT_EQ(pairs(totals.CategoryTotals), c.expected);
    }
}

TEST(SumByCategory, CategoryDiscountedToNothingLeavesABlankEntry)
{
    ParseState st;
    ParseResults results;
    // The discount line takes 100 off ノート. This leaves 文具 at 0, and since the first key 食品 is
    // positive, 文具 becomes a blank entry.
    ParseReceiptText(receiptLines({u"文具店", u"2000/1/1", u"10:10", u"りんご /食品 \\100",
                                   u"ノート /文具 \\100", u"値引き　-\\100", u"本 /書籍 \\300"}),
                     Settings{}, st, results);
    // The discount adds no row of its own; ASSERT stops here so a different parse is not misread
    // as a sorting failure.
    ASSERT_EQ(results.itemTable.rowCount(), 3);
    Totals totals;
    SumByCategory(results.itemTable, totals);
    EXPECT_EQ(pairs(totals.CategoryTotals), pairs({{u"書籍", 300}, {u"食品", 100}, {u"", 0}}));
}

TEST(SumByItem, GroupsByItemNameAcrossCategories)
{
    // りんご sums 100 + 100 = 200 across 食品 and 果物. The zero-amount 試供品 keeps its name, unlike a
    // non-positive category.
    const ItemTable table = makeTable({{.category = u"食品", .amount = 0, .item = u"試供品"},
                                       {.category = u"食品", .amount = 100, .item = u"りんご"},
                                       {.category = u"果物", .amount = 150, .item = u"みかん"},
                                       {.category = u"果物", .amount = 100, .item = u"りんご"}});
    Totals totals;
    SumByItem(table, totals);
    EXPECT_EQ(pairs(totals.ItemTotals),
              pairs({{u"りんご", 200}, {u"みかん", 150}, {u"試供品", 0}}));
}

TEST(Totals, NoRowsEmptyEveryTableButKeepMaxDateIndex)
{
    Totals totals;
    const ItemTable some = makeTable({{.category = u"食品", .amount = 5, .date = u"2000/1/1"},
                                      {.category = u"書籍", .amount = 9, .date = u"2000/1/2"}});
    // The tables are filled first so that the empty run below must clear earlier results rather
    // than just leave them empty.
    SumByItem(some, totals);
    SumByCategory(some, totals);
    SumByDate(some, totals);
    ListStores(some, totals);
    BreakDownCategoriesByStore(some, totals);
    // The second date's sum, 9, beats the first's, 5.
    ASSERT_EQ(totals.MaxDateIndex, 1);

    const ItemTable none;
    SumByItem(none, totals);
    SumByCategory(none, totals);
    SumByDate(none, totals);
    ListStores(none, totals);
    BreakDownCategoriesByStore(none, totals);
    EXPECT_TRUE(totals.ItemTotals.empty());
    EXPECT_TRUE(totals.CategoryTotals.empty());
    EXPECT_TRUE(totals.DateTotals.empty());
    EXPECT_TRUE(totals.StoreList.isEmpty());
    EXPECT_TRUE(totals.CategoryStoreBreakdown.empty());
    EXPECT_EQ(totals.MaxDateIndex, 1);

    // Only ResetTotals brings MaxDateIndex back to 0.
    ResetTotals(totals);
    EXPECT_EQ(totals.MaxDateIndex, 0);
}

// Defaulted == lets EXPECT_EQ compare whole vectors of entries.
struct DateEntry {
    QString date;
    double sum;
    int receipts;
    bool operator==(const DateEntry&) const = default;
};

// gtest finds this printer by argument-dependent lookup, so it must stay in the same namespace as
// DateEntry.
void PrintTo(const DateEntry& e, std::ostream* os)
{
    *os << e.date.toStdString() << " sum " << e.sum << " receipts " << e.receipts;
}

std::vector<DateEntry> dateEntries(const Totals& totals)
{
    std::vector<DateEntry> out;
    for (const DateTotal& d : totals.DateTotals)
        out.push_back({d.date, d.sum, d.receiptCount});
    return out;
}

TEST(SumByDate, SumsAndCountsReceiptsPerDate)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<DateEntry> expected;
    };
    // The cases check that a row starts a new receipt when its store, date or time differs from
    // the row just before. In the third case the stores run A, B, A on one date, which makes 3
    // receipts. In the fourth, 2000/3/15 returns after 3/14, so it sums 5 + 1 = 6 over 2 receipts
    // and stays first.
    const Case cases[] = {
        {"a new date starts a receipt even at the same store and time",
         {{.amount = 100, .store = u"A", .date = u"2000/3/14", .time = u"10:00"},
          {.amount = 200, .store = u"A", .date = u"2000/3/14", .time = u"10:00"},
          {.amount = 50, .store = u"A", .date = u"2000/3/15", .time = u"10:00"}},
         {{"2000/3/14", 300, 1}, {"2000/3/15", 50, 1}}},
        {"same store and date at two times",
         {{.amount = 100, .store = u"A", .date = u"2000/3/14", .time = u"10:00"},
          {.amount = 200, .store = u"A", .date = u"2000/3/14", .time = u"18:30"}},
         {{"2000/3/14", 300, 2}}},
        {"only the row just before counts, not receipts seen earlier",
         {{.amount = 1, .store = u"A", .date = u"2000/3/14"},
          {.amount = 2, .store = u"B", .date = u"2000/3/14"},
          {.amount = 4, .store = u"A", .date = u"2000/3/14"}},
         {{"2000/3/14", 7, 3}}},
        {"dates stay in order of first appearance; a date coming back is a new receipt",
         {{.amount = 5, .date = u"2000/3/15"},
          {.amount = 7, .date = u"2000/3/14"},
          {.amount = 1, .date = u"2000/3/15"}},
         {{"2000/3/15", 6, 2}, {"2000/3/14", 7, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Totals totals;
        SumByDate(makeTable(c.rows), totals);
        EXPECT_EQ(dateEntries(totals), c.expected);
    }
}

TEST(SumByDate, MaxDateIndexIsTheFirstLargestPositiveSum)
{
    struct Case {
        std::vector<double> sums; // one date each
        // MaxDateIndex before the call; where no sum is positive, the expected value equals it.
        int before;
        int expected;
    };
    const Case cases[] = {
        {{100, 300, 300}, 9, 1}, // ties keep the first
        {{50, 20}, 9, 0},        // the first entry can win
        {{-5, 10}, 0, 1},        // a negative sum is no maximum
        {{0, 0}, 7, 7},          // nothing positive: left as it was
        {{-5, 0, -1}, 2, 2},     // nor when some sums are negative
    };
    // Distinct dates give each sum its own date entry; cases use at most three sums.
    const QString dates[] = {"2000/1/1", "2000/1/2", "2000/1/3"};
    for (const Case& c : cases) {
        std::vector<Row> rows;
        for (std::size_t i = 0; i < c.sums.size(); ++i)
            rows.push_back({.amount = c.sums[i], .date = dates[i]});
        Totals totals;
        totals.MaxDateIndex = c.before;
        SumByDate(makeTable(rows), totals);
        EXPECT_EQ(totals.MaxDateIndex, c.expected) << "first sum " << c.sums[0];
    }
}

TEST(ListStores, ListsEachStoreOnceAfterTheEmptySlot)
{
    Totals totals;
    ListStores(makeTable({{.store = u"A"}, {.store = u"B"}, {.store = u"A"}}), totals);
    EXPECT_EQ(totals.StoreList, QStringList({"", "A", "B"}));

    // Rows with an empty store add nothing beyond the leading empty slot. The result matches the
    // first call's list, so the list is not appended to across calls.
    ListStores(makeTable({{.store = u""}, {.store = u"A"}, {.store = u""}, {.store = u"B"}}),
               totals);
    EXPECT_EQ(totals.StoreList, QStringList({"", "A", "B"}));
}

} // namespace
