#include "common/text/TextRules.h"

#include "common/text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace text {

namespace {

bool isTrimmedSpace(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

bool isIgnoredInNumber(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Exact powers of ten a double holds; with a mantissa below 2^53 one multiply
// or divide by them is correctly rounded.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits kept for the slow path; more than a double can tell apart.
constexpr int kMaxDigits = 40;
// Far past the range of a double, and keeps the exponent from overflowing on absurd input.
constexpr int kExponentLimit = 100000;

} // namespace

QStringView trimSpaces(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isTrimmedSpace(s[begin]))
        ++begin;
    while (end > begin && isTrimmedSpace(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

double readNumber(QStringView s)
{
    const qsizetype size = s.size();
    qsizetype i = 0;
    auto skipIgnored = [&] {
        while (i < size && isIgnoredInNumber(s[i]))
            ++i;
    };

    skipIgnored();
    bool negative = false;
    if (i < size && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }

    // The value is digits x 10^exponent. Leading zeros are not kept, so only
    // significant digits count against the buffer.
    char digits[kMaxDigits + 16]; // room for "e" and the exponent
    int count = 0;
    int exponent = 0;
    quint64 mantissa = 0; // exact while count <= 19
    bool seenPoint = false;
    for (;;) {
        skipIgnored();
        if (i >= size)
            break;
        const QChar c = s[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            ++i;
            continue;
        }
        if (!isAsciiDigit(c))
            break;
        ++i;
        const char digit = char(c.unicode());
        if (count == 0 && digit == '0') {
            if (seenPoint && exponent > -kExponentLimit)
                --exponent;
            continue;
        }
        if (count < kMaxDigits) {
            digits[count++] = digit;
            if (count <= 19)
                mantissa = mantissa * 10 + quint64(digit - '0');
            if (seenPoint)
                --exponent;
        } else if (!seenPoint && exponent < kExponentLimit) {
            ++exponent; // a digit too many to keep still scales the value
        }
        // Fraction digits past kMaxDigits cannot change the nearest double
        // in any way that matters here, so they are dropped.
    }

    if (count == 0)
        return 0.0;

    double value;
    if (count <= 15 && exponent >= -22 && exponent <= 22) {
        value = double(mantissa);
        value = exponent >= 0 ? value * kExactPowers[exponent] : value / kExactPowers[-exponent];
    } else {
        // std::from_chars, unlike strtod, does not read the decimal point from
        // the C locale that QCoreApplication sets from the environment.
        char* p = digits + count;
        *p++ = 'e';
        const auto res = std::to_chars(p, digits + sizeof digits, exponent);
        const auto parsed = std::from_chars(digits, res.ptr, value);
        if (parsed.ec == std::errc::result_out_of_range)
            value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

namespace {

QString decimalText(double value, bool exponentFrom15Digits)
{
    if (!std::isfinite(value))
        return QString::number(value);

    // Whole amounts, dates and times are nearly every number printed; their
    // digits are exact, so they skip the decimal rounding.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));

    const detail::DecimalDigits d = detail::decimalDigits(value);
    if (d.count == 0)
        return QStringLiteral("0"); // also for -0.0

    QString out;
    out.reserve(40);
    if (d.negative)
        out += u'-';

    if (exponentFrom15Digits && d.exponent >= 15) {
        // Past 15 digits the places would be made up, so the exponent shows instead.
        out += QLatin1Char(d.digits[0]);
        if (d.count > 1) {
            out += u'.';
            out += QLatin1String(d.digits + 1, d.count - 1);
        }
        out += QStringLiteral("E+");
        out += QString::number(d.exponent).rightJustified(2, u'0');
        return out;
    }

    if (d.exponent < 0) {
        out += QStringLiteral("0.");
        out += QString(-d.exponent - 1, u'0');
        out += QLatin1String(d.digits, d.count);
        return out;
    }

    const int intDigits = d.exponent + 1;
    if (d.count <= intDigits) {
        out += QLatin1String(d.digits, d.count);
        out += QString(intDigits - d.count, u'0');
    } else {
        out += QLatin1String(d.digits, intDigits);
        out += u'.';
        out += QLatin1String(d.digits + intDigits, d.count - intDigits);
    }
    return out;
}

} // namespace

QString plainNumber(double value)
{
    return decimalText(value, true);
}

double roundHalfEven(double v)
{
    // The default rounding mode rounds halves to even; nearbyint uses it
    // without raising inexact.
    return std::nearbyint(v);
}

QString plainDigits(double value)
{
    return decimalText(value, false);
}

QString printNumber(double value, bool moreFollows)
{
    const QString plain = plainNumber(value);
    QString out;
    out.reserve(plain.size() + 2);
    if (!plain.startsWith(u'-'))
        out += u' ';
    out += plain;
    if (moreFollows)
        out += u' ';
    return out;
}

QString weekdayName(QDate date)
{
    static const char16_t names[] = u"月火水木金土日"; // dayOfWeek(): 1 is Monday
    if (!date.isValid())
        return {};
    return QString(QChar(names[date.dayOfWeek() - 1]));
}

QString shownText(const QString& s)
{
    if (s.size() <= MaxShownCharacters)
        return s;
    qsizetype cut = MaxShownCharacters - 1;
    // Never half of a character outside the basic plane.
    if (s.at(cut - 1).isHighSurrogate())
        --cut;
    return s.left(cut) + u'…';
}

} // namespace text
