#include "tallyra/parser/DateTimeCheck.h"
#include "tallyra/parser/ParseText.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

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

// The check compares only dates and times that read as a calendar date and a
// clock time; whatever else the parser may put in a row is left out.
TEST(DateTimeCheck, ComparesOnlyCalendarDatesAndClockTimes)
{
    const auto orderFaults = [](std::initializer_list<const char16_t*> lines) {
        ParseState st;
        ParseResults results;
        ParseReceiptText(receiptLines(lines), Settings{}, st, results);
        int n = 0;
        for (const DateTimeFinding& f : FindDateTimeFaults(results.itemTable))
            n += f.fault == DateTimeFault::DateOrder || f.fault == DateTimeFault::TimeOrder;
        return n;
    };
    // 2000/2/30 is no day: the order of the two receipts is not judged.
    EXPECT_EQ(orderFaults({u"A", u"2000/3/1", u"10:00", u"x \\1", u"", u"B", u"2000/2/30", u"10:05",
                           u"y \\1"}),
              0);
    EXPECT_EQ(orderFaults({u"A", u"2000/3/1", u"10:00", u"x \\1", u"", u"B", u"2000/2/29", u"10:05",
                           u"y \\1"}),
              1);
    // Two-digit years are read as this century's, so they compare.
    EXPECT_EQ(orderFaults(
                  {u"A", u"03/3/1", u"10:00", u"x \\1", u"", u"B", u"03/2/28", u"10:05", u"y \\1"}),
              1);
    EXPECT_EQ(orderFaults({u"A", u"2000/3/1", u"10:59", u"x \\1", u"", u"B", u"2000/3/1", u"10:07",
                           u"y \\1"}),
              1);
}

} // namespace
