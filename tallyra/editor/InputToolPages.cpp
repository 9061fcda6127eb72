/*
 * Builds the pick lists of the mouse input tool and composes the text each page types. Every list
 * runs from its largest value at position 0 downward, so pick turns a value into a position by
 * subtracting it from the top value, and text reads the values back from the selected positions.
 * Store and item names come from totals over the parsed table, and the typing helpers match those
 * names by prefix.
 */
#include "tallyra/editor/InputToolPages.h"

#include "common/text/TextRules.h"
#include "tallyra/totals/StoreBreakdown.h"
#include "tallyra/totals/SumTotals.h"

#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

// Lists run from the largest value at the top down to 0.
QStringList digitsDown(int from)
{
    QStringList out;
    for (int d = from; d >= 0; --d)
        out << QString::number(d);
    return out;
}

int valueOf(const QStringList& items, int index)
{
    // A position outside the list, such as the -1 that pick leaves for an unlisted year, reads as
    // 0.
    return index >= 0 && index < items.size() ? int(text::readNumber(items[index])) : 0;
}

// Hour items as the 24-hour list writes them: " 23" … " 10", " 09" … " 01", "  0".
QString hourItem(int h)
{
    if (h == 0)
        return QStringLiteral("  0");
    // h = 9 gives " 09" and h = 15 gives " 15".
    return QStringLiteral(" ") + QString::number(h).rightJustified(2, u'0');
}

// The position of hour h in the 24-hour list, which runs from 23 down to 0.
int positionOfHour(int h)
{
    // Hour 23 is at position 0 and hour 0 at 23; this holds only while the list keeps all 24
    // entries.
    return 23 - h;
}

} // namespace

DatePage::DatePage(QDate today)
{
    // Four years for a year Y, from Y+2 at the top down to Y-1, so today's year is always listed.
    for (int y = today.year() + 2; y >= today.year() - 1; --y)
        years << QString::number(y);
    months << QStringLiteral(" 12") << QStringLiteral(" 11") << QStringLiteral(" 10");
    for (int m = 9; m >= 1; --m)
        months << QStringLiteral(" 0") + QString::number(m);
    dayTens = digitsDown(3);
    dayUnits = digitsDown(9);
    pick(today);
}

void DatePage::pick(QDate date)
{
    year = int(years.indexOf(QString::number(date.year())));
    // A month m sits at 12 - m: March, 3, is at position 9, which holds " 03".
    month = 12 - date.month();
    // Day 25: tens at 3 - 2 = 1 ("2"), units at 9 - 5 = 4 ("5").
    tens = 3 - date.day() / 10;
    units = 9 - date.day() % 10;
}

QString DatePage::text() const
{
    return QString::number(valueOf(years, year)) + u'/' + QString::number(valueOf(months, month)) +
           u'/' + QString::number(valueOf(dayTens, tens)) +
           QString::number(valueOf(dayUnits, units));
}

TimePage::TimePage()
{
    for (int h = 23; h >= 0; --h)
        hours << hourItem(h);
    minuteTens = digitsDown(5);
    minuteUnits = digitsDown(9);
    pick(0, 0, 0);
}

void TimePage::pick(int hourValue, int minuteTensValue, int minuteUnitsValue)
{
    hour = positionOfHour(hourValue);
    tens = 5 - minuteTensValue;
    units = 9 - minuteUnitsValue;
}

void TimePage::setMode(Mode mode)
{
    // The hour on show, and whether a blank position (A.M./P.M. lists) was chosen.
    const bool blank = hours[hour].trimmed().isEmpty();
    const int shown = valueOf(hours, hour);

    hours.clear();
    // In A.M. and P.M. modes, hours 12 to 23 become a single space, so the list keeps 24 entries
    // and positionOfHour still applies.
    for (int h = 23; h >= 0; --h)
        hours << (mode != Mode::Hours24 && h >= 12 ? QStringLiteral(" ") : hourItem(h));

    if (mode == Mode::Hours24) {
        // From P.M. an hour 0 … 11 stands for the afternoon.
        if (m_mode == Mode::Pm && !blank)
            hour = positionOfHour(shown + 12);
    } else if (m_mode == Mode::Hours24) {
        // From 24-hour with 15 selected, P.M. selects position 20 (hour 3), and A.M. selects
        // position 0, a blank.
        if (shown >= 12)
            hour = mode == Mode::Am ? 0 : positionOfHour(shown - 12);
    } else if (blank) {
        // Between A.M. and P.M., a numbered hour stays where it is; only a blank one moves to hour
        // 0.
        hour = positionOfHour(0);
    }
    m_mode = mode;
}

QString TimePage::text() const
{
    const QString prefix = m_mode == Mode::Am   ? QStringLiteral("A.M.")
                           : m_mode == Mode::Pm ? QStringLiteral("P.M.")
                                                : QString();
    return prefix + QString::number(valueOf(hours, hour)) + u':' +
           QString::number(valueOf(minuteTens, tens)) +
           QString::number(valueOf(minuteUnits, units));
}

QString AmountPage::text() const
{
    QString out = QStringLiteral("\\");
    bool started = false;
    // Leading zero digits are skipped but later zeros are kept: {0,0,1,2,3,4,5} starts at i = 2
    // and gives "\12,345".
    for (int i = 0; i < 7; ++i) {
        started = started || digits[i] != 0;
        if (!started)
            continue;
        out += QString::number(digits[i]);
        // Commas after the millions and after the thousands.
        if (i == 0 || i == 3)
            out += u',';
    }
    return out;
}

QStringList storeNames(const ItemTable& table)
{
    Totals totals;
    ListStores(table, totals);
    // The first entry of StoreList is left out before sorting.
    QStringList names = totals.StoreList.mid(1);
    names.sort();
    return names;
}

QStringList itemNames(const ItemTable& table)
{
    Totals totals;
    SumByItem(table, totals);
    QStringList names;
    for (const KeyTotal& t : totals.ItemTotals)
        names << t.key;
    names.sort();
    return names;
}

int storeMatch(const QStringList& entries, const QString& typed)
{
    int selected = -1;
    for (int i = 0; i < entries.size(); ++i) {
        // Every match overwrites the one before, so the highest matching index wins; an empty text
        // matches every entry, and an empty list gives -1.
        if (entries[i].startsWith(typed))
            selected = i;
    }
    return selected;
}

std::pair<QString, int> itemCompletion(const QStringList& entries, const QString& typed)
{
    QString current = typed;
    int selected = -1;
    for (int i = 0; i < entries.size(); ++i) {
        // The prefix grows with each match: entries a, ab, abc, b with typed "a" step through a,
        // ab, abc and return {abc, 2}.
        if (entries[i].startsWith(current)) {
            selected = i;
            current = entries[i];
        }
    }
    return {current, selected};
}

std::optional<int> returnCount(const QString& box)
{
    const double n = text::readNumber(box);
    // "3.7" gives 3, "10" gives 10 and "11" gives nothing; any count of 0 or less gives 0.
    if (n > 10)
        return std::nullopt;
    return n > 0 ? int(std::floor(n)) : 0;
}

} // namespace tallyra
