/*
 * Reads the table's date and time texts back into numbers and writes a QDate in the same slash
 * form; dateParts and timeParts do the splitting, and calendarDate and timeHour narrow their
 * results.
 */
#include "tallyra/parser/ItemTexts.h"

namespace tallyra {
namespace {

// A whole number of up to six digits; anything else is no number.
std::optional<int> wholeNumber(QStringView s)
{
    // Six digits cap the value at 999999, so value * 10 stays within an int; an empty piece, such
    // as the year of "/3/5", is no number.
    if (s.isEmpty() || s.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<DateParts> dateParts(QStringView dateText)
{
    const qsizetype first = dateText.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : dateText.indexOf(u'/', first + 1);
    // Both slashes are needed, so "2004/3" gives nothing; all text after the second slash is the
    // day, so "2004/3/5/1" fails on the day's slash.
    if (second < 0)
        return std::nullopt;
    const auto y = wholeNumber(dateText.left(first));
    const auto m = wholeNumber(dateText.mid(first + 1, second - first - 1));
    const auto d = wholeNumber(dateText.mid(second + 1));
    if (!y || !m || !d)
        return std::nullopt;
    // The parts come back even when QDate rejects them: "2004/2/31" gives 2004, 2, 31 and an
    // invalid date.
    return DateParts{*y, *m, *d, QDate(*y, *m, *d)};
}

QString dateText(QDate day)
{
    return QString::number(day.year()) + u'/' + QString::number(day.month()) + u'/' +
           QString::number(day.day());
}

QDate calendarDate(QStringView dateText)
{
    const auto parts = dateParts(dateText);
    return parts ? parts->date : QDate();
}

std::optional<std::pair<int, int>> timeParts(QStringView timeText)
{
    const qsizetype colon = timeText.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const auto hour = wholeNumber(timeText.left(colon));
    const auto minute = wholeNumber(timeText.mid(colon + 1));
    if (!hour || !minute)
        return std::nullopt;
    return std::pair{*hour, *minute};
}

std::optional<int> timeHour(QStringView timeText)
{
    const auto parts = timeParts(timeText);
    return parts ? std::optional<int>(parts->first) : std::nullopt;
}

} // namespace tallyra
