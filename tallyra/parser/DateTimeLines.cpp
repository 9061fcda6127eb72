#include "tallyra/parser/DateTimeLines.h"

#include "common/text/TextRules.h"

namespace tallyra {
namespace {

// Both readers look at the line as if full-width digits, "／" and "．" were
// half-width. The mapping is one for one, so it is applied per character on
// the fly instead of to a copy of every line.
QChar normalized(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    if (u == u'／')
        return QChar(u'/');
    if (u == u'．')
        return QChar(u'.');
    return c;
}

// Character at 1-based position p; positions outside the line read as no character.
QChar charAt(QStringView s, qsizetype p)
{
    return (p < 1 || p > s.size()) ? QChar() : normalized(s[p - 1]);
}

bool isDigitAt(QStringView s, qsizetype p)
{
    const QChar c = charAt(s, p);
    return c >= u'0' && c <= u'9';
}

// 1-based position of the first `c` at or after position `from`, 0 when none.
qsizetype findFrom(QStringView s, QChar c, qsizetype from)
{
    for (qsizetype i = from - 1; i < s.size(); ++i)
        if (normalized(s[i]) == c)
            return i + 1;
    return 0;
}

bool containsNormalized(QStringView s, QStringView pattern)
{
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i + n <= s.size(); ++i) {
        qsizetype k = 0;
        while (k < n && normalized(s[i + k]) == pattern[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// Numeric value of the `len` characters from 1-based position p (fewer when
// the line ends first).
double valueAt(QStringView s, qsizetype p, qsizetype len)
{
    QChar buf[2];
    qsizetype n = 0;
    for (qsizetype k = 0; k < len && n < 2; ++k) {
        if (p + k >= 1 && p + k <= s.size())
            buf[n++] = charAt(s, p + k);
    }
    return text::readNumber(QStringView(buf, n));
}

void checkDateShape(ParseState& st, QStringView s, qsizetype pos, qsizetype pos2)
{
    if (pos2 - pos <= 3 && isDigitAt(s, pos - 1) && isDigitAt(s, pos2 - 1) &&
        isDigitAt(s, pos2 + 1))
        st.lineKind = LineKind::Date;
}

void readDateValues(ParseState& st, QStringView s, qsizetype pos, qsizetype pos2)
{
    st.savedYear = st.year;
    st.savedMonth = st.month;
    st.savedDay = st.day;

    const double yy = pos > 2 ? valueAt(s, pos - 2, 2) : valueAt(s, pos - 1, 1);
    const double month = valueAt(s, pos + 1, 2);
    const double day = valueAt(s, pos2 + 1, 2);
    // Two-digit years are this century; 99 is the one year users typed before it.
    st.year = yy == 99 ? 1999 : yy + 2000;
    st.month = month;
    st.day = day;

    if (month < 1 || month > 12 || day < 1 || day > 31) {
        st.year = st.savedYear;
        st.month = st.savedMonth;
        st.day = st.savedDay;
        st.lineKind = LineKind::None;
    }
}

} // namespace

void ReadDateLine(ParseState& st, QStringView line)
{
    ReadDateLine(st, line, LineMarks::of(line));
}

void ReadDateLine(ParseState& st, QStringView line, const LineMarks& marks)
{
    // Positions here count from 1, as the notations' rules do.
    const qsizetype point = marks.point + 1, slash = marks.slash + 1, nen = marks.nen + 1,
                    nakaguro = marks.nakaguro + 1;

    // "2003.1.5" only ever counts as a date line; it never sets the date.
    if (point) {
        if (const qsizetype pos2 = findFrom(line, u'.', point + 1))
            checkDateShape(st, line, point, pos2);
    }

    const struct {
        qsizetype first;
        char16_t second;
    } notations[] = {{slash, u'/'}, {nen, u'月'}, {nakaguro, u'・'}};
    for (const auto& n : notations) {
        if (!n.first)
            continue;
        const qsizetype pos2 = findFrom(line, QChar(n.second), n.first + 1);
        if (!pos2)
            continue;
        // The values are taken even when the shape is wrong: item lines such
        // as "1 /12/25 \100" have always moved the date, and files rely on it.
        checkDateShape(st, line, n.first, pos2);
        readDateValues(st, line, n.first, pos2);
        return;
    }
}

void ReadTimeLine(ParseState& st, QStringView line)
{
    ReadTimeLine(st, line, LineMarks::of(line));
}

void ReadTimeLine(ParseState& st, QStringView line, const LineMarks& marks)
{
    const qsizetype colon = marks.colon + 1, wideColon = marks.wideColon + 1, ji = marks.ji + 1;
    qsizetype pos = colon ? colon : wideColon;
    if (!pos) {
        if (!ji || !findFrom(line, u'分', ji))
            return;
        pos = ji;
    }

    if (isDigitAt(line, pos - 1) && isDigitAt(line, pos + 1))
        st.lineKind = LineKind::Time;

    // Read whatever the shape test said; a non-digit counts 0 ("PM9:30" is 9).
    double hour = pos > 2 ? 10 * valueAt(line, pos - 2, 1) + valueAt(line, pos - 1, 1)
                          : valueAt(line, pos - 1, 1);
    static constexpr const char16_t* afternoon[] = {u"P.M", u"p.m", u"Ｐ.Ｍ", u"ｐ.ｍ", u"午後"};
    for (const char16_t* mark : afternoon) {
        if (containsNormalized(line, QStringView(mark))) {
            hour += 12;
            break;
        }
    }
    st.hour = hour;
    st.minute = valueAt(line, pos + 1, 2);
}

} // namespace tallyra
