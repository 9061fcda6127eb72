#include "DataRowFormat.h"

#include "NumberFormat.h"
#include "TextRules.h"

namespace tallyra {
namespace {

// A whole number of up to six digits; anything else is no number.
std::optional<int> wholeNumber(QStringView s)
{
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

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

std::optional<DateParts> dateParts(QStringView dateText)
{
    const qsizetype first = dateText.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : dateText.indexOf(u'/', first + 1);
    if (second < 0)
        return std::nullopt;
    const auto y = wholeNumber(dateText.left(first));
    const auto m = wholeNumber(dateText.mid(first + 1, second - first - 1));
    const auto d = wholeNumber(dateText.mid(second + 1));
    if (!y || !m || !d)
        return std::nullopt;
    return DateParts{*y, *m, *d, QDate(*y, *m, *d)};
}

std::optional<int> timeHour(QStringView timeText)
{
    const qsizetype colon = timeText.indexOf(u':');
    if (colon < 0 || !wholeNumber(timeText.mid(colon + 1)))
        return std::nullopt;
    return wholeNumber(timeText.left(colon));
}

QString formatListDate(QStringView dateText)
{
    const auto parts = dateParts(dateText);
    if (!parts)
        return dateText.toString();
    QString cell = QString::number(parts->year) + u'/' + twoDigits(parts->month) + u'/' +
                   twoDigits(parts->day);
    if (parts->date.isValid())
        cell += QStringLiteral(" (") + text::weekdayName(parts->date) + u')';
    return cell;
}

QString formatListTime(QStringView timeText)
{
    const qsizetype colon = timeText.indexOf(u':');
    const auto hour = colon < 0 ? std::nullopt : wholeNumber(timeText.left(colon));
    const auto minute = colon < 0 ? std::nullopt : wholeNumber(timeText.mid(colon + 1));
    if (!hour || !minute)
        return timeText.toString();
    return twoDigits(*hour) + u':' + twoDigits(*minute);
}

std::array<QString, DataListColumnCount> FormatDataRow(const ItemTable& table, int row)
{
    return {table.store(row),
            formatListDate(table.date(row)),
            formatListTime(table.time(row)),
            table.item(row),
            table.category(row),
            text::plainNumber(table.amount(row))};
}

QString sumPriceText(double sum)
{
    return QStringLiteral("リストの合計 ") +
           text::formatNumber(sum, QStringLiteral("###,###,###,###")) + u'円';
}

} // namespace tallyra
