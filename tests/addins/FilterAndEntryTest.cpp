/*
 * Checks the add-in core helpers on small tables of rows built with row(...): MarkRows turns a
 * FilterRecord into one mark per row of a range, ParseDateEntry turns typed dates into the
 * unpadded y/M/d text form, and RowsInPeriod, SumOfRows and SortSelected pick, total and order
 * chosen rows. Tables come from tableOf or sessionOf. Each test walks a table of cases, pairing an
 * input with its expected result, and streams the case's name or input into the assertion so that
 * a failure names it.
 */
#include "addins/core/DateEntry.h"
#include "addins/core/MarkRows.h"
#include "addins/core/SelectedItems.h"
#include "tests/addins/AddinRows.h"

#include <functional>

using namespace addins;
using namespace addins::test;

namespace {

// 2003/5/11 is a Sunday, 2003/5/12 a Monday.
const QStringList Rows = {
    row("八百屋", "2003/5/11", "9:05", "きゅうり", "食品", 300),
    row("魚屋", "2003/5/12", "18:30", "鯵の開き", "魚", 1000),
    row("薬局", "2003/5/12", "24:30", "目薬", "", 99),
};

TEST(MarkRows, EachCriterionAndTheirUnion)
{
    const DataTable table = tableOf(Rows);
    // The second member is a count of rows, not an end row: RowRange{1, 2} gives two marks, and
    // RowRange{1, 0} gives none.
    const RowRange all{0, table.rowCount()};
    struct Case {
        const char* what;
        std::function<void(FilterRecord&)> set;
        // Holds one 0 or 1 per row of the range, in row order.
        std::vector<char> marked;
    };
    // An empty filter marks no rows at all, not every row. When several criteria are set, a row is
    // marked if any one of them matches.
    const Case cases[] = {
        {"nothing", [](FilterRecord&) {}, {0, 0, 0}},
        {"store", [](FilterRecord& f) { f.stores = {"魚屋"}; }, {0, 1, 0}},
        {"category, the empty one", [](FilterRecord& f) { f.categories = {""}; }, {0, 0, 1}},
        {"day as text", [](FilterRecord& f) { f.days = {"2003/5/11"}; }, {1, 0, 0}},
        {"day padded is another text", [](FilterRecord& f) { f.days = {"2003/05/11"}; }, {0, 0, 0}},
        {"weekday Monday", [](FilterRecord& f) { f.weekdays[1] = true; }, {0, 1, 1}},
        {"hour 18", [](FilterRecord& f) { f.hours[18] = true; }, {0, 1, 0}},
        {"hour 0 never takes a time that is no clock time",
         [](FilterRecord& f) { f.hours[0] = f.hours[23] = true; },
         {0, 0, 0}},
        {"item substring", [](FilterRecord& f) { f.items = {"開き"}; }, {0, 1, 0}},
        {"from 300", [](FilterRecord& f) { f.amountFrom = "300"; }, {1, 1, 0}},
        {"up to 300", [](FilterRecord& f) { f.amountTo = "300"; }, {1, 0, 1}},
        {"between",
         [](FilterRecord& f) {
             f.amountFrom = "100";
             f.amountTo = "1000";
         },
         {1, 1, 0}},
        {"from above to",
         [](FilterRecord& f) {
             f.amountFrom = "300";
             f.amountTo = "100";
         },
         {0, 0, 0}},
        {"amount typed with text", [](FilterRecord& f) { f.amountFrom = " 1000円"; }, {0, 1, 0}},
        {"either criterion",
         [](FilterRecord& f) {
             f.stores = {"八百屋"};
             f.items = {"目薬"};
         },
         {1, 0, 1}},
    };
    // Each case starts from a default FilterRecord, so criteria never carry over from one case to
    // the next.
    for (const Case& c : cases) {
        FilterRecord f;
        c.set(f);
        EXPECT_EQ(MarkRows(table, all, f), c.marked) << c.what;
    }
}

TEST(MarkRows, WorksOnTheRangeOnly)
{
    const DataTable table = tableOf(Rows);
    FilterRecord f;
    f.stores = {"八百屋", "薬局"};
    // Row 0 (八百屋) lies outside the range. Of rows 1 and 2, only 薬局 is in the list, which gives {0,
    // 1}.
    EXPECT_EQ(MarkRows(table, RowRange{1, 2}, f), (std::vector<char>{0, 1}));
    EXPECT_TRUE(MarkRows(table, RowRange{1, 0}, f).empty());
}

TEST(ParseDateEntry, Entries)
{
    struct Case {
        const char16_t* entered;
        const char16_t* added; // nullptr: no date
    };
    // Full-width digits and slashes, 年月日 and ・ are accepted, but the full-width full stop is not.
    // Two-digit years split at 99: 99 gives 1999 and 98 gives 2098, while a one-digit 3 gives
    // 2003. Leading zeros are dropped from the result.
    const Case cases[] = {
        {u"２００３／５／１２", u"2003/5/12"},
        {u"03年5月12日", u"2003/5/12"},
        {u"2003/5/12", u"2003/5/12"},
        {u"1998/5/12", u"1998/5/12"}, // four digits as written, not 2098
        {u"99/1/2", u"1999/1/2"},
        {u"98/1/2", u"2098/1/2"},
        {u"3/1/2", u"2003/1/2"},
        {u"03・5・12", u"2003/5/12"},
        {u"2003/05/09", u"2003/5/9"},
        {u"2003．5．12", nullptr},
        {u"2003/13/1", nullptr},
        {u"2003/5/32", nullptr},
        {u"2003/5", nullptr},
        {u"きのう", nullptr},
    };
    for (const Case& c : cases) {
        const auto d = ParseDateEntry(QString::fromUtf16(c.entered));
        const QString what = QString::fromUtf16(c.entered);
        // A null expected text marks input that must give no date. That case only checks that the
        // optional is empty.
        if (!c.added) {
            EXPECT_FALSE(d.has_value()) << what.toStdString();
            continue;
        }
        ASSERT_TRUE(d.has_value()) << what.toStdString();
        EXPECT_EQ(d->text(), QString::fromUtf16(c.added)) << what.toStdString();
    }
}

TEST(SelectedItems, PeriodSortAndSum)
{
    // RowsInPeriod includes both ends, so of the days 5/10 to 5/13 only rows 1 to 3 (5/11 and
    // 5/12) are picked. They sum to 100 + 98.5 + 7 = 205.5.
    const AddinSession s = sessionOf({
        row("a", "2003/5/10", "10:00", "前日", "", 5000),
        row("b", "2003/5/11", "10:00", "高い", "x", 100),
        row("c", "2003/5/11", "11:00", "端数", "y", 98.5),
        row("d", "2003/5/12", "10:00", "安い", "z", 7),
        row("e", "2003/5/13", "10:00", "翌日", "", 9000),
    });
    std::vector<int> rows = RowsInPeriod(s, QDate(2003, 5, 11), QDate(2003, 5, 12));
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(SumOfRows(s, rows), 205.5);

    // Amounts are compared as numbers: compared as text, "98.5" would sort above "100". Descending
    // order is 100, 98.5, 7, which is rows 1, 2, 3.
    SortSelected(s, rows, SelAmount, Qt::DescendingOrder);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3})) << "98.5 sorts below 100";
    SortSelected(s, rows, SelAmount, Qt::AscendingOrder);
    EXPECT_EQ(rows, (std::vector<int>{3, 2, 1}));
    SortSelected(s, rows, SelTime, Qt::DescendingOrder);
    EXPECT_EQ(rows, (std::vector<int>{3, 2, 1})) << "the time column is not sorted";
    // Stores b, c and d are already in ascending order, so the rows stay 1, 2, 3.
    SortSelected(s, rows, SelStore, Qt::AscendingOrder);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    // Row 3 (5/12) comes first, and rows 1 and 2, both on 5/11, keep the order they had after the
    // store sort.
    SortSelected(s, rows, SelDate, Qt::DescendingOrder);
    EXPECT_EQ(rows, (std::vector<int>{3, 1, 2})) << "a stable sort keeps the day's order";
}

} // namespace
