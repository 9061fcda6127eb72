/*
 * Tests the page models behind the input tool without opening a window. The date, time and amount
 * pages keep their choices in public fields and lists, and text() is built from them, so the tests
 * set fields or call pick() and read text() back. Free functions gather store and item names from
 * parsed receipts and complete typed text against them. Return-count parsing and the docking
 * strip's placement rules are pure functions, checked with plain numbers.
 */
#include "tallyra/editor/InputToolPages.h"
#include "tallyra/parser/ParseText.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

TEST(InputToolPages, DatePageStartsOnTodayAndKnowsYesterday)
{
    DatePage page(QDate(2005, 3, 7));
    EXPECT_EQ(page.text(), QStringLiteral("2005/3/07"));
    // The year list runs newest first, from two years after the year opened on down to one year
    // before it.
    EXPECT_EQ(page.years, (QStringList{QStringLiteral("2007"), QStringLiteral("2006"),
                                       QStringLiteral("2005"), QStringLiteral("2004")}));
    // Months are listed from December down to January, each padded with a leading space.
    EXPECT_EQ(page.months.first(), QStringLiteral(" 12"));
    EXPECT_EQ(page.months.last(), QStringLiteral(" 01"));
    page.pick(QDate(2005, 12, 31));
    EXPECT_EQ(page.text(), QStringLiteral("2005/12/31"));

    DatePage newYear(QDate(2006, 1, 1));
    // Picking the day before the first of January must roll the month and the year back, not only
    // the day.
    newYear.pick(QDate(2006, 1, 1).addDays(-1));
    EXPECT_EQ(newYear.text(), QStringLiteral("2005/12/31"));
}

TEST(InputToolPages, TimePageSwitchesBetweenTwentyFourHoursAndAmPm)
{
    TimePage page;
    EXPECT_EQ(page.text(), QStringLiteral("0:00"));
    // The 24-hour list also runs downwards: row 0 is hour 23, row 14 is hour 23 - 14 = 9, and the
    // last row is hour 0, padded to three characters.
    EXPECT_EQ(page.hours.first(), QStringLiteral(" 23"));
    EXPECT_EQ(page.hours[14], QStringLiteral(" 09"));
    EXPECT_EQ(page.hours.last(), QStringLiteral("  0"));

    page.pick(15, 0, 5);
    EXPECT_EQ(page.text(), QStringLiteral("15:05"));
    page.setMode(TimePage::Mode::Pm);
    // In P.M. mode hour 15 shows as 3, and the hour list then begins with a blank entry instead of
    // 23.
    EXPECT_EQ(page.text(), QStringLiteral("P.M.3:05"));
    EXPECT_EQ(page.hours.first(), QStringLiteral(" "));
    page.setMode(TimePage::Mode::Hours24);
    EXPECT_EQ(page.text(), QStringLiteral("15:05"));

    // An afternoon hour turns into the blank top of the A.M. list: hour 0.
    page.setMode(TimePage::Mode::Am);
    EXPECT_EQ(page.text(), QStringLiteral("A.M.0:05"));
    // Between A.M. and P.M. a blank becomes hour 0.
    page.setMode(TimePage::Mode::Pm);
    EXPECT_EQ(page.text(), QStringLiteral("P.M.0:05"));

    TimePage morning;
    morning.pick(9, 3, 0);
    morning.setMode(TimePage::Mode::Am);
    EXPECT_EQ(morning.text(), QStringLiteral("A.M.9:30"));
    morning.setMode(TimePage::Mode::Hours24);
    EXPECT_EQ(morning.text(), QStringLiteral("9:30"));
}

TEST(InputToolPages, AmountDigitsWithTheirCommas)
{
    // The seven digits of each case run from the highest place to the ones. Leading zeros are
    // dropped, a comma goes every three digits from the right, and all zeros leave only the yen
    // sign.
    const struct {
        int digits[7];
        const char* text;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, "\\1,234,567"}, {{0, 0, 1, 2, 3, 4, 5}, "\\12,345"},
        {{0, 0, 0, 0, 5, 0, 0}, "\\500"},       {{0, 0, 0, 1, 0, 0, 0}, "\\1,000"},
        {{0, 0, 0, 0, 0, 0, 0}, "\\"},
    };
    for (const auto& c : cases) {
        AmountPage page;
        std::copy(std::begin(c.digits), std::end(c.digits), page.digits);
        EXPECT_EQ(page.text(), QString::fromLatin1(c.text));
    }
}

TEST(InputToolPages, NamesFromTheTextAndTyping)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(
        receiptLines({u"魚屋", u"2000/1/1", u"10:00", u"りんごジュース \\150", u"", u"八百屋",
                      u"2000/1/2", u"10:00", u"りんご \\100", u"みかん \\50"}),
        Settings{}, st, results);
    // storeNames returns the store names of the parsed receipts in sorted order, so the second
    // receipt's store comes first.
    const QStringList stores = storeNames(results.itemTable);
    EXPECT_EQ(stores, (QStringList{QStringLiteral("八百屋"), QStringLiteral("魚屋")}));
    const QStringList items = itemNames(results.itemTable);
    EXPECT_EQ(items, (QStringList{QStringLiteral("みかん"), QStringLiteral("りんご"),
                                  QStringLiteral("りんごジュース")}));

    // storeMatch returns the last entry that starts with the typed text: both "ab" and "abc" start
    // with "a", so the result is index 1.
    EXPECT_EQ(
        storeMatch(QStringList{QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("b")},
                   QStringLiteral("a")),
        1);
    // itemCompletion fills in the last item that starts with the text and returns its index. Two
    // items here start with that character, so the one at index 2 is chosen; no match gives -1.
    const auto [text, selected] = itemCompletion(items, QStringLiteral("り"));
    EXPECT_EQ(text, QStringLiteral("りんごジュース"));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(itemCompletion(items, QStringLiteral("x")).second, -1);
}

TEST(InputToolPages, ReturnCountUpToTen)
{
    // A decimal count is truncated (2.7 gives 2), counts up to 10 are accepted, anything above 10
    // gives no value, and an empty text reads as 0.
    EXPECT_EQ(returnCount(QStringLiteral("3")), 3);
    EXPECT_EQ(returnCount(QStringLiteral("2.7")), 2);
    EXPECT_EQ(returnCount(QStringLiteral("10")), 10);
    EXPECT_EQ(returnCount(QStringLiteral("11")), std::nullopt);
    EXPECT_EQ(returnCount(QString()), 0);
}

TEST(InputToolPages, StripDocksNearTheToolbarAndStaysPartlyInside)
{
    // The strip docks only at positions from 150 to 600, both ends included.
    EXPECT_TRUE(StripRules::docksAt(150));
    EXPECT_TRUE(StripRules::docksAt(600));
    EXPECT_FALSE(StripRules::docksAt(601));
    EXPECT_FALSE(StripRules::docksAt(149));

    const QSize client(9000, 6000);
    // The strip is 5790 wide, and at least 300 units of it stay inside the client area. Dragged
    // far left, x becomes 300 - 5790 and the top clamps to 0. Dragged far right and down, it stops
    // 300 short of each edge. A position inside the area passes unchanged.
    EXPECT_EQ(StripRules::dragged({-9000, -50}, 5790, client), QPoint(300 - 5790, 0));
    EXPECT_EQ(StripRules::dragged({9000, 9000}, 5790, client), QPoint(9000 - 300, 6000 - 300));
    EXPECT_EQ(StripRules::dragged({1000, 2000}, 5790, client), QPoint(1000, 2000));
}

} // namespace
