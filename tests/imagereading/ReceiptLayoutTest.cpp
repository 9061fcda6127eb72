/*
 * Exercises readReceiptLayout, which turns a RecognisedPage of text lines with boxes into a
 * ReceiptDraft, and draftText and draftLineBoxes, which write that draft in the parser's notation
 * with one box per written line. pageOf stacks each case's printed lines into a synthetic page.
 * The draft is checked field by field, then written out and read back through rowsOfDraft and
 * rowsReadBack. Other tests pin the exact text of the first case, the problem messages of cases 3
 * and 4, and how boxes join the lines an item came from.
 */
#include "tallyra/imagereading/ReceiptLayout.h"

#include "tallyra/imagereading/DraftText.h"
#include "tests/PrintQt.h"
#include "tests/imagereading/DraftRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tallyra::imagereading;
using tallyra::test::rowsOfDraft;
using tallyra::test::rowsReadBack;

namespace {

// A line's height sets both its box height and the step to the next line.
struct PrintedLine {
    const char16_t* text;
    int height = 24; // the store is printed larger
};

RecognisedPage pageOf(const std::vector<PrintedLine>& lines)
{
    RecognisedPage page;
    page.size = QSize(600, int(lines.size()) * 50);
    int y = 10;
    for (const PrintedLine& l : lines) {
        page.lines.push_back({QString::fromUtf16(l.text), QRect(20, y, 500, l.height), 0.9, {}});
        y += l.height + 12;
    }
    return page;
}

// amount is the price of one unit and discount is taken off once: きゅうり printed as 2 at 100 for
// ¥200, less 30, is {100, 2, 30}.
struct ExpectedItem {
    const char16_t* name;
    qint64 amount;
    int quantity;
    qint64 discount;
};

// printedTotal and balances give what the draft must report, after items that are dropped are left
// out.
struct LayoutCase {
    const char* what;
    std::vector<PrintedLine> lines;
    const char16_t* store; // nullptr: none read
    QDate date;
    QTime time;
    std::vector<ExpectedItem> items;
    qint64 printedTotal; // -1: none read
    bool balances;
};

// A case balances when each amount times quantity, less its discount, sums to the printed total.
// First case: 189 + 198 + 100 × 2 − 30 + 5 = 562. Second: 1480 + 158 × 3 − 100 + 185 = 2039, with
// the tax on top read as an item. Sixth: 158 + 470 + 590 − 20 = 1198.
const std::vector<LayoutCase>& layouts()
{
    // Later tests index this list, so its order matters. Case 3 drops its 500 discount, which is
    // larger than the item above, and has no total. Case 4 has 150 of items against a total of
    // 180. Neither balances.
    static const std::vector<LayoutCase> cases = {
        {"supermarket, tax included, quantity under its name, discount",
         {{u"いらっしゃいませ"},
          {u"スーパーみどり", 48},
          {u"駅前店"},
          {u"東京都港区芝1-2-3"},
          {u"TEL 03-1234-5678"},
          {u"2026年01月05日(月) 18:42"},
          {u"レジ0002 責No.1234"},
          {u"※牛乳 ¥189"},
          {u"キャベツ ¥198 軽"},
          {u"きゅうり"},
          {u"  2コ×単100  ¥200"},
          {u"値引 ▲30"},
          {u"レジ袋 ¥5"},
          {u"小計 ¥562"},
          {u"合 計 ¥562"},
          {u"(8%対象 ¥557 内消費税 ¥41)"},
          {u"お預り ¥1,000"},
          {u"お釣り ¥438"}},
         u"スーパーみどり 駅前店",
         QDate(2026, 1, 5),
         QTime(18, 42),
         {{u"牛乳", 189, 1, 0},
          {u"キャベツ", 198, 1, 0},
          {u"きゅうり", 100, 2, 30},
          {u"レジ袋", 5, 1, 0}},
         562,
         true},
        {"drugstore, tax on top, full-width digits, era year, unit price first, coupon",
         {{u"ドラッグはやし", 48},
          {u"令和8年1月6日（火）"},
          {u"１９時０５分"},
          {u"風邪薬 ￥１，４８０"},
          {u"歯ブラシ ￥１５８"},
          {u"@158 x 3"},
          {u"クーポン -¥100"},
          {u"小計 ¥1,854"},
          {u"外税 10% ¥185"},
          {u"合計 ¥2,039"}},
         u"ドラッグはやし",
         QDate(2026, 1, 6),
         QTime(19, 5),
         {{u"風邪薬", 1480, 1, 0}, {u"歯ブラシ", 158, 3, 100}, {u"消費税", 185, 1, 0}},
         2039,
         true},
        {"convenience store, short year, plain amounts, total under its word, slash in a name",
         {{u"ファミリーストア", 40},
          {u"26.01.07 07:58"},
          {u"ｺｰﾋｰ M 120"},
          {u"ﾂﾅﾏﾖ/おにぎり 138"},
          {u"ｻﾝﾄﾞｲｯﾁ 298*"},
          {u"合計"},
          {u"¥556"},
          {u"お預り 1,000"}},
         u"ファミリーストア",
         QDate(2026, 1, 7),
         QTime(7, 58),
         {{u"ｺｰﾋｰ M", 120, 1, 0}, {u"ﾂﾅﾏﾖ｜おにぎり", 138, 1, 0}, {u"ｻﾝﾄﾞｲｯﾁ", 298, 1, 0}},
         556,
         true},
        {"greengrocer without date or total, a discount bigger than its item",
         {{u"八百屋"}, {u"キャベツ 198"}, {u"にんじん 158"}, {u"値引 -500"}},
         u"八百屋",
         QDate(),
         QTime(),
         {{u"キャベツ", 198, 1, 0}, {u"にんじん", 158, 1, 0}},
         -1,
         false},
        {"totals that do not match the items",
         {{u"魚屋", 40}, {u"2026/1/8"}, {u"12:00"}, {u"さんま 150"}, {u"合計 ¥180"}},
         u"魚屋",
         QDate(2026, 1, 8),
         QTime(12, 0),
         {{u"さんま", 150, 1, 0}},
         180,
         false},
        {"full-width digits as an engine returns them: split, a bar for the minus, the "
         "reduced-rate mark apart",
         {{u"サンライズマート", 48},
          {u"令和7年4月2 6日(土) 13時0 8分"},
          {u"軽 おにぎり鮭         ¥158"},
          {u"週刊誌             ¥47 0"},
          {u"軽 幕の内弁当         ¥590"},
          {u"値引              ー¥2 0"},
          {u"小計          ¥1, 198"},
          {u"合計            ¥1, 198"}},
         u"サンライズマート",
         QDate(2025, 4, 26),
         QTime(13, 8),
         {{u"おにぎり鮭", 158, 1, 0}, {u"週刊誌", 470, 1, 0}, {u"幕の内弁当", 590, 1, 20}},
         1198,
         true},
        {"an image without text", {}, nullptr, QDate(), QTime(), {}, -1, false},
    };
    // A function-local static builds the cases once and shares them with every test.
    return cases;
}

TEST(ReceiptLayout, ReadsStoreDateTimeItemsAndTotal)
{
    for (const LayoutCase& c : layouts()) {
        SCOPED_TRACE(c.what);
        const ReceiptDraft d = readReceiptLayout(pageOf(c.lines));
        EXPECT_EQ(d.store.value_or(QString()), c.store ? QString::fromUtf16(c.store) : QString());
        // Presence is checked apart from the value, because value_or(QString()) alone cannot tell
        // a missing store from an empty one.
        EXPECT_EQ(d.store.has_value(), c.store != nullptr);
        EXPECT_EQ(d.date.value_or(QDate()), c.date);
        EXPECT_EQ(d.time.value_or(QTime()), c.time);
        // Asserted, so the loop below never indexes past the shorter list.
        ASSERT_EQ(d.items.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(d.items[i].name, QString::fromUtf16(c.items[i].name)) << i;
            EXPECT_EQ(d.items[i].amount, c.items[i].amount) << i;
            EXPECT_EQ(d.items[i].quantity, c.items[i].quantity) << i;
            EXPECT_EQ(d.items[i].discount, c.items[i].discount) << i;
        }
        EXPECT_EQ(d.printedTotal.value_or(-1), c.printedTotal);
        EXPECT_EQ(d.balances(), c.balances);
        // Only the case with no printed lines may give an empty draft.
        EXPECT_EQ(d.isEmpty(), c.lines.empty());
    }
}

TEST(ReceiptLayout, DraftTextReadsBackAsTheDraftsItems)
{
    for (const LayoutCase& c : layouts()) {
        SCOPED_TRACE(c.what);
        const ReceiptDraft d = readReceiptLayout(pageOf(c.lines));
        // The rows parsed back from the written text must equal the draft's own rows. The text is
        // printed when they differ.
        EXPECT_TRUE(rowsOfDraft(d) == rowsReadBack(draftText(d))) << draftText(d).toStdString();
    }
}

TEST(ReceiptLayout, DraftIsWrittenInTheNotation)
{
    const ReceiptDraft d = readReceiptLayout(pageOf(layouts().front().lines));
    // Store, date and time come first, then items as "name /  \\amount", with the quantity as "
    // *2". The discount follows on its own line as "-\\30". Lines end in CRLF, and an empty line
    // closes the receipt.
    EXPECT_EQ(draftText(d), QStringLiteral("スーパーみどり 駅前店\r\n2026/1/5\r\n18:42\r\n"
                                           "牛乳 /  \\189\r\nキャベツ /  \\198\r\n"
                                           "きゅうり /  \\100 *2\r\n値引 -\\30\r\n"
                                           "レジ袋 /  \\5\r\n\r\n"));
}

TEST(ReceiptLayout, ProblemsSayWhatTheUserMustCheck)
{
    // Case 4: the items come to 150 against 180, and the difference is items less total, −30.
    const ReceiptDraft unbalanced = readReceiptLayout(pageOf(layouts()[4].lines));
    QStringList messages;
    for (const DraftProblem& p : unbalanced.problems)
        messages << p.message;
    EXPECT_TRUE(messages.contains(QStringLiteral("合計 180円 と一致しません（差 -30円）")))
        << messages.join(u'|').toStdString();

    // Case 3 reports the dropped discount, and also that date and total were not read.
    const ReceiptDraft bigDiscount = readReceiptLayout(pageOf(layouts()[3].lines));
    messages.clear();
    for (const DraftProblem& p : bigDiscount.problems)
        messages << p.message;
    EXPECT_TRUE(
        messages.contains(QStringLiteral("値引 500円 が上の品目より大きいため入れていません。")));
    EXPECT_TRUE(messages.contains(QStringLiteral("日付が読めません。")));
    EXPECT_TRUE(messages.contains(QStringLiteral("合計が読めません。")));
}

TEST(ReceiptLayout, ItemBoxCoversItsQuantityAndDiscountLines)
{
    const RecognisedPage page = pageOf(layouts().front().lines);
    const ReceiptDraft d = readReceiptLayout(page);
    // Guards the index 2 below.
    ASSERT_GE(d.items.size(), 3u);
    // きゅうり, its quantity line and its discount: lines 9 to 11.
    EXPECT_EQ(d.items[2].box, page.lines[9].box | page.lines[11].box);
}

TEST(ReceiptLayout, EveryDraftLineHasTheBoxOfWhatItWasReadFrom)
{
    const RecognisedPage page = pageOf(layouts().front().lines);
    const ReceiptDraft d = readReceiptLayout(page);
    // The text ends in an empty line, so splitting on CRLF adds two empty strings after the eight
    // written lines.
    const QStringList written = draftText(d).split(QStringLiteral("\r\n"));
    const std::vector<QRect> boxes = draftLineBoxes(d);
    // The text's lines before its empty line, one box each.
    ASSERT_EQ(qsizetype(boxes.size()), written.size() - 2) << draftText(d).toStdString();
    const auto at = [&](int i) { return page.lines[std::size_t(i)].box; };
    const std::vector<std::pair<QString, QRect>> expected = {
        {QStringLiteral("スーパーみどり 駅前店"), at(1) | at(2)},
        {QStringLiteral("2026/1/5"), at(5)},
        {QStringLiteral("18:42"), at(5)},
        {QStringLiteral("牛乳 /  \\189"), at(7)},
        {QStringLiteral("キャベツ /  \\198"), at(8)},
        {QStringLiteral("きゅうり /  \\100 *2"), at(9) | at(11)},
        {QStringLiteral("値引 -\\30"), at(11)},
        {QStringLiteral("レジ袋 /  \\5"), at(12)},
    };
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(written[qsizetype(i)], expected[i].first) << i;
        EXPECT_EQ(boxes[i], expected[i].second) << written[qsizetype(i)].toStdString();
    }

    // A store not read is still the draft's first line, without a box.
    ReceiptDraft noStore = d;
    noStore.store.reset();
    noStore.storeBox = QRect();
    EXPECT_TRUE(draftLineBoxes(noStore).front().isEmpty());
}

TEST(DraftText, UnbalancedMessageGivesTheItemsLessThePrintedTotal)
{
    // The difference is the second argument less the first: 1204 − 1234 = −30, and 2234 − 1000 =
    // 1,234, grouped with a comma.
    EXPECT_EQ(unbalancedMessage(1234, 1204),
              QStringLiteral("合計 1,234円 と一致しません（差 -30円）"));
    EXPECT_EQ(unbalancedMessage(1000, 2234),
              QStringLiteral("合計 1,000円 と一致しません（差 1,234円）"));
}

} // namespace
