#include "common/text/NumberFormat.h"

#include "common/text/DecimalDigits.h"
#include "common/text/TextRules.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace text {

namespace {

bool isDigitPlaceholder(QChar c)
{
    return c == u'#' || c == u'0';
}

struct PatternShape {
    qsizetype point = -1;    // index of the decimal point, -1 when there is none
    qsizetype firstInt = -1; // first and last integer placeholder
    qsizetype lastInt = -1;
    int intCount = 0;
    int minIntDigits = 0;                 // from the leftmost '0' among the integer placeholders
    QVarLengthArray<bool, 16> fracIsZero; // per fraction placeholder: '0' rather than '#'
    bool grouping = false;
    bool percent = false;

    bool isGroupingComma(qsizetype pos) const
    {
        return firstInt >= 0 && pos > firstInt && pos < lastInt;
    }
};

PatternShape shapeOf(QStringView pattern)
{
    PatternShape shape;
    for (qsizetype pos = 0; pos < pattern.size(); ++pos) {
        const QChar c = pattern[pos];
        if (c == u'.' && shape.point < 0) {
            shape.point = pos;
        } else if (isDigitPlaceholder(c)) {
            if (shape.point >= 0) {
                shape.fracIsZero.append(c == u'0');
            } else {
                if (shape.firstInt < 0)
                    shape.firstInt = pos;
                shape.lastInt = pos;
                ++shape.intCount;
            }
        } else if (c == u'%') {
            shape.percent = true;
        }
    }
    int k = 0;
    for (qsizetype pos = 0; pos < pattern.size() && (shape.point < 0 || pos < shape.point); ++pos) {
        const QChar c = pattern[pos];
        if (isDigitPlaceholder(c)) {
            if (c == u'0')
                shape.minIntDigits = std::max(shape.minIntDigits, shape.intCount - k);
            ++k;
        } else if (c == u',' && shape.isGroupingComma(pos)) {
            shape.grouping = true;
        }
    }
    return shape;
}

// A decimal value as digits d0 d1 ... with d0 at the place 10^exponent.
struct Decimal {
    QVarLengthArray<char, 20> digits; // no leading or trailing zeros; empty for zero
    int exponent = 0;

    // The digit at the place 10^place.
    char digitAt(int place) const
    {
        const int k = exponent - place;
        return k >= 0 && k < digits.size() ? digits[k] : '0';
    }
};

// Rounds half away from zero to `decimals` places, on the decimal digits
// rather than the binary value, so that 1.005 rounds up as it reads.
void roundTo(Decimal& d, int decimals)
{
    const int keep = d.exponent + decimals + 1; // digits left of the rounding place
    if (keep >= d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int k = keep - 1;
        while (k >= 0 && d.digits[k] == '9')
            d.digits[k--] = '0';
        if (k >= 0) {
            ++d.digits[k];
        } else {
            d.digits.insert(d.digits.cbegin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.isEmpty() && d.digits.back() == '0')
        d.digits.removeLast();
}

} // namespace

QString formatNumber(double value, QStringView pattern)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return plainNumber(value);

    const PatternShape shape = shapeOf(pattern);
    const int fracCount = int(shape.fracIsZero.size());

    const detail::DecimalDigits dd = detail::decimalDigits(value);
    Decimal d;
    d.digits.append(dd.digits, dd.count);
    d.exponent = dd.exponent + (shape.percent && dd.count > 0 ? 2 : 0);
    roundTo(d, fracCount);

    // The integer digits, all of them however few placeholders there are.
    QString intDigits;
    for (int place = std::max(d.exponent, shape.minIntDigits - 1); place >= 0; --place)
        intDigits += QLatin1Char(d.digitAt(place));
    if (d.digits.isEmpty() || d.exponent < 0)
        intDigits = QString(shape.minIntDigits, u'0');

    // '#' fraction placeholders drop the zeros that end the fraction; '0' ones
    // print their digit whatever it is ("#0.##0": 2.5 -> "2.50").
    QVarLengthArray<QChar, 16> frac(fracCount);
    QVarLengthArray<bool, 16> fracShown(fracCount);
    bool inTrailingZeros = true;
    for (int j = fracCount - 1; j >= 0; --j) {
        frac[j] = QLatin1Char(d.digitAt(-(j + 1)));
        if (frac[j] != u'0')
            inTrailingZeros = false;
        fracShown[j] = !inTrailingZeros || shape.fracIsZero[j];
    }

    const bool hasPlaceholders = shape.intCount > 0 || fracCount > 0;
    const bool negative = dd.negative && !d.digits.isEmpty() && hasPlaceholders;

    const qsizetype intLen = intDigits.size();
    QString out;
    out.reserve(pattern.size() + intLen + 8);
    if (negative)
        out += u'-';

    auto appendIntDigits = [&](qsizetype from, qsizetype to) {
        for (qsizetype j = std::max<qsizetype>(from, 0); j < to; ++j) {
            if (shape.grouping && j > 0 && (intLen - j) % 3 == 0)
                out += u',';
            out += intDigits[j];
        }
    };

    int intIndex = 0;
    int fracIndex = 0;
    for (qsizetype pos = 0; pos < pattern.size(); ++pos) {
        const QChar c = pattern[pos];
        if (pos == shape.point) {
            if (shape.intCount == 0)
                appendIntDigits(0, intLen);
            out += u'.';
        } else if (isDigitPlaceholder(c) && (shape.point < 0 || pos < shape.point)) {
            // Placeholders take digits from the right; the first one also takes
            // any digits the pattern has no room for.
            const qsizetype to = intLen - (shape.intCount - intIndex - 1);
            const qsizetype from = intIndex == 0 ? 0 : to - 1;
            appendIntDigits(from, to);
            ++intIndex;
        } else if (isDigitPlaceholder(c)) {
            if (fracShown[fracIndex])
                out += frac[fracIndex];
            ++fracIndex;
        } else if (!(c == u',' && shape.isGroupingComma(pos))) {
            out += c;
        }
    }
    return out;
}

QString formatText(QStringView value, QStringView pattern)
{
    const qsizetype placeholders = pattern.count(u'@');
    if (placeholders == 0)
        return value.toString(); // the text is never lost
    const qsizetype len = value.size();
    QString out;
    out.reserve(std::max(len, placeholders) + pattern.size());
    // Like digits: characters fill the placeholders from the right, missing
    // ones become spaces, and the first placeholder takes any that do not fit.
    qsizetype index = 0;
    for (const QChar c : pattern) {
        if (c != u'@') {
            out += c;
            continue;
        }
        const qsizetype to = len - (placeholders - index - 1);
        const qsizetype from = index == 0 ? 0 : to - 1;
        if (to <= 0)
            out += u' ';
        else
            out += value.sliced(from, to - from);
        ++index;
    }
    return out;
}

} // namespace text
