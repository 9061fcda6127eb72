#include "tallyra/editor/TextSearch.h"
#include "tallyra/parser/ParseText.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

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
