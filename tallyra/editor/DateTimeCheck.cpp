/*
 * Checks an item table's rows for receipts whose date or time text is empty and for receipts
 * entered out of calendar or clock order, building a report with one line per finding. Rows are
 * walked once, keeping the previous checked row's date and time. Dates and times are parsed only
 * for the order comparisons, so text that does not parse skips just that comparison.
 */
#include "DateTimeCheck.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace tallyra {
namespace {

std::optional<QDate> calendarDate(const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> clockTime(const QString& text)
{
    const QTime t = QTime::fromString(text, QStringLiteral("H:m"));
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

} // namespace

QString CheckDatesAndTimes(const ItemTable& table)
{
    QString report;
    // Stays false for the first row, where shown() prints "0" in place of a previous value and
    // both order checks are skipped.
    bool checkedBefore = false;
    QString previousDate, previousTime;
    for (int i = 0; i < table.rowCount(); ++i) {
        const QString& date = table.date(i);
        const QString& time = table.time(i);
        // Only the time text is compared, so a row repeating the previous time is skipped even
        // when its date differs.
        if (checkedBefore && time == previousTime)
            continue; // the same receipt, normally
        const QString description =
            table.store(i) + u' ' + date + u' ' + time + QStringLiteral("\r\n");
        const auto shown = [&](const QString& previous) {
            return checkedBefore ? previous : QStringLiteral("0");
        };
        if (date.isEmpty())
            report += QStringLiteral("日付エラー (") + shown(previousDate) + QStringLiteral(") ") +
                      description;
        if (time.isEmpty())
            report += QStringLiteral("時間エラー (") + shown(previousTime) + QStringLiteral(") ") +
                      description;
        if (!date.isEmpty() && checkedBefore) {
            const auto d = calendarDate(date), p = calendarDate(previousDate);
            if (d && p && *d < *p)
                report += QStringLiteral("順序エラー ") + description;
        }
        // Times are compared only under identical date text: 2000/3/15 9:05 after 2000/3/15 10:10
        // is reported, the reverse is not.
        if (!date.isEmpty() && !time.isEmpty() && checkedBefore && date == previousDate) {
            const auto t = clockTime(time), p = clockTime(previousTime);
            if (t && p && *t < *p)
                report += QStringLiteral("順序エラー ") + description;
        }
        // Updated even after an error, so an empty date becomes the next row's previous date and
        // that row's date comparison then fails to parse and is skipped.
        previousDate = date;
        previousTime = time;
        checkedBefore = true;
    }
    return report;
}

} // namespace tallyra
