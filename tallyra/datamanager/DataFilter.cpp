/*
 * Applies the data list's filter conditions to an item table, and works out the month list, period
 * caption and typed values the filter panel uses. FilterRows first finds the month, weekday and
 * hour once per distinct date and time text, and resolves the name conditions to pool ids. It then
 * walks the rows in order and keeps each one that passes every condition in use. Months are single
 * integers, so they compare and step like numbers.
 */
#include "tallyra/datamanager/DataFilter.h"

#include "common/text/TextRules.h"
#include "tallyra/datamanager/DataRowFormat.h"
#include "tallyra/parser/DateTimeLines.h"
#include "tallyra/parser/ItemLine.h"

#include <algorithm>

namespace tallyra {
namespace {

// Month numbers counted from year 0, so that months compare and step simply.
int monthIndex(int year, int month)
{
    // 2004年03月 is 2004 × 12 + 2 = 24050; the next month is 24051, even across a year end.
    return year * 12 + (month - 1);
}

QString monthItem(int index)
{
    // The inverse of monthIndex: 24050 / 12 = 2004 and 24050 % 12 + 1 = 3, giving "2004年03月".
    return QString::number(index / 12) + u'年' +
           QString::number(index % 12 + 1).rightJustified(2, u'0') + u'月';
}

// What the date and time conditions need of each distinct date and time text,
// worked out once per text instead of once per row.
struct PoolFacts {
    std::vector<int> month;   // monthIndex, -1 when the text is no date
    std::vector<int> weekday; // 0 Sunday ... 6 Saturday, -1 when no calendar day
    std::vector<int> hour;    // -1 when the text is no time
};

PoolFacts poolFacts(const ItemTable& table)
{
    PoolFacts facts;
    for (int id = 0; id < table.dates.size(); ++id) {
        const auto parts = dateParts(table.dates.text(id));
        facts.month.push_back(parts ? monthIndex(parts->year, parts->month) : -1);
        // QDate counts Monday 1 to Sunday 7; modulo 7 makes Sunday 0 and leaves Monday to Saturday
        // as 1 to 6. A date text whose parts form no valid calendar day keeps its month but gets
        // weekday -1.
        facts.weekday.push_back(parts && parts->date.isValid() ? parts->date.dayOfWeek() % 7 : -1);
    }
    for (int id = 0; id < table.times.size(); ++id)
        facts.hour.push_back(timeHour(table.times.text(id)).value_or(-1));
    return facts;
}

// The month a month item names: the year from its first four characters,
// the month from the sixth and seventh.
int monthOfItem(const QString& item)
{
    // In "2004年03月" the fifth character is 年, so left(4) reads 2004 and mid(5, 2) reads 03.
    return monthIndex(int(text::readNumber(QStringView(item).left(4))),
                      int(text::readNumber(QStringView(item).mid(5, 2))));
}

} // namespace

bool hourInBand(int hour, int start, int end)
{
    // A band such as 9 to 17 keeps 9 through 17 inclusive; a band whose start equals its end keeps
    // only that hour.
    if (end >= start)
        return hour >= start && hour <= end;
    // Wrapping band 22 to 2 keeps 23, 0, 1 and 2 but not 22.
    return hour > start || hour <= end;
}

std::vector<int> FilterRows(const ItemTable& table, const FilterConditions& c)
{
    const PoolFacts facts = poolFacts(table);
    // Name conditions compare pool ids: one lookup instead of a text compare per row.
    const auto idOf = [](const StringPool& pool, const QString& text) {
        for (int id = 0; id < pool.size(); ++id)
            if (pool.text(id) == text)
                return id;
        return -1;
    };
    // A name missing from its pool becomes -1, so only a row holding id -1 could pass.
    const int storeId = c.store ? idOf(table.stores, *c.store) : -1;
    const int dateId = c.date ? idOf(table.dates, *c.date) : -1;
    int categoryId = -1;
    bool uncategorised = false;
    if (c.category) {
        // The uncategorised item is looked up as the empty category text.
        uncategorised = *c.category == QStringView(UncategorisedItem);
        categoryId = idOf(table.categories, uncategorised ? QString() : *c.category);
    }
    const int month = c.month ? monthOfItem(*c.month) : -1;
    const bool band = c.bandStart && c.bandEnd;
    const bool amountRange = c.amountFrom && c.amountTo;
    // Either order works: from 500 to 100 gives low 100 and high 500, and both ends are kept.
    const double low = amountRange ? std::min(*c.amountFrom, *c.amountTo) : 0;
    const double high = amountRange ? std::max(*c.amountFrom, *c.amountTo) : 0;

    std::vector<int> kept;
    for (int r = 0; r < table.rowCount(); ++r) {
        const ItemRow& row = table.at(r);
        if (c.store && row.store != storeId)
            continue;
        if (c.month && facts.month[std::size_t(row.date)] != month)
            continue;
        if (c.date && row.date != dateId)
            continue;
        if (c.weekday && facts.weekday[std::size_t(row.date)] != *c.weekday)
            continue;
        if (band) {
            const int hour = facts.hour[std::size_t(row.time)];
            // A row whose time text is no time has hour -1 and fails any band.
            if (hour < 0 || !hourInBand(hour, *c.bandStart, *c.bandEnd))
                continue;
        }
        if (c.category && row.category != categoryId)
            continue;
        if (amountRange && (row.amount < low || row.amount > high))
            continue;
        kept.push_back(r);
    }
    return kept;
}

QStringList monthItems(const ItemTable& table)
{
    QStringList items;
    if (table.isEmpty())
        return items;
    // Only the first and last rows' dates are read; if either cannot be read, the list is empty.
    const auto first = dateParts(table.date(0));
    const auto last = dateParts(table.date(table.rowCount() - 1));
    if (!first || !last)
        return items;
    const int a = monthIndex(first->year, first->month);
    const int b = monthIndex(last->year, last->month);
    for (int m = std::min(a, b); m <= std::max(a, b); ++m)
        items << monthItem(m);
    return items;
}

QString WantedDate::tableText() const
{
    return text::plainNumber(year) + u'/' + text::plainNumber(month) + u'/' +
           text::plainNumber(day);
}

std::optional<WantedDate> readWantedDate(QStringView text)
{
    ParseState st;
    ReadDateLine(st, text);
    // A year, month or day of 0 counts as missing, like one not read at all; the fresh ParseState
    // keeps any earlier reading out.
    const auto given = [](const std::optional<double>& v) { return v && *v != 0; };
    if (!given(st.year) || !given(st.month) || !given(st.day))
        return std::nullopt;
    return WantedDate{*st.year, *st.month, *st.day};
}

double readFilterAmount(QStringView text)
{
    ParseState st;
    return ReadAmount(st, text, -1);
}

QString periodText(const ItemTable& table, QStringView separator)
{
    if (table.isEmpty())
        return {};
    return table.date(0) + separator.toString() + table.date(table.rowCount() - 1);
}

} // namespace tallyra
