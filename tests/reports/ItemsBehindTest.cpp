// A click on a report's drawing: which bar, sector or entry it meets, and
// the item rows the report counted there.

#include "tallyra/datamanager/reports/ItemsBehind.h"
#include "tallyra/datamanager/reports/PieChart.h"
#include "tallyra/datamanager/reports/ReportTargets.h"

#include "tests/PrintQt.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using Kind = ReportEntry::Kind;
using namespace Qt::StringLiterals;

// Rows before the first store line have no store; two receipts have no
// time; a discount row, an uncategorised row.
const ItemTable& fixture()
{
    static const ItemTable table = makeTable({
        {u"食品", 300, u"", u"2004/3/1", u""},       // 0
        {u"食品", 200, u"A", u"2004/3/1", u"9:10"},  // 1
        {u"", 100, u"A", u"2004/3/1", u"9:10"},      // 2
        {u"食品", -50, u"A", u"2004/3/1", u"9:10"},  // 3
        {u"書籍", 400, u"B", u"2004/3/2", u""},      // 4
        {u"食品", 150, u"B", u"2004/3/3", u"23:30"}, // 5
        {u"書籍", 500, u"A", u"2004/3/3", u"9:45"},  // 6
    });
    return table;
}

QSize frameOf(int report)
{
    return isTimeAxisGraph(report) ? kGraphFrame : kTextFrame;
}

TEST(ItemsBehind, AClickOpensTheRowsTheReportCountedThere)
{
    const ItemTable& table = fixture();
    // Text line n of a list; the graphs' baseline stands 1210 twips above the foot.
    const int line = drawReport(StoreRankingReport, table, 4, kTextFrame)->graph.lineHeight();
    const auto onLine = [line](int n) { return QPoint(1000, n * line + line / 2); };
    const int aboveBaseline = kGraphFrame.height() - 1210 - 10;
    const int pieCentreY = PieOriginBelow(6 * line, line) + 600;
    struct Case {
        const char* name;
        int report;
        QPoint at;
        std::vector<int> rows;
        double value;
        double afterTax = 1600;
    };
    const Case cases[] = {
        {"the third day's bar",
         DailySpendingGraph,
         {120 * 2 + 960 + 30, aboveBaseline},
         {5, 6},
         650},
        {"above a low bar, in its column", DailySpendingGraph, {120 * 2 + 900, 500}, {5, 6}, 650},
        {"the third day's receipts", DailyReceiptGraph, {120 * 2 + 960, aboveBaseline}, {5, 6}, 2},
        {"a day without rows", DailySpendingGraph, {120 * 5 + 960, aboveBaseline}, {}, 0},
        // Receipts without a time add to hour 0 of the amounts ...
        {"hour 0 of the amounts", HourlySpendingGraph, {1170 + 67, aboveBaseline}, {0, 4}, 700},
        // ... and to no hour of the receipt counts.
        {"hour 0 of the receipts", HourlyReceiptGraph, {1170 + 67, aboveBaseline}, {}, 0},
        {"hour 9 of the receipts",
         HourlyReceiptGraph,
         {270 * 9 + 1170, aboveBaseline},
         {1, 2, 3, 6},
         2},
        {"the top store's line", StoreRankingReport, onLine(3), {1, 2, 3, 6}, 750},
        {"the top store's bar", StoreRankingReport, onLine(4), {1, 2, 3, 6}, 750},
        {"the rows without a store", StoreRankingReport, onLine(7), {0}, 300},
        {"a store's sector", StoreShareReport, {2650, pieCentreY - 500}, {1, 2, 3, 6}, 750},
        {"a store's share line", StoreShareReport, onLine(4), {4, 5}, 550},
        {"the open rest of the pie", StoreShareReport, {2550, pieCentreY - 500}, {}, 0, 2000},
        {"outside the pie", StoreShareReport, {2650, pieCentreY - 1100}, {}, 0},
        {"the top category", CategoryRankingReport, onLine(3), {4, 6}, 900},
        {"the uncategorised rows", CategoryShareReport, onLine(5), {2}, 100},
        {"a category of the breakdown", CategoryStoreReport, onLine(7), {0, 1, 3, 5}, 600},
        // A row without a store counts toward no store of the breakdown.
        {"a store of a category", CategoryStoreReport, onLine(8), {1, 3}, 150},
        {"the dearest row", TopItemsReport, onLine(3), {6}, 500},
        {"a report without targets", SpendingReport, onLine(3), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = drawReport(c.report, table, 4, frameOf(c.report), c.afterTax);
        const ReportEntry* entry = d->layout.targets ? d->layout.targets->entryAt(c.at) : nullptr;
        if (c.rows.empty()) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        const ItemsBehind items = itemsBehind(table, *entry);
        EXPECT_EQ(items.rows, c.rows);
        EXPECT_EQ(entry->value, c.value);
        EXPECT_EQ(entry->receipts ? items.receipts : items.sum, c.value);
    }
}

// One category bought at 33 stores, a row without a store among them: the
// breakdown keeps 31 stores and gives the others' rows to the store of the
// row before.
const ItemTable& manyStores()
{
    static const ItemTable table = [] {
        static std::vector<QString> names;
        for (int k = 1; k <= 33; ++k)
            names.push_back(QStringLiteral("店%1").arg(k));
        std::vector<Row> rows;
        for (int k = 0; k < 33; ++k) {
            rows.push_back({u"食品", double(100 + k), names[std::size_t(k)], u"2004/3/1"});
            if (k == 5)
                rows.push_back({u"食品", 7, u"", u"2004/3/1"});
        }
        rows.push_back({u"食品", 1000, names[32], u"2004/3/2"});
        return makeTable(rows);
    }();
    return table;
}

// Every target of every report kind, found by clicking each pixel of the
// drawing: the foot of its items equals the value the report shows.
TEST(ItemsBehind, EveryTargetAddsUpToItsValue)
{
    const struct {
        const ItemTable& table;
        int report;
        std::size_t targets;
    } cases[] = {
        {fixture(), StoreRankingReport, 3},
        {fixture(), StoreShareReport, 3},
        {fixture(), DailySpendingGraph, 3},
        {fixture(), DailyReceiptGraph, 3},
        {fixture(), HourlySpendingGraph, 3},
        {fixture(), HourlyReceiptGraph, 2},
        {fixture(), CategoryRankingReport, 3},
        {fixture(), CategoryShareReport, 3},
        {fixture(), CategoryStoreReport, 8},
        {fixture(), TopItemsReport, 6},
        // The category and its 31 stores.
        {manyStores(), CategoryStoreReport, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const auto d = drawReport(c.report, c.table, 4, frameOf(c.report));
        ASSERT_NE(d->layout.targets, nullptr);
        std::set<std::tuple<int, QString, QString, int>> seen;
        for (int y = 0; y < d->graph.heightTwips(); y += 15) {
            for (int x = 0; x < d->graph.widthTwips(); x += 15) {
                const ReportEntry* entry = d->layout.targets->entryAt({x, y});
                if (!entry ||
                    !seen.insert({int(entry->kind), entry->key, entry->store, entry->number})
                         .second)
                    continue;
                const ItemsBehind items = itemsBehind(c.table, *entry);
                EXPECT_FALSE(items.rows.empty()) << entryHeading(*entry).toStdString();
                EXPECT_NEAR(entry->receipts ? items.receipts : items.sum, entry->value, 1e-9)
                    << entryHeading(*entry).toStdString();
            }
        }
        EXPECT_EQ(seen.size(), c.targets);
    }
}

TEST(ItemsBehind, ABlankCategoryEntryOpensNothing)
{
    // The uncategorised rows add up to less than nothing: the list has a
    // blank entry in their place, which shows 0.
    const ItemTable table = makeTable({{u"食品", 300}, {u"", -100}});
    const auto entries = categoryEntries(table, {{u"食品"_s, 300}, {QString(), 0}});
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_TRUE(entries[0].has_value());
    EXPECT_EQ(entries[0]->key, u"食品"_s);
    EXPECT_FALSE(entries[1].has_value());
}

TEST(ItemsBehind, ARowOfTheTopItemsOpensOnlyWhileItIsStillThatRow)
{
    const ReportEntry dearest{Kind::Row, u"品"_s, {}, 1, 500};
    const struct {
        const char* name;
        ItemTable table;
        std::vector<int> rows;
    } cases[] = {
        {"as drawn", makeTable({{u"", 100}, {u"", 500}}), {1}},
        {"a row taken out above it", makeTable({{u"", 500}, {u"", 100}}), {}},
        {"its amount changed", makeTable({{u"", 100}, {u"", 400}}), {}},
        {"the text now shorter", makeTable({{u"", 100}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(itemsBehind(c.table, dearest).rows, c.rows) << c.name;
}

TEST(ItemsBehind, FootCountsRowsReceiptsAndTheSum)
{
    const ItemTable& table = fixture();
    // Rows 1 to 3 are one receipt, row 6 another.
    const ItemsBehind items = itemsBehind(table, {Kind::Store, u"A"_s, {}, 0, 750});
    EXPECT_EQ(items.receipts, 2);
    EXPECT_EQ(itemsFootText(items), u"4件　2枚　合計 750円"_s);
    const ItemsBehind one = itemsBehind(table, {Kind::Category, QString(), {}, 0, 100});
    EXPECT_EQ(itemsFootText(one), u"1件　1枚　合計 100円"_s);
}

} // namespace
