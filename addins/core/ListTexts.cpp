/*
 * Formats receipt rows and the list total as text for the add-ins' lists and status panel.
 */
#include "addins/core/ListTexts.h"

#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"

namespace addins {

QString ListDateText(const ReceiptRow& row)
{
    // Indexed by weekday - 1, so weekday runs from 1 for Sunday to 7 for Saturday.
    static const char16_t* const marks[7] = {u" (日)", u" (月)", u" (火)", u" (水)",
                                             u" (木)", u" (金)", u" (土)"};
    return QStringLiteral("%1/%2/%3")
               .arg(row.year, 4, 10, QChar(u'0'))
               .arg(row.month, 2, 10, QChar(u'0'))
               .arg(row.day, 2, 10, QChar(u'0')) +
           QString::fromUtf16(marks[row.weekday - 1]);
}

QString ListTimeText(const DataTable& table, const ReceiptRow& row)
{
    // A row without a clock time shows the text that its timeText id picks from the table's times
    // pool.
    if (!row.hasClockTime())
        return table.times.text(row.timeText);
    return QStringLiteral("%1:%2")
        .arg(row.hour, 2, 10, QChar(u'0'))
        .arg(row.minute, 2, 10, QChar(u'0'));
}

QString ListAmountText(const ReceiptRow& row)
{
    return text::plainNumber(row.amount);
}

QString ListTotalText(double total)
{
    // The total goes through the digit-grouping pattern, and the yen sign follows it directly.
    return QStringLiteral("リストの合計 ") + text::formatNumber(total, u"###,###,###,###") + u'円';
}

} // namespace addins
