/*
 * Calls the report helpers directly and compares their exact output: rank labels with ties,
 * right-aligned yen columns, the inclusive day count from the first row's date to the last row's,
 * and the row indices where receipts begin. Each case table feeds one helper.
 */
#include "tallyra/datamanager/reports/ReportRules.h"

#include "tests/PrintQt.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace tallyra;
using tallyra::test::makeTable;

TEST(ReportRules, RankLabelsShareTheRankAboveOnEqualAmounts)
{
    struct Case {
        int k;
        double amount;
        double previous;
        const char* label;
    };
    const std::vector<Case> cases = {
        {0, 500, 500, " 1."}, // the first entry always shows its rank
        {1, 300, 500, " 2."}, {1, 500, 500, "   "},
        {2, 0, 0, "   "}, // empty lines at the end tie with each other
        {9, 10, 20, "10."},   {99, 1, 2, "100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The label is k + 1 right-aligned in two places followed by a dot. It is three spaces
        // when amount equals previous and k is not 0, and rank 100 widens it to four characters.
        EXPECT_EQ(rankLabel(c.k, c.amount, c.previous), QString::fromUtf8(c.label));
    }
}

TEST(ReportRules, MoneyColumnsRoundToWholeYenAndAlignRight)
{
    struct Case {
        double value;
        int width;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1234567, 12, "   1,234,567"},
        {999.5, 6, " 1,000"},
        {0, 5, "     "}, // zero prints no digits at all
        {-1500, 7, " -1,500"},
        {12345678901, 5, "12,345,678,901"}, // too wide: kept whole, not cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(moneyColumn(c.value, c.width), QString::fromUtf8(c.text));
    }
}

TEST(ReportRules, DayCountRunsFromTheFirstRowsDateToTheLastRows)
{
    struct Case {
        const char16_t* first;
        const char16_t* last;
        std::optional<int> days;
    };
    // Days are counted inclusively, so 2004/3/1 to 3/31 gives 31. A reversed pair gives 0, and an
    // impossible or empty date gives no count.
    const std::vector<Case> cases = {
        {u"2004/3/5", u"2004/3/5", 1},
        {u"2004/3/1", u"2004/3/31", 31},
        {u"2004/2/28", u"2004/3/1", 3}, // leap day counted
        {u"2004/3/2", u"2004/3/1", 0},  // text out of date order
        {u"2004/2/30", u"2004/3/1", std::nullopt},
        {u"", u"2004/3/1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.first).toStdString());
        // Only the two rows' dates vary between cases; the other fields take makeTable's defaults.
        const ItemTable table =
            makeTable({{.amount = 1, .date = c.first}, {.amount = 1, .date = c.last}});
        EXPECT_EQ(dayCount(table), c.days);
    }
}

TEST(ReportRules, AReceiptStartsWhereDateTimeOrStoreChanges)
{
    const ItemTable table = makeTable({
        {.amount = 1},
        {.amount = 1},                   // same receipt
        {.amount = 1, .time = u"11:00"}, // another time
        {.amount = 1, .store = u"別の店", .time = u"11:00"},
        {.amount = 1, .store = u"別の店", .date = u"2000/1/2", .time = u"11:00"},
        {.amount = 1, .store = u"別の店", .date = u"2000/1/2", .time = u"11:00"},
    });
    // Rows 0, 2, 3 and 4 open receipts. Row 1 repeats row 0, row 2 changes the time, row 3 the
    // store and row 4 the date, and row 5 repeats row 4.
    EXPECT_EQ(receiptStarts(table), (std::vector<int>{0, 2, 3, 4}));
}

} // namespace
