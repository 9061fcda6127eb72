#include "DateTimeCheck.h"
#include "ParseText.h"
#include "TextSearch.h"

#include "PrintQt.h"
#include "ReceiptLines.h"

#include <gtest/gtest.h>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

QString reportOf(const QString& text)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(text, Settings{}, st, results);
    return CheckDatesAndTimes(results.itemTable);
}

TEST(DateTimeCheck, ReportsMissingAndOutOfOrderDatesAndTimes)
{
    const struct {
        const char* what;
        QString text;
        const char16_t* report;
    } cases[] = {
        {"in order",
         receiptLines(
             {u"A", u"2000/3/13", u"10:00", u"x \\1", u"", u"B", u"2000/3/14", u"9:00", u"y \\1"}),
         u""},
        {"second without date",
         receiptLines({u"A", u"2000/3/14", u"10:00", u"x \\1", u"", u"B", u"11:00", u"y \\1"}),
         u"日付エラー (2000/3/14) B  11:0\r\n"},
        {"first without time", receiptLines({u"A", u"2000/3/14", u"x \\1"}),
         u"時間エラー (0) A 2000/3/14 \r\n"},
        {"earlier date",
         receiptLines(
             {u"A", u"2000/3/14", u"10:00", u"x \\1", u"", u"B", u"2000/3/13", u"10:05", u"y \\1"}),
         u"順序エラー B 2000/3/13 10:5\r\n"},
        {"earlier time on the same date",
         receiptLines(
             {u"A", u"2000/3/14", u"15:00", u"x \\1", u"", u"B", u"2000/3/14", u"10:00", u"y \\1"}),
         u"順序エラー B 2000/3/14 10:0\r\n"},
        // The same time text counts as the same receipt: the second is not examined.
        {"same time",
         receiptLines(
             {u"A", u"2000/3/14", u"10:00", u"x \\1", u"", u"B", u"2000/3/13", u"10:00", u"y \\1"}),
         u""},
        // An afternoon hour past 23 is no clock time: only that comparison is skipped.
        {"unconvertible time",
         receiptLines({u"A", u"2000/3/14", u"15:00", u"x \\1", u"", u"B", u"2000/3/14",
                       u"P.M.12:30", u"y \\1"}),
         u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportOf(c.text), QString::fromUtf16(c.report)) << c.what;
}

TEST(TextSearch, FindNextStartsAfterTheCaret)
{
    EXPECT_EQ(findNextIndex(u"abcabc", u"abc", 0), 3);
    EXPECT_EQ(findNextIndex(u"abc", u"abc", 0), -1); // only at the caret itself
    EXPECT_EQ(findNextIndex(u"abcabc", u"abc", 3), -1);
    EXPECT_EQ(findNextIndex(u"abc", u"", 0), -1);
    EXPECT_EQ(findNextIndex(u"", u"a", 0), -1);
}

TEST(TextSearch, FindDateLineComparesYearMonthAndDayOneByOne)
{
    const QString text = receiptLines({u"A", u"2003/2/10", u"10:00", u"", u"B", u"2003/3/1",
                                       u"10:00", u"", u"C", u"２００３／３／２０", u"10:00", u"",
                                       u"D", u"2003/4/2", u"11:00", u"", u"E", u"2003/5/9"});
    EXPECT_EQ(FindDateLine(text, 2003, 2, 15), QStringLiteral("２００３／３／２０"));
    EXPECT_EQ(FindDateLine(text, 2003, 2, 1), QStringLiteral("2003/2/10"));
    EXPECT_EQ(FindDateLine(text, 2003, 4, 1), QStringLiteral("2003/4/2"));
    EXPECT_EQ(FindDateLine(text, 2004, 1, 1), QString());
    // A last receipt without a time line leaves its store line read as a date
    // line by the look-ahead, and that line is the one found.
    EXPECT_EQ(FindDateLine(text, 2003, 5, 1), QStringLiteral("E"));
}

} // namespace
