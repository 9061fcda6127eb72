/*
 * Turns the text typed into the date box into a year, month and day. Full-width digits, slash and
 * full stop are first made half-width. The first separator pair found then fixes where the year,
 * month and day stand, and the numbers around it are read. The year comes from the digits before
 * the first separator, and the month and day from at most two characters after each separator.
 */
#include "addins/core/DateEntry.h"

#include "common/text/TextRules.h"

namespace addins {
namespace {

// Maps each full-width digit to the half-width digit at the same offset from zero, so '５' becomes
// '5'; every other character is left as it is.
QString halfWidth(QStringView s)
{
    QString out = s.toString();
    for (QChar& c : out) {
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
        else if (c == u'／')
            c = u'/';
        else if (c == u'．')
            c = u'.';
    }
    return out;
}

bool allDigits(QStringView s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // A span of no characters is not a number, so empty gives false.
    return !s.isEmpty();
}

} // namespace

QString DateEntry::text() const
{
    return QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(day);
}

std::optional<DateEntry> ParseDateEntry(QStringView entered)
{
    const QString s = halfWidth(entered);
    // The pairs are tried in this order and the first whose second mark follows its first wins, so
    // a date with a '/' pair is never read by '年' and '月'.
    static const QChar pairs[][2] = {{u'/', u'/'}, {u'年', u'月'}, {u'・', u'・'}};
    qsizetype pos = -1, pos2 = -1;
    for (const auto& pair : pairs) {
        const qsizetype first = s.indexOf(pair[0]);
        if (first < 0)
            continue;
        const qsizetype second = s.indexOf(pair[1], first + 1);
        if (second < 0)
            continue;
        pos = first;
        pos2 = second;
        break;
    }
    if (pos < 0)
        return std::nullopt;

    DateEntry d;
    if (pos >= 4 && allDigits(QStringView(s).sliced(pos - 4, 4))) {
        // "1998/5/12": the year as written, not 2098 from its last two digits.
        d.year = static_cast<int>(text::readNumber(QStringView(s).sliced(pos - 4, 4)));
    } else {
        // At most two characters before the separator, fewer when it stands at 0 or 1: for
        // "03年5月12日" pos is 2, "03" is read, and any value but 99 gets 2000 added.
        const qsizetype from = pos >= 2 ? pos - 2 : 0;
        const int v = static_cast<int>(text::readNumber(QStringView(s).sliced(from, pos - from)));
        d.year = v == 99 ? 1999 : 2000 + v;
    }
    d.month = static_cast<int>(text::readNumber(QStringView(s).sliced(pos + 1).left(2)));
    d.day = static_cast<int>(text::readNumber(QStringView(s).sliced(pos2 + 1).left(2)));
    // The day is checked only against 1 to 31, whatever the month, so "2003/2/31" is still a date.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31)
        return std::nullopt;
    return d;
}

} // namespace addins
