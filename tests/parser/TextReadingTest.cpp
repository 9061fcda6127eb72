#include "tallyra/parser/LineReadings.h"
#include "tallyra/parser/TextProblems.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

std::string s(const QString& q)
{
    return q.toStdString();
}

QString piece(const QString& text, int line, LineSpan span)
{
    const QString l = text.split(QStringLiteral("\r\n")).at(line);
    return span.isEmpty() ? QString() : l.mid(span.start, span.length);
}

TEST(TextReading, EveryLineIsTakenForWhatTheParseMadeOfIt)
{
    Settings settings;
    settings.commentA = QStringLiteral("{");
    settings.commentB = QStringLiteral("}");
    settings.taxcancel1 = QStringLiteral("非課税");
    settings.taxcancel2 = QStringLiteral("内税");
    const QString text = receiptLines({
        u"前月より繰り越し \\5,000",     // 0
        u"",                             // 1
        u"八百屋",                       // 2
        u"2003/5/11",                    // 3
        u"9:05",                         // 4
        u"きゅうり /食品 \\100 *2 内税", // 5
        u"値引き -\\20",                 // 6
        u"{ 特売日",                     // 7
        u"でした }",                     // 8: what is left of it is an empty line
        u"{c} ねぎ {d}/ 野菜 ￥98",      // 9
        u"レジ袋",                       // 10
        u"給料 \\200000",                // 11
        u"",                             // 12
        // The first line of a block is a store line only when a date and a
        // time follow it; otherwise it is read for what it says.
        u"パン 150",  // 13
        u"2003/5/12", // 14
        u"10:00",     // 15
        u"",          // 16
        u"パン 150",  // 17
        u"",          // 18
        u"おわり",    // 19: a last block needs no date to be a receipt
    });
    const TextReading r = ReadTextLines(text, settings);
    ASSERT_EQ(r.lines.size(), 20u);
    const LineRole roles[] = {
        LineRole::CarryOver, LineRole::Blank,  LineRole::Store,    LineRole::Date,
        LineRole::Time,      LineRole::Item,   LineRole::Discount, LineRole::Comment,
        LineRole::Blank,     LineRole::Item,   LineRole::Unread,   LineRole::Income,
        LineRole::Blank,     LineRole::Store,  LineRole::Date,     LineRole::Time,
        LineRole::Blank,     LineRole::Unread, LineRole::Blank,    LineRole::Store};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(int(r.lines[std::size_t(i)].role), int(roles[i])) << "line " << i;

    const LineReading& item = r.lines[5];
    EXPECT_EQ(s(piece(text, 5, item.name)), "きゅうり");
    EXPECT_EQ(s(piece(text, 5, item.category)), "食品");
    EXPECT_EQ(s(piece(text, 5, item.amount)), "\\100 ");
    EXPECT_EQ(s(piece(text, 5, item.quantity)), "*2 ");
    EXPECT_EQ(s(piece(text, 5, item.taxLabel)), "内税");
    EXPECT_EQ(s(piece(text, 6, r.lines[6].amount)), "\\20");
    // Pieces are placed in the line as typed, around the comments cut out of it.
    EXPECT_EQ(s(piece(text, 9, r.lines[9].name)), "ねぎ");
    EXPECT_EQ(s(piece(text, 9, r.lines[9].category)), "野菜");
    EXPECT_EQ(s(piece(text, 9, r.lines[9].amount)), "￥98");
    EXPECT_EQ(s(piece(text, 11, r.lines[11].amount)), "\\200000");
}

TEST(TextReading, EmptyTextIsOneBlankLine)
{
    const TextReading r = ReadTextLines(QString(), Settings{});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(int(r.lines[0].role), int(LineRole::Blank));
}

// Five different mistakes, each named on its line; the check's on the store line.
TEST(TextProblems, EveryProblemIsListedOnItsLineAtOnce)
{
    const QString text = receiptLines({
        u"値引き -\\10",       // 0: discount before any item
        u"",                   // 1
        u"八百屋",             // 2
        u"2003/5/11",          // 3
        u"9:05",               // 4
        u"きゅうり /食品 \\",  // 5: no amount
        u"トマト \\100",       // 6
        u"値引き -\\500",      // 7: larger than the item above
        u"",                   // 8
        u"魚屋",               // 9: earlier date than the receipt above
        u"2003/5/10",          // 10
        u"25:10",              // 11: no clock time
        u"鯵 \\98 \U0001F41F", // 12: a character Shift_JIS cannot hold
        u"",                   // 13
        u"肉屋",               // 14
        u"2003/2/30",          // 15: no calendar day
        u"10:00",              // 16
        u"豚 \\300",           // 17
    });
    const std::vector<TextProblem> found = FindTextProblems(text, Settings{});
    std::vector<std::pair<int, QString>> got;
    for (const TextProblem& p : found)
        got.push_back({p.line, p.message});
    const std::vector<std::pair<int, QString>> expected = {
        {0, QStringLiteral("割引の前に明細がありません")},
        {5, QStringLiteral("金額がありません（￥記号の後に数字がありません）")},
        {7, QStringLiteral("割引が前の明細の金額より大きいため、割引されません")},
        {9, QStringLiteral("順序エラー: 日付 2003/5/10 が前のレシートの日付 2003/5/11 より前です")},
        {11, QStringLiteral("時計にない時間です: 25:10")},
        {12, QStringLiteral("保存できない文字があります: 「\U0001F41F」（U+1F41F）")},
        {15, QStringLiteral("暦にない日付です: 2003/2/30")},
    };
    EXPECT_EQ(got, expected);
}

// Lines the reader passes over inside a receipt, and a discount that
// reaches back into the receipt above, are named; store lines, comments,
// the carry-over line and what is left of a comment line are not.
TEST(TextProblems, LinesThatChangeNothingOrTheReceiptAboveAreNamed)
{
    Settings settings;
    settings.commentA = QStringLiteral("{");
    settings.commentB = QStringLiteral("}");
    const QString text = receiptLines({
        u"前月より繰り越し \\5,000", // 0
        u"",                         // 1
        u"八百屋",                   // 2
        u"2003/5/11",                // 3
        u"9:05",                     // 4
        u"牛乳 /食品 \\180",         // 5
        u"みかん /果物",             // 6: no yen sign
        u"もも /果物 100",           // 7: no yen sign
        u"{ メモ } ",                // 8: only a comment
        u"",                         // 9
        u"魚屋",                     // 10
        u"2003/5/12",                // 11
        u"10:00",                    // 12
        u"値引き -\\50",             // 13: before this receipt's first item
        u"鯵 \\98",                  // 14
        u"",                         // 15
        u"パン",                     // 16: a store line without date or time
    });
    const TextReading reading = ReadTextLines(text, settings);
    EXPECT_EQ(reading.results.itemTable.amount(0), 130); // the reading stays as it was
    std::vector<std::pair<int, QString>> got;
    for (const TextProblem& p : ListTextProblems(text, reading))
        got.push_back({p.line, p.message});
    const QString skipped = QStringLiteral("￥と金額がないため、この行は読み飛ばされます");
    const std::vector<std::pair<int, QString>> expected = {
        {6, skipped},
        {7, skipped},
        {13, QStringLiteral("このレシートの明細より前の割引のため、前のレシートの「牛乳」を割り引き"
                            "ます（180円 → 130円）")},
    };
    EXPECT_EQ(got, expected);
}

TEST(TextProblems, MissingDateAndTimeStandOnTheStoreLineInReadingOrder)
{
    const QString text = receiptLines({u"A", u"2000/3/14", u"10:00", u"x \\1", u"", u"B", u"y \\1",
                                       u"", u"C", u"2000/3/15", u"9:00", u"z \\1"});
    const std::vector<TextProblem> found = FindTextProblems(text, Settings{});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 5);
    EXPECT_EQ(
        found[0].message,
        QStringLiteral(
            "日付エラー: このレシートの日付の行が読み取れません（前のレシートの日付 2000/3/14）"));
    EXPECT_EQ(found[1].line, 5);
    EXPECT_TRUE(found[1].message.startsWith(QStringLiteral("時間エラー")));
    EXPECT_TRUE(FindTextProblems(receiptLines({u"A", u"2000/3/14", u"10:00", u"x \\1"}), Settings{})
                    .empty());
}

} // namespace
