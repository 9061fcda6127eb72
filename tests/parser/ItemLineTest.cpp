/*
 * Exercises ReadItemLine, which reads one receipt line into ParseState and an ItemTable. It
 * appends one row per unit of quantity, carrying item, category, amount, tax mark and the current
 * store, date and time texts. A discount line instead lowers the last row. The refusals of huge
 * quantities and amounts are checked too, as is ReadAmount's record of where a number ended. Most
 * cases start from a fresh ParseState, table and Settings; the discount tests carry state from one
 * line to the next.
 */
#include "tallyra/parser/ItemLine.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// rows is the expected row count, and every one of those rows must carry the same item, category
// and amount.
struct ItemCase {
    const char16_t* line;
    LineKind kind;
    int rows;
    const char16_t* item = u"";
    const char16_t* category = u"";
    double amount = 0;
};

class ItemLineCases : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemLineCases, ReadsItemCategoryAmountAndQuantity)
{
    const ItemCase& c = GetParam();
    ParseState st;
    ItemTable table;
    Settings settings;
    // Lines that are no item still return Ok, and lineKind tells what the line was read as.
    EXPECT_EQ(ReadItemLine(st, QStringView(c.line), table, settings), ItemLineResult::Ok);
    EXPECT_EQ(st.lineKind, c.kind);
    // Asserted, so the loop reads only rows that exist.
    ASSERT_EQ(table.rowCount(), c.rows);
    for (int i = 0; i < table.rowCount(); ++i) {
        EXPECT_EQ(table.item(i), QString::fromUtf16(c.item));
        EXPECT_EQ(table.category(i), QString::fromUtf16(c.category));
        EXPECT_EQ(table.amount(i), c.amount);
    }
}

// "*2" gives two rows of 100, not one of 200. Grouping commas, full-width or 、, are skipped, as in
// 3,200 → 3200. "\\1.2.3" stops at its second point and reads 1.2. In "A/B／C" the last slash
// splits item from category. "ねじ \\5 ×2 *3" gives three rows. An amount of 0, or no digits after
// the yen sign, adds no row.
INSTANTIATE_TEST_SUITE_P(
    Lines, ItemLineCases,
    ::testing::Values(
        ItemCase{u"キャベツ /食品 \\200\r\n", LineKind::Koumoku, 1, u"キャベツ", u"食品", 200},
        ItemCase{u"きゅうり /食品 \\100 *2\r\n", LineKind::Koumoku, 2, u"きゅうり", u"食品", 100},
        ItemCase{u"ジュース　/食料　　￥１００　＊３", LineKind::Koumoku, 3, u"ジュース", u"食料",
                 100},
        ItemCase{u"りんご ￥98 ×4", LineKind::Koumoku, 4, u"りんご", u"", 98},
        ItemCase{u"実用　/ 書籍　\\3,200", LineKind::Koumoku, 1, u"実用", u"書籍", 3200},
        ItemCase{u"本 \\ 1,850", LineKind::Koumoku, 1, u"本", u"", 1850},
        // Full-width digits with their own grouping comma, as input methods type them.
        ItemCase{u"米 /食品 \\１，０００", LineKind::Koumoku, 1, u"米", u"食品", 1000},
        ItemCase{u"肉 \\1、280", LineKind::Koumoku, 1, u"肉", u"", 1280},
        ItemCase{u"量り売り \\98.5", LineKind::Koumoku, 1, u"量り売り", u"", 98.5},
        ItemCase{u"量り売り \\1.2.3", LineKind::Koumoku, 1, u"量り売り", u"", 1.2},
        ItemCase{u"０３　/ ショクヒン　\\321", LineKind::Koumoku, 1, u"０３", u"ショクヒン", 321},
        ItemCase{u"A/B／C \\10", LineKind::Koumoku, 1, u"A/B", u"C", 10},
        // The later of the two yen signs is the one.
        ItemCase{u"\\クーポン ￥50", LineKind::Koumoku, 1, u"\\クーポン", u"", 50},
        // Quantities: the integer part, none below 1; only after the yen sign.
        ItemCase{u"卵 \\20 *2.5", LineKind::Koumoku, 2, u"卵", u"", 20},
        ItemCase{u"卵 \\20 *0.5", LineKind::Koumoku, 0, u"卵", u"", 20},
        // A sign with no number reads 0, which counts as no quantity at all.
        ItemCase{u"卵 \\20 *", LineKind::Koumoku, 1, u"卵", u"", 20},
        ItemCase{u"2*りんご \\100", LineKind::Koumoku, 1, u"2*りんご", u"", 100},
        ItemCase{u"ねじ \\5 ×2 *3", LineKind::Koumoku, 3, u"ねじ", u"", 5},
        // Not items.
        ItemCase{u"\\0", LineKind::None, 0}, ItemCase{u"ガム \\abc", LineKind::None, 0},
        ItemCase{u"八百屋\r\n", LineKind::None, 0},
        // Income lines add no row.
        ItemCase{u"給料 \\200000", LineKind::Nyuukin, 0},
        ItemCase{u"ボーナスパック /食品 \\300", LineKind::Nyuukin, 0},
        ItemCase{u"こづかい ￥1000", LineKind::Nyuukin, 0}));

// A discount of 50 leaves a row of 30 as it was. A discount equal to the row, 150, leaves 0.
// "－\\1,0" reads 10 with its comma skipped, so 150 becomes 140.
TEST(ItemLine, DiscountLowersTheRowAboveUnlessItIsTooSmall)
{
    struct Case {
        const char16_t* item;
        const char16_t* discount;
        double expected;
    } cases[] = {
        {u"キャベツ /食品 \\200", u"値引き　-\\50", 150},
        {u"キャベツ /食品 \\30", u"値引き　-\\50", 30},
        {u"パン \\150", u"割引 －￥３０", 120},
        {u"パン \\150", u"割引 -￥150", 0},
        {u"パン \\150", u"割引 －\\1,0", 140},
    };
    for (const Case& c : cases) {
        ParseState st;
        ItemTable table;
        Settings settings;
        ReadItemLine(st, QStringView(c.item), table, settings);
        // The item line set lineKind. Clearing it shows that the discount line itself leaves None.
        st.lineKind = LineKind::None;
        ReadItemLine(st, QStringView(c.discount), table, settings);
        ASSERT_EQ(table.rowCount(), 1) << QString::fromUtf16(c.discount).toStdString();
        EXPECT_EQ(table.amount(0), c.expected) << QString::fromUtf16(c.discount).toStdString();
        EXPECT_EQ(st.lineKind, LineKind::None);
    }

    // With no row above it, a discount is ignored.
    ParseState st;
    ItemTable table;
    ReadItemLine(st, u"値引き -\\50", table, Settings{});
    EXPECT_TRUE(table.isEmpty());
}

// "*2" made two rows of 100, and the discount lowers only the second, to 50.
TEST(ItemLine, DiscountOnlyReachesTheLastRowOfAQuantity)
{
    ParseState st;
    ItemTable table;
    Settings settings;
    ReadItemLine(st, u"きゅうり /食品 \\100 *2", table, settings);
    ReadItemLine(st, u"値引き -\\50", table, settings);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.amount(0), 100);
    EXPECT_EQ(table.amount(1), 50);
}

// settings.taxcancel1 and taxcancel2 give the labels searched for in the line. When both are
// found, Label2 wins.
TEST(ItemLine, TaxMarks)
{
    struct Case {
        const char16_t* label1;
        const char16_t* label2;
        const char16_t* line;
        TaxMark expected;
    } cases[] = {
        {u"内税", u"非課税", u"パン \\150", TaxMark::None},
        {u"内税", u"非課税", u"パン \\150 内税", TaxMark::Label1},
        {u"内税", u"非課税", u"切手 \\84 非課税", TaxMark::Label2},
        {u"内税", u"非課税", u"切手 \\84 内税 非課税", TaxMark::Label2},
        // An empty label is contained in every line.
        {u"内税", u"", u"パン \\150", TaxMark::Label2},
        {u"", u"非課税", u"パン \\150", TaxMark::Label1},
        {u"", u"", u"パン \\150", TaxMark::Label2},
    };
    for (const Case& c : cases) {
        ParseState st;
        ItemTable table;
        Settings settings;
        settings.taxcancel1 = QString::fromUtf16(c.label1);
        settings.taxcancel2 = QString::fromUtf16(c.label2);
        ReadItemLine(st, QStringView(c.line), table, settings);
        ASSERT_EQ(table.rowCount(), 1);
        EXPECT_EQ(table.taxMark(0), c.expected) << QString::fromUtf16(c.line).toStdString();
    }
}

// Store, date and time texts are copied from ParseState when a row is added, so later changes
// leave earlier rows alone. Numbers are written unpadded, as in 9:5. With the minute unset, the
// time text is empty even though the hour is set.
TEST(ItemLine, RowsTakeCurrentStoreDateAndTimeTexts)
{
    ParseState st;
    ItemTable table;
    st.store = QStringLiteral("八百屋");
    st.year = 2003;
    st.month = 1;
    st.day = 5;
    st.hour = 9;
    st.minute = 5;
    ReadItemLine(st, u"りんご \\100", table, Settings{});
    st.minute.reset();
    st.day = 6;
    ReadItemLine(st, u"みかん \\50", table, Settings{});
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.store(0), QStringLiteral("八百屋"));
    EXPECT_EQ(table.date(0), QStringLiteral("2003/1/5"));
    EXPECT_EQ(table.time(0), QStringLiteral("9:5"));
    EXPECT_EQ(table.date(1), QStringLiteral("2003/1/6"));
    EXPECT_EQ(table.time(1), QString());
}

// 100000 rows are accepted. One more, or a 20-digit quantity, returns TooManyRows and adds
// nothing. An amount of 400 nines returns AmountTooLarge, and the count stays 100000.
TEST(ItemLine, AbsurdQuantitiesAndAmountsAreRefusedWithoutAddingRows)
{
    ParseState st;
    ItemTable table;
    EXPECT_EQ(ReadItemLine(st, u"ねじ \\1 *100000", table, Settings{}), ItemLineResult::Ok);
    EXPECT_EQ(table.rowCount(), 100000);
    EXPECT_EQ(ReadItemLine(st, u"ねじ \\1 *100001", table, Settings{}),
              ItemLineResult::TooManyRows);
    EXPECT_EQ(ReadItemLine(st, u"ねじ \\1 *99999999999999999999", table, Settings{}),
              ItemLineResult::TooManyRows);
    EXPECT_EQ(table.rowCount(), 100000);

    const QString huge = QStringLiteral("金 \\") + QString(400, u'9');
    EXPECT_EQ(ReadItemLine(st, huge, table, Settings{}), ItemLineResult::AmountTooLarge);
    EXPECT_EQ(table.rowCount(), 100000);
}

// The number mixes a space after the comma, a full-width digit and a full-width point, and reads
// 1234.5. amountEnd is the index of 円 just after it. A bare sign reads 0 and ends at index 1. A
// leading point reads 0.5.
TEST(ItemLine, ReadAmountRecordsWhereTheNumberEnded)
{
    ParseState st;
    const QStringView line = u"\\1, 2３4．5円\r\n";
    EXPECT_EQ(ReadAmount(st, line, 0), 1234.5);
    EXPECT_EQ(st.amountEnd, line.indexOf(u'円'));
    EXPECT_EQ(ReadAmount(st, u"\\", 0), 0);
    EXPECT_EQ(st.amountEnd, 1);
    EXPECT_EQ(ReadAmount(st, u"\\.5", 0), 0.5);
}

} // namespace
