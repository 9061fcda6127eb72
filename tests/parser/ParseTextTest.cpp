/*
 * Runs ParseReceiptText over receipt text built with receiptLines and checks the receipt count,
 * the completion outcome and the ItemTable rows it fills, one behaviour per test. The Parsed
 * helper gives each call a fresh ParseState and ParseResults, and table() reads the rows back;
 * only EachParseReplacesTheLastOne reuses one pair across two calls. StripComments is also driven
 * directly and compared with stripNaively, a plain reference stripper, while its TextOrigin
 * mapping is checked character by character. The last tests cover carry-over lines, the errorthrow
 * setting and random or malformed text.
 */
#include "tallyra/parser/ParseText.h"

#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <initializer_list>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

// Holds everything one ParseReceiptText call writes, so a test can check the final state, the rows
// and the outcome together.
struct Parsed {
    ParseState st;
    ParseResults results;
    ParseOutcome outcome;
    // Shortcut for the rows, which tests index by row number.
    const ItemTable& table() const { return results.itemTable; }
};

// Each call starts from a default-constructed Parsed, so no state carries over between parses;
// settings default to an empty Settings.
Parsed parse(const QString& text, const Settings& settings = {})
{
    Parsed p;
    p.outcome = ParseReceiptText(text, settings, p.st, p.results);
    return p;
}

// Converts to std::string so that gtest compares and prints plain UTF-8 strings.
std::string s(const QString& q)
{
    return q.toStdString();
}

TEST(ParseText, OneReceiptWithQuantityAndDiscount)
{
    // The *2 line becomes two rows of 100 each, and the discount line takes 50 off the row above
    // it, so the cabbage row of 200 ends at 150; three rows result, all sharing the receipt's
    // store, date, time and category.
    const Parsed p =
        parse(receiptLines({u"八百屋", u"2000/1/1", u"10:10", u"きゅうり /食品 \\100 *2",
                            u"キャベツ /食品 \\200", u"値引き　-\\50"}));
    EXPECT_TRUE(p.outcome.complete);
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 3);
    const double amounts[] = {100, 100, 150};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.table().amount(i), amounts[i]);
        EXPECT_EQ(s(p.table().store(i)), "八百屋");
        EXPECT_EQ(s(p.table().date(i)), "2000/1/1");
        EXPECT_EQ(s(p.table().time(i)), "10:10");
        EXPECT_EQ(s(p.table().category(i)), "食品");
    }
}

TEST(ParseText, ReceiptsAreSeparatedByEmptyLines)
{
    // The empty line between the blocks ends the first receipt, and the time "P.M.6:30" is stored
    // in 24-hour form as "18:30".
    const Parsed p = parse(receiptLines({u"八百屋", u"2000/1/1", u"10:10", u"キャベツ \\200", u"",
                                         u"魚屋", u"2000/1/2", u"P.M.6:30", u"さんま \\150"}));
    EXPECT_EQ(p.results.receiptCount, 2);
    ASSERT_EQ(p.table().rowCount(), 2);
    EXPECT_EQ(s(p.table().store(0)), "八百屋");
    EXPECT_EQ(s(p.table().store(1)), "魚屋");
    EXPECT_EQ(s(p.table().date(1)), "2000/1/2");
    EXPECT_EQ(s(p.table().time(1)), "18:30");
}

TEST(ParseText, BlockWithoutDateIsNoReceiptButKeepsItsStoreName)
{
    // The first block has no date line, so it adds no receipt, yet its row still carries the store
    // and time read in it, with an empty date.
    const Parsed p = parse(receiptLines({u"魚屋", u"10:10", u"さんま \\150", u"", u"八百屋",
                                         u"2000/1/1", u"10:10", u"キャベツ \\200"}));
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 2);
    EXPECT_EQ(s(p.table().store(0)), "魚屋");
    EXPECT_EQ(s(p.table().date(0)), "");
    EXPECT_EQ(s(p.table().time(0)), "10:10");
}

TEST(ParseText, BlocksWithoutEmptyLineBetweenThemMakeOneReceipt)
{
    // Without a blank line the second store line opens no new receipt: the second row keeps the
    // first store name but takes the later date and time.
    const Parsed p = parse(receiptLines({u"八百屋", u"2000/1/1", u"10:10", u"キャベツ \\200",
                                         u"魚屋", u"2000/1/2", u"11:00", u"さんま \\150"}));
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 2);
    EXPECT_EQ(s(p.table().store(1)), "八百屋");
    EXPECT_EQ(s(p.table().date(1)), "2000/1/2");
    EXPECT_EQ(s(p.table().time(1)), "11:0");
}

TEST(ParseText, LookAheadDatesItemsAboveTheDateLine)
{
    // The date and time the look-ahead meets are current before the store
    // line is read, so the item typed above the date line gets them.
    const Parsed p = parse(receiptLines({u"店", u"りんご \\100", u"2000/1/1", u"10:10"}));
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 1);
    EXPECT_EQ(s(p.table().date(0)), "2000/1/1");
    EXPECT_EQ(s(p.table().time(0)), "10:10");
}

TEST(ParseText, BlockWithoutDateOrTimeAtTheEndStillCounts)
{
    // A block that ends the text without date or time lines still adds one receipt, and its row
    // has an empty date and time.
    const Parsed p = parse(receiptLines({u"店", u"りんご \\100"}));
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 1);
    EXPECT_EQ(s(p.table().date(0)), "");
    EXPECT_EQ(s(p.table().time(0)), "");
}

TEST(ParseText, TextEndingWithATimeLineWithoutLineEnd)
{
    // The time line has no trailing line end; the block still counts as one receipt and, holding
    // no item line, adds no row.
    const Parsed p = parse(QStringLiteral("八百屋\r\n2000/1/1\r\n10:10"));
    EXPECT_EQ(p.results.receiptCount, 1);
    EXPECT_EQ(p.table().rowCount(), 0);
}

TEST(ParseText, StoreLineAtTheVeryEndKeepsAllItsCharacters)
{
    // The store line is the last line and has no line end; st.store shows that none of its
    // characters are cut off.
    const Parsed p = parse(QStringLiteral("a\r\n\r\n八百屋本店"));
    EXPECT_EQ(s(p.st.store), "八百屋本店");
    // The last block never met a date or time line, so it counts.
    EXPECT_EQ(p.results.receiptCount, 1);
}

TEST(ParseText, FirstLineIsAlwaysAStoreCandidate)
{
    // An item line first: it becomes the store name and is also read as an
    // item, which leaves its kind "koumoku", so it does not count.
    const Parsed p = parse(receiptLines({u"りんご \\100", u"2000/1/1", u"10:10"}));
    EXPECT_EQ(p.results.receiptCount, 0);
    ASSERT_EQ(p.table().rowCount(), 1);
    EXPECT_EQ(s(p.table().store(0)), "りんご \\100");

    // A line of spaces after an empty line is a candidate too: its receipt is
    // the block it opens.
    const Parsed q = parse(receiptLines({u"", u"　 ", u"2000/1/1", u"10:10", u"パン \\120"}));
    // The line of ideographic and ASCII spaces gives an empty store name.
    EXPECT_EQ(q.results.receiptCount, 1);
    ASSERT_EQ(q.table().rowCount(), 1);
    EXPECT_EQ(s(q.table().store(0)), "");
}

TEST(ParseText, CommentsAreRemovedBeforeReading)
{
    Settings settings;
    // Everything from the opening mark to the next closing mark, across line ends too, is cut
    // before lines are read: "書店「駅前」" gives the store "書店", and the two-line comment leaves only
    // its trailing space, so 本 is the next item.
    settings.commentA = QStringLiteral("「");
    settings.commentB = QStringLiteral("」");
    const Parsed p =
        parse(receiptLines({u"書店「駅前」", u"2000/1/1", u"10:10", u"CD「限定版」 / 娯楽 \\1,850",
                            u"「ここは", u"コメント」 ", u"本 \\500"}),
              settings);
    EXPECT_EQ(p.results.receiptCount, 1);
    ASSERT_EQ(p.table().rowCount(), 2);
    EXPECT_EQ(s(p.table().store(0)), "書店");
    EXPECT_EQ(s(p.table().item(0)), "CD");
    EXPECT_EQ(s(p.table().category(0)), "娯楽");
    // The thousands comma in "\1,850" is ignored when the amount is read.
    EXPECT_EQ(p.table().amount(0), 1850);
    EXPECT_EQ(s(p.table().item(1)), "本");

    // An opening mark without its closing mark is left alone.
    const Parsed q = parse(receiptLines({u"店", u"パン「 \\120"}), settings);
    ASSERT_EQ(q.table().rowCount(), 1);
    EXPECT_EQ(s(q.table().item(0)), "パン「");
}

// Comment stripping as plainly as it can be said: remove the first comment
// from the text, then look again from the start.
QString stripNaively(QString text, const QString& open, const QString& close)
{
    // The cap only bounds the loop; with non-empty marks each pass removes at least one character,
    // so the short random texts finish long before it.
    for (int n = 0; n < 30000; ++n) {
        const qsizetype a = text.indexOf(open);
        if (a < 0)
            break;
        // The closing mark is searched from the opening mark's own start, so a closing mark found
        // inside the opening one counts: with "#" and "#", "a#b" gives a = b = 1 and only that one
        // "#" is removed.
        const qsizetype b = text.indexOf(close, a);
        if (b < 0)
            break;
        // Removes from the opening mark through the end of the closing mark; the next pass then
        // searches the shortened text from the start.
        text.remove(a, b + close.size() - a);
    }
    return text;
}

TEST(ParseText, CommentStrippingMatchesRepeatedRemovalFromTheStartAndKeepsTheOrigin)
{
    // Marks of several characters can form anew where a comment was cut out
    // ("x/" + "/*c*/" + "*d*/e" becomes "x/*d*/e", then "xe").
    struct Marks {
        const char16_t* open;
        const char16_t* close;
    } marks[] = {{u"/*", u"*/"}, {u"「", u"」"}, {u"#", u"#"}, {u"<<", u"<"}, {u"ab", u"ba"}};
    const QString alphabet = QStringLiteral("/*<#abx\r\n「」");
    // A fixed seed makes every run draw the same texts, so a failure can be reproduced from the
    // text it prints.
    QRandomGenerator rng(20261212);
    for (const Marks& m : marks) {
        Settings settings;
        settings.commentA = QString::fromUtf16(m.open);
        settings.commentB = QString::fromUtf16(m.close);
        for (int round = 0; round < 400; ++round) {
            QString text;
            const int len = rng.bounded(40);
            for (int i = 0; i < len; ++i)
                text += alphabet[rng.bounded(int(alphabet.size()))];
            ParseState st;
            st.text = text;
            TextOrigin origin;
            // StripComments edits st.text in place and fills origin with where each kept character
            // stood in the typed text.
            StripComments(st, settings, &origin);
            ASSERT_EQ(s(st.text), s(stripNaively(text, settings.commentA, settings.commentB)))
                << "text: " << s(text) << " marks: " << s(settings.commentA);
            // Every kept character is traced back to where it was typed.
            qsizetype previous = -1;
            // The mapped indices must rise strictly and point at the same character, so kept
            // characters keep their order and are never traced to removed ones.
            for (qsizetype i = 0; i < st.text.size(); ++i) {
                const qsizetype typed = origin.typedIndex(i);
                ASSERT_GT(typed, previous) << "text: " << s(text) << " at " << i;
                ASSERT_EQ(text[typed], st.text[i]) << "text: " << s(text) << " at " << i;
                previous = typed;
            }
        }
    }
    // StripComments is called here without a TextOrigin, on the example from the comment above.
    ParseState st;
    st.text = QStringLiteral("x//*c*/*d*/e");
    Settings settings;
    settings.commentA = QStringLiteral("/*");
    settings.commentB = QStringLiteral("*/");
    StripComments(st, settings);
    EXPECT_EQ(s(st.text), "xe");
}

TEST(ParseText, OnlyTheFirstCarryOverLineWithAnAmountIsRemoved)
{
    // The first line with the carry-over word and an amount is dropped and its block adds no
    // receipt; the later "繰り越し \3000" line inside a receipt is an ordinary item of 3000.
    const Parsed p = parse(receiptLines({u"前月より繰り越し \\5,000", u"", u"店", u"2000/1/1",
                                         u"10:10", u"りんご \\100", u"繰り越し \\3000"}));
    ASSERT_EQ(p.table().rowCount(), 2);
    EXPECT_EQ(s(p.table().item(0)), "りんご");
    EXPECT_EQ(s(p.table().item(1)), "繰り越し");
    EXPECT_EQ(p.table().amount(1), 3000);
    EXPECT_EQ(p.results.receiptCount, 1);
}

TEST(ParseText, CarryOverWordWithoutAmountOnItsLineIsSkipped)
{
    // The word without a yen sign on its line must not reach into the
    // receipts below it.
    const Parsed p =
        parse(receiptLines({u"繰り越しはなし", u"", u"店", u"2000/1/1", u"10:10", u"りんご \\100",
                            u"", u"店2", u"2000/1/2", u"10:10", u"繰り越し分 ￥400"}));
    EXPECT_EQ(p.results.receiptCount, 2);
    ASSERT_EQ(p.table().rowCount(), 1);
    EXPECT_EQ(s(p.table().item(0)), "りんご");
    EXPECT_EQ(s(p.table().store(0)), "店");
}

TEST(ParseText, AbsurdQuantityEndsTheParseUnlessErrorsAreAvoided)
{
    const QString text = receiptLines(
        {u"店", u"2000/1/1", u"10:10", u"りんご \\100", u"ねじ \\1 *999999999", u"みかん \\50"});
    // With default settings the absurd quantity stops the parse, outcome.message quotes the
    // offending line, and only the rows read before it remain.
    const Parsed strict = parse(text);
    EXPECT_FALSE(strict.outcome.complete);
    EXPECT_TRUE(strict.outcome.message.contains(QStringLiteral("ねじ \\1 *999999999")));
    ASSERT_EQ(strict.table().rowCount(), 1);
    EXPECT_EQ(s(strict.table().item(0)), "りんご");

    Settings avoid;
    // With errorthrow set the bad line is passed over and parsing goes on, so the rows are りんご and
    // みかん.
    avoid.errorthrow = true;
    const Parsed lenient = parse(text, avoid);
    EXPECT_TRUE(lenient.outcome.complete);
    ASSERT_EQ(lenient.table().rowCount(), 2);
    EXPECT_EQ(s(lenient.table().item(1)), "みかん");
}

TEST(ParseText, EachParseReplacesTheLastOne)
{
    Parsed p;
    // Both calls share one state and one results object; the first leaves three rows from *3, and
    // the second must replace them, giving one row rather than four.
    ParseReceiptText(receiptLines({u"店", u"2000/1/1", u"10:10", u"りんご \\100 *3"}), {}, p.st,
                     p.results);
    ParseReceiptText(receiptLines({u"店", u"2000/1/1", u"10:10", u"りんご \\100"}), {}, p.st,
                     p.results);
    EXPECT_EQ(p.table().rowCount(), 1);
    EXPECT_EQ(p.results.receiptCount, 1);
}

TEST(ParseText, AnyTextParsesWithoutCrashing)
{
    // Odd line ends, NUL characters, lone signs, a very long line.
    const QString nul(1, QChar(0));
    // Index 7 holds a line of 1 << 20 characters, which is parsed again below.
    const QString samples[] = {
        QString(),
        QStringLiteral("\r\n\r\n\r\n"),
        QStringLiteral("   　　 "),
        QStringLiteral("\r"),
        QStringLiteral("\n\n\\\n"),
        QStringLiteral("\\") + nul + QStringLiteral("100\r\n") + nul + QStringLiteral(":") + nul,
        QStringLiteral("-\\") + QString(1000, u'9'),
        QStringLiteral("店\r\n") + QString(1 << 20, u'あ') + QStringLiteral(" \\100 *2"),
        QStringLiteral("年月年月・・/./.:時分"),
    };
    for (const QString& text : samples) {
        Settings settings;
        settings.commentA = QStringLiteral("「");
        settings.commentB = QStringLiteral("」");
        const Parsed p = parse(text, settings);
        // Every sample must parse to completion with default strictness.
        EXPECT_TRUE(p.outcome.complete);
        EXPECT_GE(p.results.receiptCount, 0);
    }
    // Parsed again without comment marks; the *2 splits the line into two rows, and the item name
    // keeps all 1,048,576 characters.
    const Parsed longLine = parse(samples[7]);
    ASSERT_EQ(longLine.table().rowCount(), 2);
    EXPECT_EQ(longLine.table().item(0).size(), 1 << 20);

    QRandomGenerator rng(7);
    // Random texts are drawn from digits, separators, date and time words, yen and minus signs in
    // both widths, line ends and NUL; whatever rows come out, no amount may be negative.
    const QString alphabet =
        QStringLiteral("0１/／.．:：年月日時分・PM\\￥-－*＊×,，、 　\r\n入金あ") + nul;
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int len = rng.bounded(300);
        for (int i = 0; i < len; ++i)
            text += alphabet[rng.bounded(int(alphabet.size()))];
        const Parsed p = parse(text);
        for (int i = 0; i < p.table().rowCount(); ++i)
            ASSERT_GE(p.table().amount(i), 0) << s(text);
    }
}

} // namespace
