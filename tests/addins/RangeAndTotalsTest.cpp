#include "AddinRows.h"

using namespace addins;
using namespace addins::test;

namespace {

QStringList yearCaptions(const RangeMenus& m)
{
    QStringList out;
    for (const YearItem& y : m.years)
        out << y.caption;
    return out;
}

QStringList monthCaptions(const RangeMenus& m)
{
    QStringList out;
    for (const MonthItem& y : m.months)
        out << y.caption + u'=' + y.tag;
    return out;
}

TEST(RangeMenus, OneItemPerYearAndMonthOfTheSpan)
{
    const AddinSession s = sessionOf({row("a", "2003/11/20", "10:00", "x", "", 1),
                                      row("a", "2004/2/3", "10:00", "x", "", 2)});
    EXPECT_EQ(yearCaptions(s.rangeMenus()), QStringList({" 2003年", " 2004年"}));
    EXPECT_EQ(monthCaptions(s.rangeMenus()),
              QStringList({"2003年11月=2003/11/1", "2003年12月=2003/12/1", "2004年1月=2004/1/1",
                           "2004年2月=2004/2/1"}));
    EXPECT_EQ(s.rangeStatusText(), u"データ範囲: すべて");
}

TEST(RangeMenus, SelectRangeCutsYearsAndMonthsIncludingEmptyOnes)
{
    AddinSession s = sessionOf({row("a", "2001/12/31", "10:00", "x", "", 1),
                                row("a", "2003/1/1", "10:00", "y", "", 2),
                                row("a", "2003/3/15", "10:00", "z", "", 4)});
    // Years 2001, 2002 (no rows), 2003.
    s.selectRange({RangeKind::Year, 2});
    EXPECT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.totals().GrandTotal, 6);
    EXPECT_EQ(s.rangeStatusText(), u"データ範囲:  2003年");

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
    EXPECT_EQ(s.table().item(s.range().first), u"z");

    s.selectRange({RangeKind::All, 0});
    EXPECT_EQ(s.rowCount(), 3);
}

TEST(Allsum, TablesOfTheWholeRange)
{
    // 2003/5/1 is a Thursday.
    const AddinSession s = sessionOf({
        row("八百屋", "2003/5/1", "9:05", "きゅうり", "食品", 500),
        row("八百屋", "2003/5/1", "9:05", "なす", "食品", 501),   // same receipt
        row("魚屋", "2003/5/1", "9:05", "鯵", "", 100000),        // another store: another receipt
        row("八百屋", "2003/5/8", "18:30", "トマト", "食品", 100001),
        row("八百屋", "2003/6/2", "24:30", "塩", "調味料", 3000),   // no clock time
    });
    const Totals& t = s.totals();
    EXPECT_EQ(t.GrandTotal, 500 + 501 + 100000 + 100001 + 3000);

    ASSERT_EQ(t.DaySums.size(), 3u);
    EXPECT_EQ(t.DaySums[0].total, 101001);
    EXPECT_EQ(t.DaySums[1].julianDay, QDate(2003, 5, 8).toJulianDay());

    // 5/1-5/7 is window 0, 5/8 window 1, 6/2 window 4.
    EXPECT_EQ(t.WeekSums, (std::vector<double>{101001, 100001, 0, 0, 3000}));
    EXPECT_EQ(t.WeekdaySums[4].total, 201002); // Thursday
    EXPECT_EQ(t.WeekdaySums[1].total, 3000);   // Monday

    ASSERT_EQ(t.MonthSums.size(), 2u);
    EXPECT_EQ(t.MonthSums[0].month, 5);
    EXPECT_EQ(t.MonthSums[0].total, 201002);

    ASSERT_EQ(t.StoreSums.size(), 2u);
    EXPECT_EQ(s.table().stores.text(t.StoreSums[0].name), u"八百屋");
    EXPECT_EQ(t.StoreSums[0].total, 500 + 501 + 100001 + 3000);
    ASSERT_EQ(t.CategorySums.size(), 3u);
    EXPECT_EQ(s.table().categories.text(t.CategorySums[1].name), u"");

    EXPECT_EQ(t.HourSums[9].total, 101001);
    EXPECT_EQ(t.HourSums[18].total, 100001);
    double hours = 0;
    for (const PairSum& h : t.HourSums)
        hours += h.total;
    EXPECT_EQ(hours, t.GrandTotal - 3000) << "a time that is no clock time has no hour";

    EXPECT_EQ(t.PriceBandSums[0].total, 500);
    EXPECT_EQ(t.PriceBandSums[1].total, 501 + 3000);
    EXPECT_EQ(t.PriceBandSums[3].total, 100000);
    EXPECT_EQ(t.PriceBandSums[4].total, 100001);

    ASSERT_EQ(t.ReceiptSums.size(), 4u);
    EXPECT_EQ(t.ReceiptSums[0].total, 1001);
    ASSERT_EQ(t.StoreReceiptStats.size(), 2u);
    const StoreReceiptStat& yaoya = t.StoreReceiptStats[0];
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
    f.items = QStringList{"な", "鯵"};
    s.refilter(f);
    EXPECT_EQ(s.marked(), (std::vector<char>{0, 1, 1, 0}));
    const Totals& t = s.totals();
    EXPECT_EQ(t.FilteredTotal, 500);
    EXPECT_EQ(t.DaySums[0].filtered, 200);
    EXPECT_EQ(t.DaySums[1].filtered, 300);
    EXPECT_EQ(t.DaySums[2].filtered, 0);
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
    EXPECT_EQ(s.marked(), (std::vector<char>{0, 0, 0, 0}));
    EXPECT_EQ(s.totals().FilteredTotal, 0);
    EXPECT_EQ(s.totals().DaySums[1].filtered, 0);
    EXPECT_EQ(s.totals().StoreReceiptStats[0].largestFiltered, 0);
}

} // namespace
