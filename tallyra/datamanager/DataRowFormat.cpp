/*
 * Turns item-table values into data-list cell text: padded dates with a weekday, padded times, the
 * six cells of a row and the list-total caption.
 */
#include "tallyra/datamanager/DataRowFormat.h"

#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"

namespace tallyra {
namespace {

// 5 gives "05"; 12 stays "12".
QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

QString formatListDate(QStringView dateText)
{
    const auto parts = dateParts(dateText);
    if (!parts)
        return dateText.toString();
    QString cell = QString::number(parts->year) + u'/' + twoDigits(parts->month) + u'/' +
                   twoDigits(parts->day);
    // The parts may not make a real calendar day; such a date keeps its numbers but gets no
    // weekday.
    if (parts->date.isValid())
        cell += QStringLiteral(" (") + text::weekdayName(parts->date) + u')';
    return cell;
}

QString formatListTime(QStringView timeText)
{
    const auto parts = timeParts(timeText);
    if (!parts)
        return timeText.toString();
    return twoDigits(parts->first) + u':' + twoDigits(parts->second);
}

std::array<QString, DataListColumnCount> FormatDataRow(const ItemTable& table, int row)
{
    // In DataListColumn order.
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
