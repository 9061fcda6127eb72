/*
 * Checks the small text helpers used for reading and printing. trimSpaces returns a view rather
 * than a copy. readNumber reads a leading number while skipping blanks. plainNumber and
 * plainDigits format to fifteen significant digits, and plainDigits never uses an exponent.
 * roundHalfEven, printNumber, weekdayName and the cut made by shownText are also checked. Every
 * comparison is exact, so doubles must match to the last bit.
 */
#include "common/text/TextRules.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Only the ASCII space and U+3000 are stripped. A tab, CR or LF stops the trim, so " \t 牛乳" loses
// only its first space.
TEST(TextRules, TrimSpacesTakesOnlySpacesFromBothEnds)
{
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const std::vector<Case> cases = {
        {u"  牛乳 ", u"牛乳"},
        {u"\u3000牛 乳\u3000 ", u"牛 乳"},
        {u"\t牛乳\r\n", u"\t牛乳\r\n"},
        {u" \t 牛乳", u"\t 牛乳"},
        {u" \u3000 ", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QStringView in(c.in);
        SCOPED_TRACE(in.toString().toStdString());
        const QStringView out = text::trimSpaces(in);
        EXPECT_EQ(out, QStringView(c.out));
        // A view into the caller's text, not a copy.
        EXPECT_TRUE(out.isEmpty() || (out.data() >= in.data() && out.end() <= in.end()));
    }
}

// The parse is an optional sign, digits and one point, with blanks skipped anywhere, and it stops
// at the first other character. "1.2.3" stops at the second point and gives 1.2. "--5" stops at
// the second sign, and no digits gives 0.
TEST(TextRules, ReadNumberTakesTheLeadingNumber)
{
    struct Case {
        const char16_t* in;
        double value;
    };
    const std::vector<Case> cases = {
        {u"5日", 5},
        {u" 5", 5},
        {u"1.2.3", 1.2},
        {u"-3", -3},
        {u"abc", 0},
        {u".5", 0.5},
        {u"", 0},
        {u"+7円", 7},
        {u"- 1 2 . 5", -12.5}, // blanks are ignored anywhere
        {u"\t\r\n8\r\n", 8},
        {u"12 34/5", 1234},
        {u"--5", 0},
        {u"5-3", 5},
        {u"1e5", 1},  // no exponent
        {u"&H10", 0}, // no hexadecimal
        {u"１２", 0}, // full-width digits do not count
        {u"3１", 3},
        {u"\u30005", 0}, // nor does an ideographic space
        {u".", 0},
        {u"0.1", 0.1}, // exactly the double nearest 0.1
        {u"0.30000000000000004", 0.30000000000000004},
        {u"000123.4500", 123.45},
        {u"3.14159265358979323846264338", 3.141592653589793},
        {u"12345678901234567890", 12345678901234567890.0},
        {u"0.000000000000000000000000001", 1e-27},
    };
    // EXPECT_EQ on doubles requires correct rounding, so "0.1" must equal the literal 0.1 and a
    // 27-digit pi must equal the nearest double.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringView(c.in).toString().toStdString());
        EXPECT_EQ(text::readNumber(c.in), c.value);
    }
    // "-0" must give positive zero; comparing with 0 would not tell the two apart.
    EXPECT_FALSE(std::signbit(text::readNumber(u"-0")));
}

TEST(TextRules, PlainNumberPrintsFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {105, "105"},
        {98.5, "98.5"},
        {-50, "-50"},
        {0.5, "0.5"},
        {100, "100"},
        {1200000, "1200000"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.001, "0.001"},
        {1e-7, "0.0000001"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},
        {1.5e20, "1.5E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::plainNumber(c.value), QString::fromUtf8(c.text));
    }
    // The files' digits never take an exponent: a reader would see 1 in "1E+15".
    const Case digits[] = {{999999999999999.9, "1000000000000000"},
                           {1.5e20, "150000000000000000000"},
                           {-2e15, "-2000000000000000"},
                           {98.5, "98.5"},
                           {1e-7, "0.0000001"}};
    // plainDigits rounds the same way but writes every digit, so 999999999999999.9 becomes 1
    // followed by fifteen zeros.
    for (const Case& c : digits) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::plainDigits(c.value), QString::fromUtf8(c.text));
    }
}

TEST(TextRules, RoundHalfEvenTakesHalvesToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2},           {-3.5, -4}, {2.4, 2},
        {2.6, 3}, {0.5, 0}, {1e15 + 1, 1e15 + 1}, {-0.4, -0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(text::roundHalfEven(value), rounded) << value;
}

// A non-negative number gets a space where a minus would stand, and -0.0 counts as non-negative.
// The flag adds one trailing space.
TEST(TextRules, PrintNumberPutsASignPlaceAndATrailingSpace)
{
    EXPECT_EQ(text::printNumber(5, false), " 5");
    EXPECT_EQ(text::printNumber(5, true), " 5 ");
    EXPECT_EQ(text::printNumber(-5, false), "-5");
    EXPECT_EQ(text::printNumber(-2.5, true), "-2.5 ");
    EXPECT_EQ(text::printNumber(-0.0, false), " 0");
}

// The seven names joined from Sunday to Saturday must read exactly 日月火水木金土.
TEST(TextRules, WeekdayNamesRunFromSunday)
{
    QString week;
    for (int day = 7; day <= 13; ++day) // 2024-01-07 is a Sunday
        week += text::weekdayName(QDate(2024, 1, day));
    EXPECT_EQ(week, QString::fromUtf8("日月火水木金土"));
}

// A text of exactly MaxShownCharacters is left alone. One more character keeps MaxShownCharacters
// - 1 characters plus "…".
TEST(TextRules, ShownTextCutsOnlyVeryLongTextsAndNeverHalfACharacter)
{
    const QString shortName(text::MaxShownCharacters, u'店');
    EXPECT_EQ(text::shownText(shortName), shortName);
    const QString longName = QString(text::MaxShownCharacters + 1, u'店');
    const QString shown = text::shownText(longName);
    EXPECT_EQ(shown.size(), text::MaxShownCharacters);
    EXPECT_TRUE(shown.endsWith(u'…'));
    // A character outside the basic plane standing across the cut.
    const QString wide = QString(text::MaxShownCharacters - 2, u'a') +
                         QString::fromUcs4(U"\U0001F41F") + QString(10, u'b');
    // The emoji is a surrogate pair at UTF-16 positions Max-2 and Max-1. Keeping Max-1 units would
    // split the pair, so the whole pair is dropped and the result is one unit shorter than the
    // limit.
    EXPECT_EQ(text::shownText(wide), QString(text::MaxShownCharacters - 2, u'a') + u'…');
}

} // namespace
