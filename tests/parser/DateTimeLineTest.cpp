#include "tallyra/parser/DateTimeLines.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tallyra;

namespace {

struct DateCase {
    const char16_t* line;
    LineKind kind;
    std::optional<double> year, month, day; // nullopt: the date stays as it was (unset)
};

class DateLineTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateLineTest, ReadsDateAndKind)
{
    const DateCase& c = GetParam();
    ParseState st;
    ReadDateLine(st, QStringView(c.line));
    EXPECT_EQ(st.lineKind, c.kind);
    EXPECT_EQ(st.year, c.year);
    EXPECT_EQ(st.month, c.month);
    EXPECT_EQ(st.day, c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, DateLineTest,
    ::testing::Values(
        DateCase{u"2000/1/1\r\n", LineKind::Date, 2000, 1, 1},
        DateCase{u"0/3/12\r\n", LineKind::Date, 2000, 3, 12},
        DateCase{u"００／２／２１\r\n", LineKind::Date, 2000, 2, 21},
        DateCase{u"2003年1月5日", LineKind::Date, 2003, 1, 5},
        DateCase{u"03年12月25日(木)", LineKind::Date, 2003, 12, 25},
        DateCase{u"2003・1・5", LineKind::Date, 2003, 1, 5},
        DateCase{u"1999/12/31", LineKind::Date, 1999, 12, 31},
        // Only 99 means the last century.
        DateCase{u"1998/12/31", LineKind::Date, 2098, 12, 31},
        // Points only ever mark a date line; the date itself is not taken.
        DateCase{u"2003.1.5", LineKind::Date, std::nullopt, std::nullopt, std::nullopt},
        DateCase{u"2003．1．5", LineKind::Date, std::nullopt, std::nullopt, std::nullopt},
        // Out of range: restored and the kind emptied.
        DateCase{u"2003/13/5", LineKind::None, std::nullopt, std::nullopt, std::nullopt},
        DateCase{u"2003/12/32", LineKind::None, std::nullopt, std::nullopt, std::nullopt},
        DateCase{u"2003/0/5", LineKind::None, std::nullopt, std::nullopt, std::nullopt},
        // The value step runs although the shape is wrong.
        DateCase{u"1 /12/25 \\100", LineKind::None, 2001, 12, 25},
        // Separators too far apart: no date line, but the values still count.
        DateCase{u"2003/1234/5", LineKind::None, 2003, 12, 5},
        DateCase{u"2003/12 /5", LineKind::None, 2003, 12, 5},
        // A separator first on the line: no character before it, year 2000.
        DateCase{u"/5/6", LineKind::None, 2000, 5, 6},
        // "/" wins over 年月 when both occur.
        DateCase{u"2004年1月2日 2005/3/4", LineKind::Date, 2005, 3, 4},
        // A single separator is no notation.
        DateCase{u"りんご /果物 \\100", LineKind::None, std::nullopt, std::nullopt, std::nullopt},
        DateCase{u"", LineKind::None, std::nullopt, std::nullopt, std::nullopt}));

TEST(DateLine, RejectedDateRestoresThePreviousOne)
{
    ParseState st;
    ReadDateLine(st, u"2004/3/5");
    ReadDateLine(st, u"2004/3/45");
    EXPECT_EQ(st.lineKind, LineKind::None);
    EXPECT_EQ(st.year, 2004);
    EXPECT_EQ(st.month, 3);
    EXPECT_EQ(st.day, 5);
}

TEST(DateLine, PointNotationKeepsKindWhenLaterNotationHasWrongShape)
{
    // "1.2.3" marks the line; the "/" notation then reads values without
    // passing its own shape test, which leaves the kind alone.
    ParseState st;
    ReadDateLine(st, u"1.2.3 x/10/ 7");
    EXPECT_EQ(st.lineKind, LineKind::Date);
    EXPECT_EQ(st.month, 10);
    EXPECT_EQ(st.day, 7);
}

struct TimeCase {
    const char16_t* line;
    LineKind kind;
    std::optional<double> hour, minute; // nullopt: unchanged (unset)
};

class TimeLineTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeLineTest, ReadsTimeAndKind)
{
    const TimeCase& c = GetParam();
    ParseState st;
    ReadTimeLine(st, QStringView(c.line));
    EXPECT_EQ(st.lineKind, c.kind);
    EXPECT_EQ(st.hour, c.hour);
    EXPECT_EQ(st.minute, c.minute);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, TimeLineTest,
    ::testing::Values(
        TimeCase{u"10:10\r\n", LineKind::Time, 10, 10}, TimeCase{u"9:05", LineKind::Time, 9, 5},
        TimeCase{u"午後3時20分", LineKind::Time, 15, 20},
        TimeCase{u"P.M.12:30", LineKind::Time, 24, 30},
        TimeCase{u"P.M.9:30", LineKind::Time, 9 + 12, 30},
        TimeCase{u"PM9:30", LineKind::Time, 9, 30}, TimeCase{u"A.M.09:30", LineKind::Time, 9, 30},
        TimeCase{u"p.m 7:15", LineKind::Time, 19, 15},
        TimeCase{u"Ｐ．Ｍ．８：４５", LineKind::Time, 20, 45},
        TimeCase{u"P.m.8:45", LineKind::Time, 8, 45},
        TimeCase{u"１５：５１", LineKind::Time, 15, 51}, TimeCase{u"25:70", LineKind::Time, 25, 70},
        TimeCase{u"メモ: abc", LineKind::None, 0, 0}, TimeCase{u":30", LineKind::None, 0, 30},
        TimeCase{u"時計", LineKind::None, std::nullopt, std::nullopt},
        TimeCase{u"分解 時計", LineKind::None, std::nullopt, std::nullopt},
        TimeCase{u"時計 分解", LineKind::None, 0, 0},
        TimeCase{u"きゅうり /食品 \\100 *2", LineKind::None, std::nullopt, std::nullopt}));

} // namespace
