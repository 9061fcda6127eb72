/*
 * Checks the functions that pull fields out of single recognized receipt lines: dates, times,
 * trailing amounts, quantity lines, lines that are never items, and the joining of split
 * characters and digits. Each test runs a table of lines through one function, and the expected
 * value in each row also stands for "nothing found". No state is shared between tests.
 */
#include "tallyra/imagereading/ReceiptFields.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

using namespace tallyra::imagereading;

namespace {

struct DateCase {
    const char16_t* line;
    QDate expected; // invalid: no date
};

// Era years add to 2018: "令和8" gives 2026, and "元年" gives 2019. A two-digit year such as "26"
// gives 2026. An impossible day like 02/30 gives no date, and a phone number's dashes are not read
// as one.
TEST(ReceiptFields, DatesInTheFormsReceiptsPrint)
{
    const DateCase cases[] = {
        {u"2026年01月05日(月) 18:42", QDate(2026, 1, 5)},
        {u"2026/1/5", QDate(2026, 1, 5)},
        {u"２０２６／０１／０５（月）", QDate(2026, 1, 5)},
        {u"2026 年 1 月 5 日", QDate(2026, 1, 5)},
        {u"令和8年1月5日", QDate(2026, 1, 5)},
        {u"令和元年5月1日", QDate(2019, 5, 1)},
        {u"R8.01.05 18:42", QDate(2026, 1, 5)},
        {u"26.01.05", QDate(2026, 1, 5)},
        {u"2026-01-05", QDate(2026, 1, 5)},
        {u"2026/02/30", QDate()},       // no such day
        {u"TEL 03-1234-5678", QDate()}, // a telephone number is not a date
        {u"No.1234", QDate()},
    };
    for (const DateCase& c : cases) {
        const auto d = findReceiptDate(QString::fromUtf16(c.line));
        EXPECT_EQ(d.value_or(QDate()), c.expected) << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(ReceiptFields, TimesWithColonOrKanji)
{
    // "25:10" is not a valid time, so the next match, "12:30", is taken. A full-width colon and
    // the 時/分 form are read too.
    const std::pair<const char16_t*, QTime> cases[] = {
        {u"2026/01/05 18:42", QTime(18, 42)},
        {u"９：０５", QTime(9, 5)},
        {u"18時42分", QTime(18, 42)},
        {u"25:10 12:30", QTime(12, 30)},
        {u"レジ0002", QTime()},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(findReceiptTime(QString::fromUtf16(line)).value_or(QTime()), expected)
            << QString::fromUtf16(line).toStdString();
}

struct AmountCase {
    const char16_t* line;
    // -1 stands for a line with no amount; the other rows give a price that is zero or more.
    qint64 yen; // -1: no amount
    bool negative;
    const char16_t* before; // what stands before the amount part
};

TEST(ReceiptFields, TrailingAmountsWithSignsAndTaxMarks)
{
    // Tax marks such as ※, 軽 and * around the price are skipped. "1.480" and "1, 480" read as
    // 1480, and ▲ or a minus makes the amount negative. A 13-digit barcode and a percentage are
    // not taken as prices.
    const AmountCase cases[] = {
        {u"牛乳 ¥189", 189, false, u"牛乳"},
        {u"牛乳 \\1,234※", 1234, false, u"牛乳"},
        {u"食パン ※ ￥１８０", 180, false, u"食パン"},
        {u"キャベツ 198円 軽", 198, false, u"キャベツ"},
        {u"ポテトチップス 60g 128*", 128, false, u"ポテトチップス 60g"},
        {u"風邪薬 ¥¥1, 480", 1480, false, u"風邪薬"}, // as an engine reads "￥１，４８０"
        {u"風邪薬 1.480", 1480, false, u"風邪薬"},
        {u"値引 ▲30", 30, true, u"値引"},
        {u"クーポン -¥50", 50, true, u"クーポン"},
        {u"4901234567894", -1, false, u""}, // a barcode's digits are no price
        {u"牛乳", -1, false, u""},
        {u"10%", -1, false, u""},
    };
    for (const AmountCase& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        const auto a = findTrailingAmount(line);
        SCOPED_TRACE(line.toStdString());
        // An ASSERT stops the whole test at the first case where found and not-found differ,
        // before a-> is dereferenced on an empty result.
        ASSERT_EQ(a.has_value(), c.yen >= 0);
        if (!a)
            continue;
        EXPECT_EQ(a->yen, c.yen);
        EXPECT_EQ(a->negative, c.negative);
        // start is the index where the amount part begins, so the trimmed text before it is the
        // item name with the marks removed.
        EXPECT_EQ(line.left(a->start).trimmed(), QString::fromUtf16(c.before));
    }
}

TEST(ReceiptFields, QuantityLines)
{
    struct Case {
        const char16_t* line;
        int quantity; // 0: not a quantity line
        qint64 unit;
        qint64 lineTotal; // -1: none printed
    };
    // Quantity and unit can come in either order, and an optional printed line total may follow.
    // "XxX" after a garbled counter still counts as the times sign (2 × 30). "単3電池 4本 398" has a
    // count but no times sign, so it is not a quantity line.
    const Case cases[] = {
        {u"2コ×128", 2, 128, -1},    {u"  2コ×単128      256", 2, 128, 256},
        {u"@128 x 2", 2, 128, -1},   {u"＠１２８×３", 3, 128, -1},
        {u"128円×2個", 2, 128, -1},  {u"3個 X @1,080  3,240", 3, 1080, 3240},
        {u"2コメXxX 30", 2, 30, -1}, {u"3ココXxX 238", 3, 238, -1},
        {u"牛乳 189", 0, 0, 0},      {u"単3電池 4本 398", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto q = readQuantityLine(QString::fromUtf16(c.line));
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        ASSERT_EQ(q.has_value(), c.quantity > 0);
        if (!q)
            continue;
        EXPECT_EQ(q->quantity, c.quantity);
        EXPECT_EQ(q->unit, c.unit);
        EXPECT_EQ(q->lineTotal.value_or(-1), c.lineTotal);
    }
}

TEST(ReceiptFields, LinesThatAreNeverItems)
{
    // Totals, tendered money and change, tax, item counts, register and phone lines, an address, a
    // barcode, a registration number and a bare date are all rejected.
    for (const char16_t* line :
         {u"小計 ¥1,234", u"合 計 ¥1,234", u"お預り ¥2,000", u"お釣り ¥766", u"(8%対象 ¥1,000)",
          u"消費税等 ¥90", u"買上点数 5点", u"レジ0002 責No.1234", u"TEL 03-1234-5678",
          u"東京都千代田区丸の内1-2-3", u"4901234567894", u"登録番号 T1234567890123",
          u"2026/01/05 18:42"})
        EXPECT_TRUE(isNonItemLine(QString::fromUtf16(line)))
            << QString::fromUtf16(line).toStdString();
    // "レジ袋" starts like "レジ0002" but is an item, so the match must not rest on that prefix alone.
    for (const char16_t* line : {u"レジ袋 ¥5", u"牛乳 ¥189", u"ｺｰﾋｰ 120"})
        EXPECT_FALSE(isNonItemLine(QString::fromUtf16(line)))
            << QString::fromUtf16(line).toStdString();
}

TEST(ReceiptFields, SpacesBetweenJapaneseCharactersGo)
{
    // Spaces between Japanese characters are removed and the line is trimmed at both ends. Between
    // other tokens, a run of spaces shrinks to one.
    EXPECT_EQ(joinJapaneseSpaces(u"  ス ー パ ー  み ど り "), QStringLiteral("スーパーみどり"));
    EXPECT_EQ(joinJapaneseSpaces(u"牛乳 1000ml   ¥189"), QStringLiteral("牛乳 1000ml ¥189"));
}

// Full-width digits stand apart on the paper and come back split; the
// engine's readings of a full-width slash and minus are put right.
TEST(ReceiptFields, SplitNumbersAreJoined)
{
    // Digits split by single spaces are joined again. "ノ" between date parts is taken as a slash,
    // and "ー" or "一" before a number as a minus. The last three rows show that a date with a time,
    // a quantity with a price, and the long bar inside "コーヒー" stay as they are.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"週刊誌      ¥4 1 0", u"週刊誌      ¥410"},
        {u"令和7年4月2 6日(土) 9時0 7分", u"令和7年4月26日(土) 9時07分"},
        {u"点数 2 1点", u"点数 21点"},
        {u"(1 0%対象 ¥880)", u"(10%対象 ¥880)"},
        {u"2026/ノ11ノ13(金)", u"2026/11/13(金)"},
        {u"クーポン       ー1 0円", u"クーポン       -10円"},
        {u"値引 一¥20", u"値引 -¥20"},
        // A date and a time, a quantity and a price, a long bar in a name stay.
        {u"2025/02/22 11:15", u"2025/02/22 11:15"},
        {u"@148 x 2     296円", u"@148 x 2     296円"},
        {u"缶コーヒー   120円", u"缶コーヒー   120円"},
    };
    for (const auto& [line, joined] : cases)
        EXPECT_EQ(joinSplitNumbers(line), QString::fromUtf16(joined))
            << QString::fromUtf16(line).toStdString();
}

} // namespace
