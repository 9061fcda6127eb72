/*
 * Builds the month list items from the receipt table and reads an item back into its
 * CalendarMonth, and gives the weekday names and the term text.
 */
#include "addins/threemonths/MonthWindow.h"

#include "common/text/TextRules.h"

namespace addins {

// Month indexes turn back into items by division: index 24001 gives year 2000 and month 24001 % 12
// + 1 = 2, padded to "2000年02月".
std::vector<QString> MonthComboItems(const DataTable& table)
{
    std::vector<QString> items;
    if (table.isEmpty())
        return items;
    const ReceiptRow& first = table.at(0);
    const ReceiptRow& last = table.at(table.rowCount() - 1);
    const int to = CalendarMonth{last.year, last.month}.index();
    for (int i = CalendarMonth{first.year, first.month}.index(); i <= to; ++i)
        items.push_back(QStringLiteral("%1年%2月").arg(i / 12).arg(i % 12 + 1, 2, 10, QChar(u'0')));
    return items;
}

// Only the six digit places are checked; the length and the fixed characters are tested first, so
// every index below is inside the text. "2000年13月" passes the digit test but fails the month
// range.
std::optional<CalendarMonth> ReadMonthItem(QStringView item)
{
    if (item.size() != 8 || item[4] != u'年' || item[7] != u'月')
        return std::nullopt;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6}) {
        if (item[i] < u'0' || item[i] > u'9')
            return std::nullopt;
    }
    const CalendarMonth m{static_cast<int>(text::readNumber(item.first(4))),
                          static_cast<int>(text::readNumber(item.sliced(5, 2)))};
    if (m.month < 1 || m.month > 12)
        return std::nullopt;
    return m;
}

QString WeekdayNameMondayFirst(int index)
{
    static const char16_t* const names[7] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};
    // An index outside 0 ... 6 gives an empty text.
    return index >= 0 && index < 7 ? QString::fromUtf16(names[index]) : QString();
}

QString TermText(const DataTable& table)
{
    // An empty table gives an empty term, not a lone "～".
    if (table.isEmpty())
        return {};
    return table.dateText(0) + u'～' + table.dateText(table.rowCount() - 1);
}

} // namespace addins
