/*
 * Checks how an AddinSession narrows its rows to a chosen year or month and what it totals for
 * them. A session is built from text rows. Its range menus offer one year item and one month item
 * for every calendar year and month from the first row's date to the last, including those without
 * rows. selectRange picks a kind and a menu index, and rowCount, range, totals and the status text
 * then follow that choice. GroupYears splits a long span of years into runs with round boundaries
 * for submenus. refilter marks matching rows and fills the filtered column of every sum.
 */
#include "tests/addins/AddinRows.h"

using namespace addins;
using namespace addins::test;

namespace {

// Gathers the captions in menu order so a whole menu is compared with one list; the captions keep
// their leading space, as the expectations at 29 show.
QStringList yearCaptions(const RangeMenus& m)
{
    QStringList out;
    for (const YearItem& y : m.years)
        out << y.caption;
    return out;
}

// Joins each caption to its tag with '=' so one string checks both the text shown and the
// first-of-month date tag behind it.
QStringList monthCaptions(const RangeMenus& m)
{
    QStringList out;
    for (const MonthItem& y : m.months)
        out << y.caption + u'=' + y.tag;
    return out;
}

TEST(RangeMenus, OneItemPerYearAndMonthOfTheSpan)
{
    const AddinSession s = sessionOf(
        {row("a", "2003/11/20", "10:00", "x", "", 1), row("a", "2004/2/3", "10:00", "x", "", 2)});
    // The span 2003/11 to 2004/2 crosses a year, so it gives two year items and four month items,
    // one per month, with no gap.
    EXPECT_EQ(yearCaptions(s.rangeMenus()), QStringList({" 2003年", " 2004年"}));
    EXPECT_EQ(monthCaptions(s.rangeMenus()),
              QStringList({"2003年11月=2003/11/1", "2003年12月=2003/12/1", "2004年1月=2004/1/1",
                           "2004年2月=2004/2/1"}));
    // Before any selection the status names the whole data.
    EXPECT_EQ(s.rangeStatusText(), u"データ範囲: すべて");
}

TEST(RangeMenus, SelectRangeCutsYearsAndMonthsIncludingEmptyOnes)
{
    AddinSession s = sessionOf({row("a", "2001/12/31", "10:00", "x", "", 1),
                                row("a", "2003/1/1", "10:00", "y", "", 2),
                                row("a", "2003/3/15", "10:00", "z", "", 4)});
    // Years 2001, 2002 (no rows), 2003.
    s.selectRange({RangeKind::Year, 2});
    // Year index 2 is 2003, because 0 is 2001 and 1 is 2002; the rows of 2003/1/1 and 2003/3/15
    // remain, 2 + 4 = 6.
    EXPECT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.totals().GrandTotal, 6);
    EXPECT_EQ(s.rangeStatusText(), u"データ範囲:  2003年");

    // Index 1 is 2002, a year with no rows: the empty selection still works, giving no day sums
    // and a zero total.
    s.selectRange({RangeKind::Year, 1});
    EXPECT_EQ(s.rowCount(), 0);
    EXPECT_TRUE(s.totals().DaySums.empty());
    EXPECT_EQ(s.totals().GrandTotal, 0);

    // Months run 2001/12 ... 2003/3: index 14 is 2003/2, without rows; 15 is 2003/3.
    s.selectRange({RangeKind::Month, 14});
    EXPECT_EQ(s.rowCount(), 0);
    EXPECT_EQ(s.rangeStatusText(), u"データ範囲: 2003年2月");
    s.selectRange({RangeKind::Month, 15});
    ASSERT_EQ(s.rowCount(), 1);
    // range().first is the table index of the selection's first row, so the one row of 2003/3
    // reads back as "z".
    EXPECT_EQ(s.table().item(s.range().first), u"z");

    // The All kind ignores the index and brings back all three rows.
    s.selectRange({RangeKind::All, 0});
    EXPECT_EQ(s.rowCount(), 3);
}

// The years a block lists, walking its submenus as a user would: every year
// of the span once, in order, and no menu longer than `fit` (or 10).
void collectYears(YearBlock block, int fit, std::vector<int>& years)
{
    // An empty result means the block fits one menu as it is, so its years are listed directly;
    // otherwise each run is walked as a submenu.
    const std::vector<YearBlock> runs = GroupYears(block, fit);
    if (runs.empty()) {
        // The limit is max(fit, 10): a fit below ten still allows menus of ten, as at 101.
        ASSERT_LE(block.count(), std::max(fit, 10));
        for (int y = block.first; y <= block.last; ++y)
            years.push_back(y);
        return;
    }
    ASSERT_LE(int(runs.size()), std::max(fit, 10));
    for (const YearBlock& run : runs) {
        // Each run must be strictly shorter than its parent, which is what guarantees the
        // recursion ends.
        ASSERT_LT(run.count(), block.count()); // each level narrows
        collectYears(run, fit, years);
    }
}

TEST(RangeMenus, LongSpansGroupYearsIntoRoundRunsThatFit)
{
    using Runs = std::vector<YearBlock>;
    // Spans of 3 and 13 years fit a menu of 13, so no runs are made.
    EXPECT_EQ(GroupYears({2001, 2003}, 13), Runs{});
    EXPECT_EQ(GroupYears({2001, 2013}, 13), Runs{});
    // 98 years are cut at decade boundaries: the first and last runs are partial (2001-2009,
    // 2090-2098), giving ten runs in all.
    const Runs decades = GroupYears({2001, 2098}, 13);
    ASSERT_EQ(decades.size(), 10u);
    EXPECT_EQ(decades.front(), (YearBlock{2001, 2009}));
    EXPECT_EQ(decades[1], (YearBlock{2010, 2019}));
    EXPECT_EQ(decades.back(), (YearBlock{2090, 2098}));
    // 7999 years in decades would give 800 runs, so the runs grow to a thousand years; only the
    // first, 2001-2999, is partial.
    EXPECT_EQ(GroupYears({2001, 9999}, 13), (Runs{{2001, 2999},
                                                  {3000, 3999},
                                                  {4000, 4999},
                                                  {5000, 5999},
                                                  {6000, 6999},
                                                  {7000, 7999},
                                                  {8000, 8999},
                                                  {9000, 9999}}));
    // A screen for fewer than ten items still gets runs of ten.
    EXPECT_EQ(GroupYears({2001, 2015}, 3), (Runs{{2001, 2009}, {2010, 2015}}));
    // Round boundaries below year 0 too.
    EXPECT_EQ(GroupYears({-15, 4}, 10), (Runs{{-15, -11}, {-10, -1}, {0, 4}}));

    // The cases cover a fit of 1, fits above the run count and a span crossing year 0.
    const struct {
        YearBlock span;
        int fit;
    } spans[] = {{{2001, 9999}, 13}, {{2001, 9999}, 30}, {{2001, 2098}, 5},
                 {{1, 9999}, 40},    {{-99, 101}, 12},   {{1999, 2000}, 1}};
    for (const auto& c : spans) {
        std::vector<int> years;
        collectYears(c.span, c.fit, years);
        // The first year and the fit are printed on failure to name the case.
        ASSERT_EQ(int(years.size()), c.span.count()) << c.span.first << " " << c.fit;
        // Year k must be first + k, so any gap, repeat or misordering fails.
        for (std::size_t k = 0; k < years.size(); ++k)
            ASSERT_EQ(years[k], c.span.first + int(k));
    }
}

TEST(RangeMenus, RunCaptionsAndTheMonthsOfEachYear)
{
    EXPECT_EQ(YearRunCaption({2001, 2009}), u"2001年～2009年");
    EXPECT_EQ(MonthRunCaption({2010, 2019}), u"2010年～2019年の各月");
    EXPECT_EQ(MonthRunCaption({2003, 2003}), u"2003年の各月");

    // Months 2003/11 ... 2005/2.
    const AddinSession s = sessionOf(
        {row("a", "2003/11/20", "10:00", "x", "", 1), row("a", "2005/2/3", "10:00", "x", "", 2)});
    const RangeMenus& m = s.rangeMenus();
    // The span runs from the year of the first month item to that of the last.
    EXPECT_EQ(SpanYears(m), (YearBlock{2003, 2005}));
    const struct {
        int year;
        int first;
        int last;
    } cases[] = {{2002, 0, -1}, {2003, 0, 1}, {2004, 2, 13}, {2005, 14, 15}, {2006, 0, -1}};
    for (const auto& c : cases) {
        const IndexRun run = MonthsOfYear(m, c.year);
        // Every empty run is compared as -1, so only its emptiness is checked, not its exact
        // bounds.
        EXPECT_EQ(run.first > run.last ? -1 : run.first, c.first > c.last ? -1 : c.first) << c.year;
        EXPECT_EQ(run.first > run.last ? -1 : run.last, c.first > c.last ? -1 : c.last) << c.year;
        for (int k = run.first; k <= run.last; ++k)
            EXPECT_EQ(m.months[std::size_t(k)].year, c.year) << k;
    }
    // YearIndex gives -1 for a year outside the span; 2005 is the third year item.
    EXPECT_EQ(YearIndex(m, 2002), -1);
    EXPECT_EQ(YearIndex(m, 2005), 2);
    // A table with no rows gives a span of zero years.
    EXPECT_EQ(SpanYears(AddinSession(DataTable{}).rangeMenus()).count(), 0);
}

TEST(Allsum, TablesOfTheWholeRange)
{
    // 2003/5/1 is a Thursday.
    const AddinSession s = sessionOf({
        row("八百屋", "2003/5/1", "9:05", "きゅうり", "食品", 500),
        row("八百屋", "2003/5/1", "9:05", "なす", "食品", 501), // same receipt
        row("魚屋", "2003/5/1", "9:05", "鯵", "", 100000),      // another store: another receipt
        row("八百屋", "2003/5/8", "18:30", "トマト", "食品", 100001),
        row("八百屋", "2003/6/2", "24:30", "塩", "調味料", 3000), // no clock time
    });
    const Totals& t = s.totals();
    // All five rows count toward the grand total, including the one whose time is no clock time.
    EXPECT_EQ(t.GrandTotal, 500 + 501 + 100000 + 100001 + 3000);

    ASSERT_EQ(t.DaySums.size(), 3u);
    // 2003/5/1 holds 500 + 501 + 100000 = 101001.
    EXPECT_EQ(t.DaySums[0].total, 101001);
    EXPECT_EQ(t.DaySums[1].julianDay, QDate(2003, 5, 8).toJulianDay());

    // 5/1-5/7 is window 0, 5/8 window 1, 6/2 window 4.
    EXPECT_EQ(t.WeekSums, (std::vector<double>{101001, 100001, 0, 0, 3000}));
    // Index 4 is Thursday, so index 0 is Sunday; the two Thursdays 5/1 and 5/8 give 101001 +
    // 100001.
    EXPECT_EQ(t.WeekdaySums[4].total, 201002); // Thursday
    EXPECT_EQ(t.WeekdaySums[1].total, 3000);   // Monday

    // There are two month entries, May and June.
    ASSERT_EQ(t.MonthSums.size(), 2u);
    EXPECT_EQ(t.MonthSums[0].month, 5);
    EXPECT_EQ(t.MonthSums[0].total, 201002);

    ASSERT_EQ(t.StoreSums.size(), 2u);
    // Sums keep store and category ids, which are read back as names through the table's lists.
    EXPECT_EQ(s.table().stores.text(t.StoreSums[0].name), u"八百屋");
    EXPECT_EQ(t.StoreSums[0].total, 500 + 501 + 100001 + 3000);
    ASSERT_EQ(t.CategorySums.size(), 3u);
    // The row with an empty category gets its own entry, beside 食品 and 調味料.
    EXPECT_EQ(s.table().categories.text(t.CategorySums[1].name), u"");

    EXPECT_EQ(t.HourSums[9].total, 101001);
    EXPECT_EQ(t.HourSums[18].total, 100001);
    double hours = 0;
    for (const PairSum& h : t.HourSums)
        hours += h.total;
    // The 24:30 row adds to no hour, so the hour sums fall short of the grand total by its 3000.
    EXPECT_EQ(hours, t.GrandTotal - 3000) << "a time that is no clock time has no hour";

    // The amounts 500 and 501, and 100000 and 100001, sit in neighbouring bands, so these checks
    // fix where the band edges lie.
    EXPECT_EQ(t.PriceBandSums[0].total, 500);
    EXPECT_EQ(t.PriceBandSums[1].total, 501 + 3000);
    EXPECT_EQ(t.PriceBandSums[3].total, 100000);
    EXPECT_EQ(t.PriceBandSums[4].total, 100001);

    // There are four receipts: 八百屋 on 5/1 (two items, 1001), 魚屋 on 5/1, and 八百屋 on 5/8 and on 6/2.
    ASSERT_EQ(t.ReceiptSums.size(), 4u);
    EXPECT_EQ(t.ReceiptSums[0].total, 1001);
    ASSERT_EQ(t.StoreReceiptStats.size(), 2u);
    const StoreReceiptStat& yaoya = t.StoreReceiptStats[0];
    // 八百屋 has three receipts, so its average is its total over 3.
    EXPECT_EQ(yaoya.receiptCount, 3);
    EXPECT_EQ(yaoya.largestTotal, 100001);
    EXPECT_DOUBLE_EQ(yaoya.averageTotal, (500 + 501 + 100001 + 3000) / 3.0);
}

TEST(Allsum, FilteredColumnsFollowTheMarkedRows)
{
    AddinSession s = sessionOf({
        row("八百屋", "2003/5/1", "9:05", "きゅうり", "食品", 100),
        row("八百屋", "2003/5/1", "9:05", "なす", "食品", 200),
        row("魚屋", "2003/5/2", "10:00", "鯵", "魚", 300),
        row("八百屋", "2003/5/3", "11:00", "トマト", "食品", 400),
    });
    FilterRecord f;
    // Item patterns match parts of item names: "な" marks なす and "鯵" marks 鯵, which are rows 1 and
    // 2.
    f.items = QStringList{"な", "鯵"};
    s.refilter(f);
    EXPECT_EQ(s.marked(), (std::vector<char>{0, 1, 1, 0}));
    const Totals& t = s.totals();
    // 200 + 300: the filtered column sums only the marked rows.
    EXPECT_EQ(t.FilteredTotal, 500);
    EXPECT_EQ(t.DaySums[0].filtered, 200);
    EXPECT_EQ(t.DaySums[1].filtered, 300);
    EXPECT_EQ(t.DaySums[2].filtered, 0);
    // 2003/5/2 is a Friday, at index 5.
    EXPECT_EQ(t.WeekdaySums[5].filtered, 300); // Friday
    EXPECT_EQ(t.MonthSums[0].filtered, 500);
    EXPECT_EQ(t.StoreSums[0].filtered, 200);
    EXPECT_EQ(t.StoreSums[1].filtered, 300);
    EXPECT_EQ(t.HourSums[9].filtered, 200);
    EXPECT_EQ(t.PriceBandSums[0].filtered, 500);
    EXPECT_EQ(t.ReceiptSums[0].filtered, 200);
    EXPECT_EQ(t.StoreReceiptStats[0].largestFiltered, 200);
    EXPECT_DOUBLE_EQ(t.StoreReceiptStats[0].averageFiltered, 100); // 200 over two receipts

    // A new filter replaces the marks and the filtered columns whole.
    s.refilter(FilterRecord{});
    // An empty FilterRecord marks nothing, and every filtered value drops back to zero.
    EXPECT_EQ(s.marked(), (std::vector<char>{0, 0, 0, 0}));
    EXPECT_EQ(s.totals().FilteredTotal, 0);
    EXPECT_EQ(s.totals().DaySums[1].filtered, 0);
    EXPECT_EQ(s.totals().StoreReceiptStats[0].largestFiltered, 0);
}

} // namespace
