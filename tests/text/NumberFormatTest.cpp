/*
 * Checks text::formatNumber against patterns built from '#', '0', ',', '.' and '%' with trailing
 * literal text, and checks text::formatText's right alignment into '@' placeholders. Each
 * FormatCase row goes through the one parameterized test below, grouped into named instantiations
 * for grouping, decimals, rounding and percent. For example, 999.5 with "###,###,###,###" rounds
 * to 1000 and prints "1,000", while a zero with only '#' places prints nothing but its literal
 * suffix.
 */
#include "common/text/NumberFormat.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row: the number, the pattern and the exact expected text, the last two as UTF-8 so that
// patterns can carry 円.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// gtest finds this by argument-dependent lookup in the same namespace, so a failing row is
// reported by its value and pattern instead of its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " with \"" << c.pattern << '"';
}

class FormatNumberCases : public ::testing::TestWithParam<FormatCase> {};

// Pattern and expectation are both decoded from UTF-8 first, so a multibyte suffix compares as
// characters.
TEST_P(FormatNumberCases, MatchesThePattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(text::formatNumber(c.value, QString::fromUtf8(c.pattern)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Grouping, FormatNumberCases,
    ::testing::Values(
        FormatCase{0, "###,###,###,###", ""}, FormatCase{1234567, "###,###,###,###", "1,234,567"},
        FormatCase{999.5, "###,###,###,###", "1,000"}, FormatCase{123, "###,###,###,###", "123"},
        FormatCase{1e15, "###,###,###,###", "1,000,000,000,000,000"},
        FormatCase{1234567, "###,###", "1,234,567"}, // more digits than places
        FormatCase{-1234, "###,###", "-1,234"}, FormatCase{1500, "###,###,###円", "1,500円"},
        FormatCase{0, "###,###,###円", "円"}, FormatCase{-1500, "###,###,###円", "-1,500円"}));

// A '0' place forces a digit where '#' may vanish: 1234 with "##0.##" keeps the point but no
// decimals and gives "1,234.", and 0.25 with "###.#" gives ".3" with no leading zero.
INSTANTIATE_TEST_SUITE_P(
    Decimals, FormatNumberCases,
    ::testing::Values(FormatCase{1234, "###,###,###,##0.##", "1,234."},
                      FormatCase{1234.5, "###,###,###,##0.##", "1,234.5"},
                      FormatCase{0, "###,###,###,##0.##", "0."}, FormatCase{5, "##0.0", "5.0"},
                      FormatCase{0, "##0.0", "0.0"}, FormatCase{12.345, "##0.0", "12.3"},
                      FormatCase{9.96, "##0.0", "10.0"}, FormatCase{2.5, "#0.##0", "2.50"},
                      FormatCase{0.1234, "#0.##0", "0.123"}, FormatCase{2.05, "#0.##0", "2.050"},
                      FormatCase{50, "###.#", "50."}, FormatCase{12.34, "###.#", "12.3"},
                      FormatCase{0.25, "###.#", ".3"}, FormatCase{0.999, "###.#", "1."}));

// Rounding works on the 15-digit decimal text, half away from zero, so values
// whose binary form lies just below the half still round up.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberCases,
    ::testing::Values(FormatCase{1.005, "0.00", "1.01"}, FormatCase{2.675, "0.00", "2.68"},
                      FormatCase{-1.005, "0.00", "-1.01"}, FormatCase{0.5, "###", "1"},
                      FormatCase{-2.5, "###", "-3"}, FormatCase{0.4, "###", ""},
                      FormatCase{-0.4, "###", ""}, // no sign without a digit
                      FormatCase{-0.04, "##0.0", "0.0"}, FormatCase{-0.05, "##0.0", "-0.1"},
                      FormatCase{-0.0, "0", "0"}));

// '%' scales by 100 before rounding: 0.145 becomes 14.5, which rounds half away from zero to
// "15%".
INSTANTIATE_TEST_SUITE_P(Percent, FormatNumberCases,
                         ::testing::Values(FormatCase{0.5, "0%", "50%"}, FormatCase{0, "0%", "0%"},
                                           FormatCase{0.145, "0%", "15%"},
                                           FormatCase{1.234, "0%", "123%"}));

// Values shorter than the '@' count are padded with spaces on the left, and longer ones stay
// whole. Width counts characters: "食品" into seven '@' gets five spaces.
TEST(FormatText, RightAlignsInThePlaceholders)
{
    struct Case {
        const char* value;
        const char* pattern;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"5", "@@", " 5"},
        {"12", "@@", "12"},
        {"123", "@@", "123"},
        {"", "@@", "  "},
        {"食品", "@@@@@@@", "     食品"},
        {"12月", "@@@@@@@", "    12月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(text::formatText(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected));
    }
}

} // namespace
