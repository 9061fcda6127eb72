// The data list's rows, sum and sorting, the filter and the name check.

#include "tallyra/datamanager/DataFilter.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/DataManagerCommand.h"
#include "tallyra/datamanager/DataRowFormat.h"
#include "tallyra/datamanager/NameCheck.h"

#include "tests/PrintQt.h"
#include "tests/datamanager/DataManagerFixture.h"

#include <gtest/gtest.h>

using namespace tallyra;
using tallyra::test::parsedTable;
using tallyra::test::receiptLines;
using tallyra::test::sixRows;

namespace {

// Collects one column's cells in the model's current row order, so whole columns can be compared
// at once.
QStringList column(const DataListModel& model, int col)
{
    QStringList cells;
    for (int line = 0; line < model.rowCount(); ++line)
        cells << model.cell(line, col);
    return cells;
}

// The 値引き line folds into the bread row rather than adding a row of its own. So two rows result,
// and bread's amount becomes 98.5 - 10 = 88.5.
TEST(FormatDataRow, PadsMonthDayHourAndMinuteAndNamesTheWeekday)
{
    const ItemTable table =
        parsedTable(receiptLines({u"スーパーA", u"2004/12/25", u"21:30", u"みかん /果物 \\300", u"",
                                  u"店B", u"2004/1/5", u"7:3", u"パン \\98.5", u"値引き -\\10"}));
    ASSERT_EQ(table.rowCount(), 2);
    const auto first = FormatDataRow(table, 0);
    EXPECT_EQ(QStringList(first.begin(), first.end()),
              QStringList({QStringLiteral("スーパーA"), QStringLiteral("2004/12/25 (土)"),
                           QStringLiteral("21:30"), QStringLiteral("みかん"),
                           QStringLiteral("果物"), QStringLiteral("300")}));
    const auto second = FormatDataRow(table, 1);
    // Month and day are padded to two digits, and the weekday follows in parentheses: 2004/1/5 is
    // a Monday.
    EXPECT_EQ(second[ListDate], QStringLiteral("2004/01/05 (月)"));
    EXPECT_EQ(second[ListTime], QStringLiteral("07:03"));
    EXPECT_EQ(second[ListCategory], QString());
    // Amounts print without trailing zeros but keep the half.
    EXPECT_EQ(second[ListAmount], QStringLiteral("88.5"));
}

TEST(FormatDataRow, LeavesTextsThatAreNoDateOrTimeAsTheyAre)
{
    EXPECT_EQ(formatListDate(u""), QString());
    // Digits are still padded for an impossible date, but the weekday is dropped because no
    // calendar day matches.
    EXPECT_EQ(formatListDate(u"2004/2/30"),
              QStringLiteral("2004/02/30")); // no such day: no weekday
    EXPECT_EQ(formatListTime(u""), QString());
}

TEST(DataList, SumCaptionWritesNoDigitsForZero)
{
    // Thousands get commas, zero prints no digits at all, and a fraction rounds, so 98.5 gives 99.
    EXPECT_EQ(sumPriceText(1234567), QStringLiteral("リストの合計 1,234,567円"));
    EXPECT_EQ(sumPriceText(0), QStringLiteral("リストの合計 円"));
    EXPECT_EQ(sumPriceText(98.5), QStringLiteral("リストの合計 99円"));
}

TEST(DataList, ListsEveryRowAndItsSum)
{
    DataListModel model;
    model.showAllRows(parsedTable(sixRows()));
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.sum(), 2400);
    EXPECT_EQ(column(model, ListItem),
              QStringList({QStringLiteral("りんご"), QStringLiteral("牛乳"), QStringLiteral("パン"),
                           QStringLiteral("ケーキ"), QStringLiteral("水"), QStringLiteral("氷")}));
}

TEST(DataList, EachHeaderClickReversesTheDirection)
{
    DataListModel model;
    model.showAllRows(parsedTable(sixRows()));
    model.sortByHeader(ListStore); // the first click sorts the other way from the start
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(model, ListStore),
              QStringList({QStringLiteral("店C"), QStringLiteral("店C"), QStringLiteral("店B"),
                           QStringLiteral("店A"), QStringLiteral("店A"), QStringLiteral("店A")}));
    // Equal stores keep the order they had.
    EXPECT_EQ(
        column(model, ListItem).mid(3),
        QStringList({QStringLiteral("りんご"), QStringLiteral("牛乳"), QStringLiteral("ケーキ")}));
    // The direction flips on every click, whatever the column, so this second click, on another
    // column, sorts ascending.
    model.sortByHeader(ListTime);
    EXPECT_EQ(
        column(model, ListTime),
        QStringList({QStringLiteral("03:59"), QStringLiteral("09:00"), QStringLiteral("09:00"),
                     QStringLiteral("17:59"), QStringLiteral("22:30"), QStringLiteral("23:00")}));
}

TEST(DataList, ChosenLinesCopyAsTabSeparatedTextThatPastesIntoTheSameCells)
{
    DataListModel model;
    ItemTable table;
    ItemRow row;
    row.amount = 120;
    // Each text goes through its own pool of the table, and the row keeps what intern returns.
    row.item = table.items.intern(u"卵\t10個");
    row.store = table.stores.intern(u"店 \"本館\"");
    row.date = table.dates.intern(u"2026/3/1");
    row.time = table.times.intern(u"9:05");
    row.category = table.categories.intern(u"食品");
    table.appendRows(row, 1);
    row.amount = 98.5;
    row.item = table.items.intern(u"牛乳");
    table.appendRows(row, 1);
    model.showAllRows(table);
    // Columns are written in the order of this list, not the model's, and lines in the order of
    // the indices passed, so row 1 comes before row 0.
    const std::vector<int> dateFirst = {ListDate, ListTime,     ListStore,
                                        ListItem, ListCategory, ListAmount};
    // A tab or a quote inside a cell would split it or swallow what follows.
    EXPECT_EQ(
        model.linesAsTabText({1, 0}, dateFirst),
        QStringLiteral("2026/03/01 (日)\t09:05\t\"店 \"\"本館\"\"\"\t牛乳\t食品\t98.5\n"
                       "2026/03/01 (日)\t09:05\t\"店 \"\"本館\"\"\"\t\"卵\t10個\"\t食品\t120\n"));
    // Any subset of columns works, and every line, the last one too, ends with a newline. An empty
    // selection gives an empty string.
    EXPECT_EQ(model.linesAsTabText({0}, {ListAmount, ListCategory}), QStringLiteral("120\t食品\n"));
    EXPECT_EQ(model.linesAsTabText({}, dateFirst), QString());
}

TEST(DataList, AmountsSortByValue)
{
    DataListModel model;
    // Negative rows come from income lines, fractions from the tax pass;
    // built directly, any amount will do.
    ItemTable table;
    ItemRow row;
    for (const double amount : {100.0, 98.5, 50.0, -50.0, -150.0, 1000.0}) {
        row.amount = amount;
        table.appendRows(row, 1);
    }
    model.showAllRows(table);
    // Sorting as text would put 1000 before 50 and -150 after -50. Sorting by value gives the
    // order listed here.
    const QStringList ascending = {QStringLiteral("-150"), QStringLiteral("-50"),
                                   QStringLiteral("50"),   QStringLiteral("98.5"),
                                   QStringLiteral("100"),  QStringLiteral("1000")};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // The first click sorts descending, as the header's direction turns.
    model.sortByHeader(ListAmount);
    EXPECT_EQ(column(model, ListAmount), descending);
    model.sortByHeader(ListAmount);
    EXPECT_EQ(column(model, ListAmount), ascending);
}

TEST(DataFilter, EachConditionAndTheirCombination)
{
    const ItemTable table = parsedTable(sixRows());
    // A band names whole hours: band(9, 17) runs to 17:59, and band(22, 3) wraps past midnight.
    const auto band = [](int s, int e) {
        FilterConditions c;
        c.bandStart = s;
        c.bandEnd = e;
        return c;
    };
    // Amount bounds are inclusive and are swapped when given backwards: 1000 to 500 gives the same
    // rows as 500 to 1000, and 300 to 300 keeps both 300 rows.
    const auto amounts = [](double a, double b) {
        FilterConditions c;
        c.amountFrom = a;
        c.amountTo = b;
        return c;
    };
    // Weekday 0 here selects the Sunday rows, and UncategorisedItem selects rows with no category.
    FilterConditions store, month, date, weekday, category, uncategorised, monthAndWeekday;
    store.store = QStringLiteral("店A");
    month.month = QStringLiteral("2026年04月");
    date.date = QStringLiteral("2026/3/2");
    weekday.weekday = 0;
    category.category = QStringLiteral("飲料");
    uncategorised.category = QString::fromUtf16(UncategorisedItem);
    monthAndWeekday.month = QStringLiteral("2026年04月");
    monthAndWeekday.weekday = 1;
    const struct {
        const char* name;
        FilterConditions conditions;
        std::vector<int> rows;
    } cases[] = {
        {"none", {}, {0, 1, 2, 3, 4, 5}},
        {"store", store, {0, 1, 3}},
        {"month", month, {3, 4, 5}},
        {"date", date, {2}},
        {"Sunday", weekday, {0, 1, 3}},
        {"9 to 17:59", band(9, 17), {0, 1, 2}},
        {"22 to 3:59 leaves 22 out", band(22, 3), {4, 5}},
        {"one hour", band(23, 23), {4}},
        {"category", category, {4, 5}},
        {"without category", uncategorised, {1}},
        {"amounts 500 to 1000", amounts(500, 1000), {2, 3}},
        {"amounts either way round", amounts(1000, 500), {2, 3}},
        {"one amount", amounts(300, 300), {0, 4}},
        {"month and weekday", monthAndWeekday, {4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterRows(table, c.conditions), c.rows) << c.name;
}

// A row lacking a date or time fails every month, weekday or hour-band condition, even the band 0
// to 23 that spans the whole day.
TEST(DataFilter, RowsWithoutDateOrTimeLeaveUnderDateConditions)
{
    // The first receipt has no date or time line.
    const ItemTable table = parsedTable(
        receiptLines({u"店A", u"パン \\100", u"", u"店B", u"2026/3/1", u"9:00", u"水 \\50"}));
    ASSERT_EQ(table.rowCount(), 2);
    FilterConditions month, weekday, band;
    month.month = QStringLiteral("2026年03月");
    weekday.weekday = 0;
    band.bandStart = 0;
    band.bandEnd = 23;
    for (const FilterConditions& c : {month, weekday, band})
        EXPECT_EQ(FilterRows(table, c), std::vector<int>{1});
}

// Months in between that have no rows, here December 2025, are still listed.
TEST(DataFilter, MonthItemsRunBetweenTheFirstAndLastRowsEitherWay)
{
    const QStringList expected = {QStringLiteral("2025年11月"), QStringLiteral("2025年12月"),
                                  QStringLiteral("2026年01月")};
    EXPECT_EQ(monthItems(parsedTable(receiptLines({u"店", u"2025/11/30", u"9:00", u"a \\1", u"",
                                                   u"店", u"2026/1/2", u"9:00", u"b \\1"}))),
              expected);
    // Not in date order: still every month once, from the earlier to the later.
    EXPECT_EQ(monthItems(parsedTable(receiptLines({u"店", u"2026/1/2", u"9:00", u"b \\1", u"",
                                                   u"店", u"2025/11/30", u"9:00", u"a \\1"}))),
              expected);
}

TEST(DataFilter, TypedDatesAndAmounts)
{
    // Both the list's own format with its weekday and the 年月日 form are read. A date without a day,
    // a month 13 or plain text yields nothing.
    EXPECT_EQ(readWantedDate(u"2004/03/05 (金)")->tableText(), QStringLiteral("2004/3/5"));
    EXPECT_EQ(readWantedDate(u"2004年3月5日")->tableText(), QStringLiteral("2004/3/5"));
    EXPECT_FALSE(readWantedDate(u"3月"));
    EXPECT_FALSE(readWantedDate(u"2004/13/5"));
    EXPECT_FALSE(readWantedDate(u"abc"));
    // Commas and 円 are skipped, full-width digits read as ASCII ones, and empty text gives 0.
    EXPECT_EQ(readFilterAmount(u"1,000円"), 1000);
    EXPECT_EQ(readFilterAmount(u"１５０"), 150);
    EXPECT_EQ(readFilterAmount(u""), 0);
}

TEST(NameCheck, ListsEachStoreAndNamedCategoryOnce)
{
    Totals totals;
    // ABC and full-width ＡＢＣ stay separate stores. Each name is listed once even though ABC has
    // two receipts, and b's unnamed category is not listed.
    const ItemTable table = parsedTable(receiptLines(
        {u"ABC", u"2026/1/1", u"9:00", u"a /食品 \\100", u"b \\50", u"", u"ＡＢＣ", u"2026/1/2",
         u"9:00", u"c /日用品 \\300", u"", u"ABC", u"2026/1/3", u"9:00", u"d /食品 \\10"}));
    const NameCheckPage page = BuildNameCheck(table, totals);
    // Categories come out 日用品 before 食品, not in the order first met.
    EXPECT_EQ(page.lines,
              QStringList({QString(), QString(), QStringLiteral(" -店名リスト-"),
                           QStringLiteral("     ・ABC"), QStringLiteral("     ・ＡＢＣ"), QString(),
                           QStringLiteral(" -分類名リスト-"), QStringLiteral("     ・日用品"),
                           QStringLiteral("     ・食品")}));
    // Three category places (the unnamed one too) and two stores, plus four lines.
    EXPECT_EQ(page.heightPixels, 16 + (3 + 2 + 4) * 13);
}

TEST(NameCheck, EmptyTableShowsTwoEmptyLines)
{
    Totals totals;
    const NameCheckPage page = BuildNameCheck(ItemTable{}, totals);
    EXPECT_EQ(page.lines, QStringList({QString(), QString()}));
    EXPECT_EQ(page.heightPixels, 55);
}

TEST(NameCheck, ScrollRangeCountsFifteenPixelUnits)
{
    // The range is the content's overflow past the view in 15-pixel units, rounded. (450 - 300) /
    // 15 = 10, (308 - 300) / 15 ≈ 0.53 gives 1, and content that fits gives 0.
    EXPECT_EQ(nameCheckScrollRange(300, 200), 0);
    EXPECT_EQ(nameCheckScrollRange(300, 300), 0);
    EXPECT_EQ(nameCheckScrollRange(300, 450), 10);
    EXPECT_EQ(nameCheckScrollRange(300, 308), 1); // rounded
}

// Only exact texts count. Other case, surrounding whitespace or line ends, leading zeros and row
// numbers outside 0 to 13 are all refused.
TEST(DataManagerCommands, OnlyTheFixedTextsRunAnything)
{
    using Kind = DataManagerCommand::Kind;
    const struct {
        const char16_t* text;
        Kind kind;
        int row;
    } known[] = {{u"datalist_on_click", Kind::ShowDataList, 0},
                 {u"doublecheck_on_click", Kind::ShowNameCheck, 0},
                 {u"syuukei_on_click", Kind::ShowTotalsList, 0},
                 {u"reload_click", Kind::Reload, 0},
                 {u"syuukeilist_dblclick", Kind::OpenReport, 0},
                 {u"listindex0", Kind::SelectRow, 0},
                 {u"listindex13", Kind::SelectRow, 13}};
    for (const auto& k : known) {
        const auto command = parseDataManagerCommand(QStringView(k.text));
        ASSERT_TRUE(command) << qPrintable(QString::fromUtf16(k.text));
        EXPECT_EQ(command->kind, k.kind);
        EXPECT_EQ(command->row, k.row);
    }
    for (const char16_t* unknown :
         {u"", u"Commander", u"Reload_click", u"reload_click ", u"listindex14", u"listindex01",
          u"listindex", u"listindex-1", u"datalist_on_click\r\n"})
        EXPECT_FALSE(parseDataManagerCommand(QStringView(unknown)))
            << qPrintable(QString::fromUtf16(unknown));
    // pageCommand maps page indices back to their command texts. Index 3 has none and gives empty
    // text.
    EXPECT_EQ(pageCommand(0), u"datalist_on_click");
    EXPECT_EQ(pageCommand(2), u"syuukei_on_click");
    EXPECT_TRUE(pageCommand(3).isEmpty());
}

} // namespace
