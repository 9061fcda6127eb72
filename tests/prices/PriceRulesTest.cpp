// What each item has cost: folding, the name search, the rows and figures of
// one item, and the two 365-day spans of the price changes.

#include "tallyra/prices/PriceRules.h"

#include "tallyra/parser/ParseText.h"
#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

using namespace tallyra;
using namespace tallyra::prices;
using tallyra::test::receiptLines;

namespace {

// Parses with default Settings and keeps only the item table; the state and outcome are dropped.
ItemTable parse(const QString& text)
{
    Settings settings;
    ParseState state;
    ParseResults results;
    ParseReceiptText(text, settings, state, results);
    return std::move(results.itemTable);
}

TEST(FoldItemName, SpellingsOfOneItemFoldAlike)
{
    // Folding drops every kind of white space, maps full-width digits and letters to ASCII, and
    // maps half-width katakana to full-width, joining a sound mark with its letter, as the pairs
    // show.
    const struct {
        const char16_t* name;
        const char16_t* folded;
    } cases[] = {
        {u"卵 10個入", u"卵10個入"},
        {u"卵10個入", u"卵10個入"},
        {u"卵　１０個入", u"卵10個入"},    // ideographic space, full-width digits
        {u" 卵\t10 個入 ", u"卵10個入"},   // white space anywhere
        {u"ﾊﾟﾝ", u"パン"},                 // half-width katakana and its sound mark
        {u"ＡＢＣ　ｍｉｌｋ", u"ABCmilk"}, // full-width letters
        {u"ｶﾞﾑ ﾐﾝﾄ", u"ガムミント"},
        {u"牛乳", u"牛乳"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldItemName(QString::fromUtf16(c.name)), QString::fromUtf16(c.folded))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(CodePointLess, CharactersBeyondTheBasicPlaneComeAfterPrivateUse)
{
    // In UTF-16 this pair starts with unit 0xD842, below both 0xE000 and 0xFF21, but its code
    // point 0x20BB7 is above both, and codePointLess must follow the code point.
    const QString high = QString::fromUcs4(U"\U00020BB7"); // 𠮷, a surrogate pair
    const QString privateUse = QString(QChar(0xE000));
    const QString fullWidthA = QStringLiteral("Ａ"); // U+FF21
    EXPECT_TRUE(codePointLess(privateUse, high));
    EXPECT_FALSE(codePointLess(high, privateUse));
    EXPECT_TRUE(codePointLess(fullWidthA, high)); // UTF-16 order says the opposite
    EXPECT_TRUE(codePointLess(u"あ", u"い"));
    // A proper prefix sorts first, and equal strings are not less.
    EXPECT_TRUE(codePointLess(u"あ", u"あい"));
    EXPECT_FALSE(codePointLess(u"あ", u"あ"));
}

TEST(RoundHalfAwayFromZero, HalvesGoAwayFromZeroAsTheDecimalsRead)
{
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {0.00005, 4, 0.0001}, {-0.00005, 4, -0.0001},
        {0.00004999, 4, 0},   {0.18181818, 4, 0.1818},
        {1.00005, 4, 1.0001}, {2.675, 2, 2.68}, // 2.67499999… in binary
        {-2.675, 2, -2.68},   {0.30000000000000004, 2, 0.3},
        {1234, 2, 1234},      {-0.1, 4, -0.1},
        {0.125, 2, 0.13},     {99.995, 2, 100},
    };
    // 2.675 is stored a little below itself, yet it must round to 2.68 as if read in decimal;
    // 99.995 to two places carries up to 100.
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfAwayFromZero(c.value, c.decimals), c.rounded)
            << c.value << " to " << c.decimals;
}

TEST(Median, OddCountsTakeTheMiddleEvenCountsTheMeanOfTheMiddleTwo)
{
    // An empty list gives 0; {400, 100, 300, 200} sorts to 100, 200, 300, 400 and the middle two
    // average 250, while 1, 5, 5, 9 gives 5.
    EXPECT_EQ(median({}), 0);
    EXPECT_EQ(median({7}), 7);
    EXPECT_EQ(median({300, 100, 200}), 200);
    EXPECT_EQ(median({400, 100, 300, 200}), 250);
    EXPECT_EQ(median({5, 5, 1, 9}), 5);
}

// Three spellings of one item, a half-width one, a row without a calendar
// date, and a store bought from twice on one day.
const QString Text = receiptLines({
    u"スーパー",
    u"2024/1/5",
    u"卵 10個入 \\200",
    u"パン \\100",
    u"",
    u"八百屋",
    u"2024/1/3",
    u"卵10個入 \\180",
    u"",
    u"コンビニ",
    u"2024/2/30",
    u"卵 10個入 \\5",
    u"",
    u"スーパー",
    u"2024/1/7",
    u"卵　１０個入 \\230",
    u"ﾊﾟﾝ \\110",
    u"",
    u"スーパー",
    u"2024/1/7",
    u"卵 10個入 \\220",
    u"",
    u"八百屋",
    u"2023/12/30",
    u"ゆで卵 \\90",
    u"",
});

TEST(PriceIndex, RowsOfOneItemAreFoundByAnySpelling)
{
    // Rows follow the file: 0 and 1 from the first receipt, 2 from 八百屋, 3 dated 2024/2/30, then 4
    // and 5, 6, and 7. Row 3's date is no calendar day, so the index skips it and it is in no
    // list.
    const ItemTable table = parse(Text);
    const PriceIndex index(table);
    EXPECT_EQ(index.skipped(), 1);
    const std::vector<int> eggs = index.rowsOf(u"卵10個入");
    EXPECT_EQ(eggs, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(index.rowsOf(u"卵 １０ 個入"), eggs);
    EXPECT_EQ(index.rowsOf(u"ﾊﾟﾝ"), (std::vector<int>{1, 5}));
    // rowsOf needs the whole folded name.
    EXPECT_TRUE(index.rowsOf(u"卵").empty()); // a part finds names, not rows
    // The shown name is the spelling typed on rows 0 and 6, not the folded key.
    EXPECT_EQ(index.shownName(u"卵10個入"), QStringLiteral("卵 10個入"));
    // Row 3's 2024/2/30 does not count, so the latest day is 2024/1/7.
    EXPECT_EQ(index.latestDay(), QDate(2024, 1, 7));
}

TEST(PriceIndex, APartOfANameFindsEveryNameHoldingIt)
{
    const ItemTable table = parse(Text);
    const PriceIndex index(table);
    // The lists come back in code-point order of the shown names, ゆで卵 (U+3086) before パン (U+30D1)
    // before 卵 (U+5375); the part is folded too, so "１０", "ﾊﾟ" and "個 入" match.
    EXPECT_EQ(index.namesContaining(u"卵"), (QStringList{"ゆで卵", "卵 10個入"}));
    EXPECT_EQ(index.namesContaining(u"１０"), QStringList{"卵 10個入"});
    EXPECT_EQ(index.namesContaining(u"ﾊﾟ"), QStringList{"パン"});
    EXPECT_EQ(index.namesContaining(u"個 入"), QStringList{"卵 10個入"});
    // An empty part matches every name.
    EXPECT_EQ(index.namesContaining(u""), (QStringList{"ゆで卵", "パン", "卵 10個入"}));
    EXPECT_TRUE(index.namesContaining(u"牛乳").isEmpty());
}

TEST(PriceIndex, RowsInDateOrderKeepTheFileOrderOnEqualDates)
{
    const ItemTable table = parse(Text);
    const PriceIndex index(table);
    // Dates 1/3, 1/5, 1/7 and 1/7 put row 2 first; rows 4 and 6 share 2024/1/7 and stay in file
    // order.
    EXPECT_EQ(rowsInDateOrder(index, index.rowsOf(u"卵10個入")), (std::vector<int>{2, 0, 4, 6}));
}

TEST(StoreFigures, LowestFirstAndTheLastOfTheLatestDay)
{
    const ItemTable table = parse(Text);
    const PriceIndex index(table);
    // コンビニ has no figures because its only row is skipped; 八百屋 comes first with a lowest price of
    // 180 against スーパー's 200.
    const std::vector<StoreFigures> stores = storeFigures(index, index.rowsOf(u"卵10個入"));
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_EQ(stores[0].store, QStringLiteral("八百屋"));
    EXPECT_EQ(stores[0].rows, 1);
    EXPECT_EQ(stores[0].min, 180);
    EXPECT_EQ(stores[1].store, QStringLiteral("スーパー"));
    EXPECT_EQ(stores[1].rows, 3);
    EXPECT_EQ(stores[1].min, 200);
    EXPECT_EQ(stores[1].max, 230);
    EXPECT_EQ(stores[1].last, 220); // two rows of 2024/1/7: the later one of the file
    EXPECT_EQ(stores[1].lastDate, QStringLiteral("2024/1/7"));
}

// A store whose latest row stands earlier in the file than an older one.
TEST(StoreFigures, TheLastIsByDateNotByPlaceInTheFile)
{
    const ItemTable table = parse(receiptLines({
        u"店",
        u"2024/3/1",
        u"茶 \\300",
        u"",
        u"店",
        u"2024/1/1",
        u"茶 \\100",
        u"",
        u"別の店",
        u"2024/1/1",
        u"茶 \\100",
        u"",
    }));
    const PriceIndex index(table);
    const std::vector<StoreFigures> stores = storeFigures(index, index.rowsOf(u"茶"));
    ASSERT_EQ(stores.size(), 2u);
    // Both stores have a lowest price of 100, and 別 (U+5225) precedes 店 (U+5E97).
    EXPECT_EQ(stores[0].store, QStringLiteral("別の店")); // equal lowest: code-point order
    EXPECT_EQ(stores[1].store, QStringLiteral("店"));
    // 店 has 2024/3/1 at 300 typed first and 2024/1/1 at 100 typed later; last follows the date, so
    // it is 300.
    EXPECT_EQ(stores[1].last, 300);
    EXPECT_EQ(stores[1].lastDate, QStringLiteral("2024/3/1"));
}

// The spans around a leap day: to 2025/3/1 makes from 2023/3/3, the earlier
// span 2023/3/3 .. 2024/3/1 (holding 2024/2/29), the recent 2024/3/2 .. 2025/3/1.
TEST(PriceChanges, TheSpansEndOnTheRightDaysAcrossALeapYear)
{
    const struct {
        const char16_t* date;
        const char* span; // "earlier", "recent" or "" (outside both)
    } cases[] = {
        {u"2023/3/2", ""},        {u"2023/3/3", "earlier"}, {u"2024/2/29", "earlier"},
        {u"2024/3/1", "earlier"}, {u"2024/3/2", "recent"},  {u"2025/3/1", "recent"},
        {u"2025/3/2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.date).toStdString());
        // One row in each span, one of 1000 on the probed day's, so
        // the probed row shows in exactly one median.
        const ItemTable table = parse(receiptLines({
            u"店",
            u"2023/6/1",
            u"茶 \\10",
            u"",
            u"店",
            u"2024/6/1",
            u"茶 \\10",
            u"",
            u"店",
            c.date,
            u"茶 \\1000",
            u"",
        }));
        const PriceIndex index(table);
        // 2023/6/1 lies in the earlier span and 2024/6/1 in the recent one, each at 10. The probed
        // row of 1000 joins one span, whose median of 10 and 1000 is 505; a date outside both
        // leaves both medians at 10.
        const PriceChanges changes = index.changes(QDate(2025, 3, 1));
        EXPECT_EQ(changes.from, QDate(2023, 3, 3));
        ASSERT_EQ(changes.items.size(), 1u);
        const PriceChange& tea = changes.items[0];
        const std::string span = c.span;
        EXPECT_EQ(tea.earlier, span == "earlier" ? 505 : 10);
        EXPECT_EQ(tea.recent, span == "recent" ? 505 : 10);
    }
}

TEST(PriceChanges, ItemsInOneSpanOnlyOrWithoutAnEarlierPriceHaveNoChange)
{
    const ItemTable table = parse(receiptLines({
        u"店",
        u"2023/6/1",
        u"茶 \\100",
        u"券 \\50",
        u"値引き -\\50",
        u"",
        u"店",
        u"2024/6/1",
        u"茶 \\150",
        u"券 \\20",
        u"新製品 \\500",
        u"",
    }));
    const PriceIndex index(table);
    const PriceChanges changes = index.changes(index.latestDay());
    // 新製品 appears only in the recent span, so it is not listed and two items remain.
    ASSERT_EQ(changes.items.size(), 2u);
    EXPECT_EQ(changes.items[0].item, QStringLiteral("茶"));
    // The change is the relative rise of the median: (150 − 100) / 100 = 0.5.
    EXPECT_EQ(changes.items[0].change, 0.5);
    EXPECT_EQ(changes.items[1].item, QStringLiteral("券"));
    // The 券 row of 50 and the discount of 50 leave an earlier price of 0, which gives no change
    // value.
    EXPECT_EQ(changes.items[1].earlier, 0);
    EXPECT_FALSE(changes.items[1].change);
    EXPECT_EQ(changes.basket, 0.5); // the 券 rows are not in it
}

TEST(PriceChanges, NoBasketWithoutAnItemToCompare)
{
    const ItemTable table = parse(receiptLines({u"店", u"2024/6/1", u"茶 \\150", u""}));
    const PriceIndex index(table);
    const PriceChanges changes = index.changes(index.latestDay());
    EXPECT_TRUE(changes.items.empty());
    // The only row falls in the recent span, so no item is compared and no basket figure is set.
    EXPECT_FALSE(changes.basket);
    // Changes over an empty table have an invalid end date.
    EXPECT_FALSE(PriceIndex(ItemTable()).changes(QDate()).to.isValid());
}

} // namespace
