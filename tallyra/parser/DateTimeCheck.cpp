/*
 * Checks an ItemTable's rows in order for missing dates and times and for dates or times that go
 * backwards, and renders the findings as a text report. FindDateTimeFaults compares each row with
 * the last row it checked and skips rows whose time matches that row's as the same receipt.
 * CheckDatesAndTimes formats each finding into one CRLF-ended line.
 */
#include "tallyra/parser/DateTimeCheck.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace tallyra {
namespace {

// The unsigned decimal number of `digits` (at least `least`, at most `most`
// digits), or -1.
int digitsValue(QStringView digits, int least, int most)
{
    // Only ASCII digits count. With 1 to 2 digits allowed, "07" gives 7, while "123" and "7a" give
    // -1.
    if (digits.size() < least || digits.size() > most)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The row texts are the parser's "year/month/day" and "hour:minute"; read
// as "yyyy/M/d" and "H:m" would be, without a format parser per receipt.
std::optional<QDate> calendarDate(const QString& text)
{
    const qsizetype first = text.indexOf(u'/');
    const qsizetype second = text.indexOf(u'/', first + 1);
    if (first < 0 || second < 0)
        return std::nullopt;
    const QStringView t(text);
    const int year = digitsValue(t.left(first), 4, 4);
    const int month = digitsValue(t.mid(first + 1, second - first - 1), 1, 2);
    // The day is everything after the second slash, so any further text there makes it fail.
    const int day = digitsValue(t.mid(second + 1), 1, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const QDate d(year, month, day);
    // QDate rejects a month 13 or a day past the month's end, so such texts count as unparsed.
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> clockTime(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringView t(text);
    const int hour = digitsValue(t.left(colon), 1, 2);
    const int minute = digitsValue(t.mid(colon + 1), 1, 2);
    if (hour < 0 || minute < 0)
        return std::nullopt;
    const QTime time(hour, minute);
    // QTime rejects hours from 24 up and minutes from 60 up.
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace

std::vector<DateTimeFinding> FindDateTimeFaults(const ItemTable& table)
{
    std::vector<DateTimeFinding> found;
    bool checkedBefore = false;
    QString previousDate, previousTime;
    for (int i = 0; i < table.rowCount(); ++i) {
        const QString& date = table.date(i);
        const QString& time = table.time(i);
        // Skipped rows leave previousDate and previousTime as they were.
        if (checkedBefore && time == previousTime)
            continue; // the same receipt, normally
        const auto shown = [&](const QString& previous) {
            // Before any row has been checked, the previous value is shown as "0".
            return checkedBefore ? previous : QStringLiteral("0");
        };
        if (date.isEmpty())
            found.push_back({i, DateTimeFault::NoDate, shown(previousDate)});
        if (time.isEmpty())
            found.push_back({i, DateTimeFault::NoTime, shown(previousTime)});
        if (!date.isEmpty() && checkedBefore) {
            const auto d = calendarDate(date), p = calendarDate(previousDate);
            // Order is compared only when both dates parse, so an unparsed date raises no order
            // fault.
            if (d && p && *d < *p)
                found.push_back({i, DateTimeFault::DateOrder, previousDate});
        }
        // Times are compared only under the same date text, because times on different days do not
        // order.
        if (!date.isEmpty() && !time.isEmpty() && checkedBefore && date == previousDate) {
            const auto t = clockTime(time), p = clockTime(previousTime);
            if (t && p && *t < *p)
                found.push_back({i, DateTimeFault::TimeOrder, previousTime});
        }
        previousDate = date;
        previousTime = time;
        checkedBefore = true;
    }
    return found;
}

QString CheckDatesAndTimes(const ItemTable& table)
{
    QString report;
    // A row missing both its date and its time gives two lines, one per finding.
    for (const DateTimeFinding& f : FindDateTimeFaults(table)) {
        const QString description = table.store(f.row) + u' ' + table.date(f.row) + u' ' +
                                    table.time(f.row) + QStringLiteral("\r\n");
        switch (f.fault) {
        case DateTimeFault::NoDate:
            report += QStringLiteral("日付エラー (") + f.previous + QStringLiteral(") ");
            break;
        case DateTimeFault::NoTime:
            report += QStringLiteral("時間エラー (") + f.previous + QStringLiteral(") ");
            break;
        case DateTimeFault::DateOrder:
        case DateTimeFault::TimeOrder: report += QStringLiteral("順序エラー "); break;
        }
        report += description;
    }
    return report;
}

} // namespace tallyra
