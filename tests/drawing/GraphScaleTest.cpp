/*
 * Tests ChooseAmountScale and ChooseCountScale, which set a GraphScale's ScaleMax, GridCount and
 * GridLabels from a largest value. checkBands walks a table of rows in rising order and gives the
 * chooser the lowest and highest value of each band, comparing all three fields. PlainValues
 * checks single values, including zero, negatives and values far past the tables. The NaN test
 * checks that a NaN leaves a scale chosen earlier untouched. Expected labels are written as
 * comma-separated text and padded with empty strings up to four slots.
 */
#include "common/drawing/GraphScale.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

using namespace drawing;

namespace {

// One expected outcome of a choice: the top of the scale and its grid labels.
struct Scale {
    double max;
    QStringList labels; // GridCount of them, then empty ones up to 4
};

// Copies every GridLabels slot, empty ones included, so a single EXPECT_EQ compares all four slots
// at once.
QStringList labelsOf(const GraphScale& s)
{
    QStringList out;
    for (const QString& l : s.GridLabels)
        out << l;
    return out;
}

// Splitting on commas fixes the expected GridCount: u"200,400,600" gives three labels, so that row
// expects a count of 3.
Scale scale(double max, const char16_t* labels)
{
    QStringList l = QString::fromUtf16(labels).split(u',');
    return {max, l};
}

// Every row is chosen from just above the previous limit up to its own.
// The first row is checked from `below` on (exclusive), or from far below zero.
void checkBands(void (*choose)(GraphScale&, double), const std::vector<Scale>& rows,
                double below = -std::numeric_limits<double>::infinity())
{
    // One GraphScale is reused for every call, so each check also shows that a choice overwrites
    // what the previous one left, such as the fourth label when the count drops from four to
    // three.
    GraphScale s;
    double previous = below;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double top = rows[i].max;
        // The band's lowest value is the next double above the previous row's max: after 600 it is
        // just over 600 and must already give the 1000 row. With no lower limit, -1e9 is probed,
        // and it must still give the first row.
        const double from = std::isinf(previous) ? -1e9 : std::nextafter(previous, top);
        for (const double v : {from, top}) {
            choose(s, v);
            QStringList expected = rows[i].labels;
            // Short rows are padded because the scale's label slots beyond GridCount are expected
            // to be empty strings.
            while (expected.size() < 4)
                expected << QString();
            // Exact comparison: the chosen max must equal the table's whole number exactly, not
            // merely be close.
            EXPECT_EQ(s.ScaleMax, rows[i].max) << "v " << v;
            EXPECT_EQ(s.GridCount, rows[i].labels.size()) << "v " << v;
            EXPECT_EQ(labelsOf(s), expected) << "v " << v;
        }
        previous = top;
    }
}

TEST(GraphScale, AmountScaleBands)
{
    // Each row splits its max into three or four equal steps, for example 1000 into 250, 500, 750
    // and 1000.
    checkBands(ChooseAmountScale, {scale(600, u"200,400,600"),
                                   scale(1000, u"250,500,750,1000"),
                                   scale(1500, u"500,1000,1500"),
                                   scale(2000, u"500,1000,1500,2000"),
                                   scale(3000, u"1000,2000,3000"),
                                   scale(4000, u"1000,2000,3000,4000"),
                                   scale(6000, u"2000,4000,6000"),
                                   scale(8000, u"2000,4000,6000,8000"),
                                   scale(10000, u"2500,5000,7500,10000"),
                                   scale(12000, u"3000,6000,9000,12000"),
                                   scale(15000, u"5000,10000,15000"),
                                   scale(20000, u"5000,10000,15000,20000"),
                                   scale(30000, u"1万,2万,3万"),
                                   scale(40000, u"1万,2万,3万,4万"),
                                   scale(60000, u"2万,4万,6万"),
                                   scale(80000, u"2万,4万,6万,8万"),
                                   scale(100000, u"2.5万,5万,7.5万,10万"),
                                   scale(120000, u"3万,6万,9万,12万"),
                                   scale(140000, u"3.5万,7万,10.5万,14万"),
                                   scale(150000, u"5万,10万,15万"),
                                   scale(200000, u"5万,10万,15万,20万"),
                                   scale(240000, u"6万,12万,18万,24万"),
                                   scale(300000, u"10万,20万,30万"),
                                   scale(400000, u"10万,20万,30万,40万"),
                                   scale(750000, u"25万,50万,75万"),
                                   scale(900000, u"30万,60万,90万"),
                                   scale(1000000, u"25万,50万,75万,100万"),
                                   scale(1200000, u"30万,60万,90万,120万"),
                                   scale(1500000, u"50万,100万,150万"),
                                   scale(2000000, u"50万,100万,150万,200万")});
}

TEST(GraphScale, CountScaleBands)
{
    checkBands(ChooseCountScale,
               {scale(3, u"1,2,3"), scale(4, u"1,2,3,4"), scale(6, u"2,4,6"), scale(8, u"2,4,6,8"),
                scale(9, u"3,6,9"), scale(12, u"3,6,9,12"), scale(15, u"5,10,15"),
                scale(20, u"5,10,15,20"), scale(30, u"10,20,30"), scale(40, u"10,20,30,40"),
                scale(60, u"20,40,60"), scale(80, u"20,40,60,80"), scale(100, u"25,50,75,100"),
                scale(400, u"100,200,300,400")});
}

// Years of data: past the last row the scale keeps growing so the largest
// value always fits under the top.
TEST(GraphScale, AmountScaleContinuesPastTwoMillion)
{
    // below = 1500000 makes the first row's band start just above 1500000, so every value that
    // reaches the 2000000 row is covered here too.
    checkBands(
        ChooseAmountScale,
        {scale(2000000, u"50万,100万,150万,200万"), scale(3000000, u"100万,200万,300万"),
         scale(4000000, u"100万,200万,300万,400万"), scale(6000000, u"200万,400万,600万"),
         scale(8000000, u"200万,400万,600万,800万"), scale(10000000, u"250万,500万,750万,1000万"),
         scale(12000000, u"300万,600万,900万,1200万"), scale(15000000, u"500万,1000万,1500万"),
         scale(20000000, u"500万,1000万,1500万,2000万"), scale(30000000, u"1000万,2000万,3000万"),
         scale(40000000, u"1000万,2000万,3000万,4000万")},
        1500000);
}

TEST(GraphScale, CountScaleContinuesPastFourHundred)
{
    // Starting from 100 probes just above the 100 row of the previous test, so the band up to 400
    // is checked again.
    checkBands(ChooseCountScale,
               {scale(400, u"100,200,300,400"), scale(600, u"200,400,600"),
                scale(800, u"200,400,600,800"), scale(900, u"300,600,900"),
                scale(1200, u"300,600,900,1200"), scale(1500, u"500,1000,1500"),
                scale(2000, u"500,1000,1500,2000"), scale(3000, u"1000,2000,3000"),
                scale(4000, u"1000,2000,3000,4000"), scale(6000, u"2000,4000,6000"),
                scale(8000, u"2000,4000,6000,8000"), scale(10000, u"2500,5000,7500,10000"),
                scale(12000, u"3000,6000,9000,12000"), scale(15000, u"5000,10000,15000")},
               100);
}

TEST(GraphScale, PlainValues)
{
    struct Case {
        void (*choose)(GraphScale&, double);
        double v;
        double max;
    };
    // For example, 601 lies just past 600 and gives 1000, and 1.1e12, far beyond either table,
    // gives 1.2e12 from both choosers.
    const Case cases[] = {
        {ChooseAmountScale, 0, 600},         {ChooseAmountScale, -500, 600},
        {ChooseAmountScale, 601, 1000},      {ChooseAmountScale, 1000, 1000},
        {ChooseAmountScale, 120001, 140000}, {ChooseAmountScale, 140000, 140000},
        {ChooseAmountScale, 5e7, 6e7},       {ChooseCountScale, 0, 3},
        {ChooseCountScale, 101, 400},        {ChooseCountScale, 5000, 6000},
        {ChooseAmountScale, 1.1e12, 1.2e12}, {ChooseCountScale, 1.1e12, 1.2e12},
    };
    for (const Case& c : cases) {
        GraphScale s;
        c.choose(s, c.v);
        EXPECT_EQ(s.ScaleMax, c.max) << "v " << c.v;
    }
}

TEST(GraphScale, NaNLeavesTheScaleAlone)
{
    for (const auto choose : {ChooseAmountScale, ChooseCountScale}) {
        GraphScale s;
        choose(s, 7);
        // Copies the whole scale, so the checks below compare against the values from the call
        // with 7.
        const GraphScale before = s;
        choose(s, std::nan(""));
        EXPECT_EQ(s.ScaleMax, before.ScaleMax);
        EXPECT_EQ(s.GridCount, before.GridCount);
        EXPECT_EQ(labelsOf(s), labelsOf(before));
    }
}

} // namespace
