#include "common/drawing/GraphScale.h"

#include "common/text/TextRules.h"

#include <cmath>
#include <limits>
#include <span>

namespace drawing {
namespace {

// A scale is chosen for every v up to `limit`. The top is not always the
// limit (the last rows), and labels are written out because the 万 steps are
// not a plain division of the top.
struct ScaleRow {
    double limit;
    double scaleMax;
    int gridCount;
    const char16_t* labels[4];
};

constexpr ScaleRow AmountScales[] = {
    {600, 600, 3, {u"200", u"400", u"600"}},
    {1000, 1000, 4, {u"250", u"500", u"750", u"1000"}},
    {1500, 1500, 3, {u"500", u"1000", u"1500"}},
    {2000, 2000, 4, {u"500", u"1000", u"1500", u"2000"}},
    {3000, 3000, 3, {u"1000", u"2000", u"3000"}},
    {4000, 4000, 4, {u"1000", u"2000", u"3000", u"4000"}},
    {6000, 6000, 3, {u"2000", u"4000", u"6000"}},
    {8000, 8000, 4, {u"2000", u"4000", u"6000", u"8000"}},
    {10000, 10000, 4, {u"2500", u"5000", u"7500", u"10000"}},
    {12000, 12000, 4, {u"3000", u"6000", u"9000", u"12000"}},
    {15000, 15000, 3, {u"5000", u"10000", u"15000"}},
    {20000, 20000, 4, {u"5000", u"10000", u"15000", u"20000"}},
    {30000, 30000, 3, {u"1万", u"2万", u"3万"}},
    {40000, 40000, 4, {u"1万", u"2万", u"3万", u"4万"}},
    {60000, 60000, 3, {u"2万", u"4万", u"6万"}},
    {80000, 80000, 4, {u"2万", u"4万", u"6万", u"8万"}},
    {100000, 100000, 4, {u"2.5万", u"5万", u"7.5万", u"10万"}},
    {120000, 120000, 4, {u"3万", u"6万", u"9万", u"12万"}},
    {140000, 140000, 4, {u"3.5万", u"7万", u"10.5万", u"14万"}},
    {150000, 150000, 3, {u"5万", u"10万", u"15万"}},
    {200000, 200000, 4, {u"5万", u"10万", u"15万", u"20万"}},
    {240000, 240000, 4, {u"6万", u"12万", u"18万", u"24万"}},
    {300000, 300000, 3, {u"10万", u"20万", u"30万"}},
    {400000, 400000, 4, {u"10万", u"20万", u"30万", u"40万"}},
    {750000, 750000, 3, {u"25万", u"50万", u"75万"}},
    {900000, 900000, 3, {u"30万", u"60万", u"90万"}},
    {1000000, 1000000, 4, {u"25万", u"50万", u"75万", u"100万"}},
    {1200000, 1200000, 4, {u"30万", u"60万", u"90万", u"120万"}},
    {1500000, 1500000, 3, {u"50万", u"100万", u"150万"}},
    {2000000, 2000000, 4, {u"50万", u"100万", u"150万", u"200万"}},
};

constexpr ScaleRow CountScales[] = {
    {3, 3, 3, {u"1", u"2", u"3"}},
    {4, 4, 4, {u"1", u"2", u"3", u"4"}},
    {6, 6, 3, {u"2", u"4", u"6"}},
    {8, 8, 4, {u"2", u"4", u"6", u"8"}},
    {9, 9, 3, {u"3", u"6", u"9"}},
    {12, 12, 4, {u"3", u"6", u"9", u"12"}},
    {15, 15, 3, {u"5", u"10", u"15"}},
    {20, 20, 4, {u"5", u"10", u"15", u"20"}},
    {30, 30, 3, {u"10", u"20", u"30"}},
    {40, 40, 4, {u"10", u"20", u"30", u"40"}},
    {60, 60, 3, {u"20", u"40", u"60"}},
    {80, 80, 4, {u"20", u"40", u"60", u"80"}},
    {100, 100, 4, {u"25", u"50", u"75", u"100"}},
    {400, 400, 4, {u"100", u"200", u"300", u"400"}},
};

// Past the tables' last row, years of data still get a scale that holds the
// largest value: a run of the tables' own rows, scaled up by ten each time.
struct Continuation {
    std::span<const ScaleRow> rows; // rows repeated, each time times `step` more
    double firstFactor;
    double step;
    bool inMan; // labels in units of 万
};

// Amounts: the rows 3000 ... 20000 times 1000, 10000, ...
constexpr Continuation AmountContinuation{std::span(AmountScales).subspan(4, 8), 1000, 10, true};
// Counts: the rows 6 ... 100 times 100, 1000, ...
constexpr Continuation CountContinuation{std::span(CountScales).subspan(2, 11), 100, 10, false};

QString continuedLabel(double value, bool inMan)
{
    return inMan ? text::plainNumber(value / 10000) + u'万' : text::plainNumber(value);
}

void setRow(GraphScale& scale, const ScaleRow& row)
{
    scale.ScaleMax = row.scaleMax;
    scale.GridCount = row.gridCount;
    for (int i = 0; i < 4; ++i)
        scale.GridLabels[i] = row.labels[i] ? QString::fromUtf16(row.labels[i]) : QString();
}

void setContinuedRow(GraphScale& scale, const ScaleRow& row, double factor, bool inMan)
{
    scale.ScaleMax = row.scaleMax * factor;
    scale.GridCount = row.gridCount;
    for (int i = 0; i < 4; ++i) {
        scale.GridLabels[i] = i < row.gridCount
                                  ? continuedLabel(scale.ScaleMax * (i + 1) / row.gridCount, inMan)
                                  : QString();
    }
}

void choose(GraphScale& scale, double v, std::span<const ScaleRow> rows, const Continuation& more)
{
    if (std::isnan(v))
        return;
    for (const ScaleRow& row : rows) {
        if (v <= row.limit) {
            setRow(scale, row);
            return;
        }
    }
    // The factor stops growing once doubles can no longer tell v apart.
    for (double factor = more.firstFactor; factor < 1e300; factor *= more.step) {
        for (const ScaleRow& row : more.rows) {
            if (v <= row.limit * factor) {
                setContinuedRow(scale, row, factor, more.inMan);
                return;
            }
        }
    }
    setContinuedRow(scale, more.rows.back(), 1e300, more.inMan);
}

} // namespace

void ChooseAmountScale(GraphScale& scale, double v)
{
    choose(scale, v, AmountScales, AmountContinuation);
}

void ChooseCountScale(GraphScale& scale, double v)
{
    choose(scale, v, CountScales, CountContinuation);
}

} // namespace drawing
