/*
 * Holds the shared text and counting rules of the reports: rank labels, right-aligned money, the
 * day span and where receipts start.
 */
#include "tallyra/datamanager/reports/ReportRules.h"

#include "common/text/NumberFormat.h"

namespace tallyra {

QString rankLabel(int k, double amount, double previousAmount)
{
    // A tie blanks the rank: amounts 500 and 500 give "1." and then three spaces.
    if (k > 0 && amount == previousAmount)
        return QStringLiteral("   ");
    return text::formatText(QString::number(k + 1), u"@@") + u'.';
}

QString moneyText(double value)
{
    return text::formatNumber(value, u"###,###,###,###");
}

QString moneyColumn(double value, int width)
{
    const QString money = moneyText(value);
    // Width 20 and "12,345" give 14 spaces; a longer text is never cut.
    const qsizetype pad = width - money.size();
    return pad > 0 ? QString(pad, u' ') + money : money;
}

std::optional<int> dayCount(const ItemTable& table)
{
    if (table.isEmpty())
        return std::nullopt;
    const QDate first = calendarDate(table.date(0));
    const QDate last = calendarDate(table.date(table.rowCount() - 1));
    if (!first.isValid() || !last.isValid())
        return std::nullopt;
    // The span runs from the first row's date to the last row's, counted inclusively, so a single
    // day gives 1. Rows must be in date order for this to be the period.
    return static_cast<int>(first.daysTo(last)) + 1;
}

std::vector<int> receiptStarts(const ItemTable& table)
{
    std::vector<int> starts;
    // A receipt starts wherever date, time or store differs from the row before, so a receipt's
    // rows must be adjacent. Rows 0 and 1 sharing all three, with row 2 differing, give starts 0
    // and 2.
    for (int r = 0; r < table.rowCount(); ++r) {
        if (r > 0) {
            const ItemRow& row = table.at(r);
            const ItemRow& prev = table.at(r - 1);
            // Ids of one pool are equal exactly when their texts are.
            if (row.date == prev.date && row.time == prev.time && row.store == prev.store)
                continue;
        }
        starts.push_back(r);
    }
    return starts;
}

} // namespace tallyra
