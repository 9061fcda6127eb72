/*
 * Builds the data range menu's lists from the full table and answers the menu's questions about
 * them. The years and months run every year and month from the first row's date to the last row's,
 * with or without rows, so an item's index follows from its year and month by arithmetic.
 * GroupYears splits a span too long for a menu into decade-sized or larger runs. SelectRange turns
 * a choice into a run of rows by binary search, which relies on the rows being in date order.
 */
#include "addins/core/RangeMenus.h"

#include "common/text/TextRules.h"

#include <algorithm>

namespace addins {

RangeMenus BuildRangeMenus(const DataTable& full)
{
    RangeMenus menus;
    // An empty table gives empty lists; SpanYears then returns {0, -1}, a block of no years.
    if (full.isEmpty())
        return menus;
    const ReceiptRow& first = full.at(0);
    const ReceiptRow& last = full.at(full.rowCount() - 1);
    // Every year from the first row's to the last row's gets an item, even a year with no rows.
    for (int y = first.year; y <= last.year; ++y)
        menus.years.push_back({text::printNumber(y, false) + u'年', y});
    // Month by month rather than day by day: the same items, without walking
    // every day of a span that a mistyped year can make centuries long.
    int y = first.year;
    int m = first.month;
    // The loop stops after the last row's month: from 2003/11 to 2004/2 it makes four items, with
    // December rolling over into January.
    while (y < last.year || (y == last.year && m <= last.month)) {
        menus.months.push_back({QStringLiteral("%1年%2月").arg(y).arg(m),
                                QStringLiteral("%1/%2/1").arg(y).arg(m), y, m});
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return menus;
}

YearBlock SpanYears(const RangeMenus& menus)
{
    if (menus.years.empty())
        return {0, -1};
    return {menus.years.front().tag, menus.years.back().tag};
}

std::vector<YearBlock> GroupYears(YearBlock block, int fit)
{
    std::vector<YearBlock> runs;
    // However small the screen, a menu may take ten items.
    fit = std::max(fit, 10);
    if (block.count() <= fit)
        return runs;
    // Round boundaries also below year 0: floor, not truncation.
    const auto runStart = [](int year, qint64 size) {
        const qint64 y = year;
        // Runs start at multiples of the size, rounding down: year 5 starts at 0 and year −5 at
        // −10, where truncation would give 0.
        return y >= 0 ? y - y % size : y - (size - 1 - (-y - 1) % size);
    };
    qint64 size = 10;
    // The run size grows tenfold until the runs fit: years 1 ... 2000 with a fit of 45 need 201
    // runs of 10, so runs of 100 are used, 21 of them.
    while ((runStart(block.last, size) - runStart(block.first, size)) / size + 1 > fit)
        size *= 10;
    for (qint64 start = runStart(block.first, size); start <= block.last; start += size)
        runs.push_back({int(std::max<qint64>(start, block.first)),
                        int(std::min<qint64>(start + size - 1, block.last))});
    return runs;
}

QString YearRunCaption(YearBlock block)
{
    if (block.first == block.last)
        return QStringLiteral("%1年").arg(block.first);
    return QStringLiteral("%1年～%2年").arg(block.first).arg(block.last);
}

QString MonthRunCaption(YearBlock block)
{
    return YearRunCaption(block) + QStringLiteral("の各月");
}

IndexRun MonthsOfYear(const RangeMenus& menus, int year)
{
    if (menus.months.empty())
        return {};
    const MonthItem& start = menus.months.front();
    // One item per month from the first: the index follows from the date.
    const qint64 first = (qint64(year) - start.year) * 12 + (1 - start.month);
    const qint64 last = first + 11;
    const qint64 end = qint64(menus.months.size()) - 1;
    // A year wholly before or after the months gives an empty run.
    if (last < 0 || first > end)
        return {};
    return {int(std::max<qint64>(first, 0)), int(std::min(last, end))};
}

int YearIndex(const RangeMenus& menus, int year)
{
    if (menus.years.empty())
        return -1;
    // Year items are consecutive, so the index is the distance from the first year; years outside
    // give −1.
    const qint64 k = qint64(year) - menus.years.front().tag;
    return k >= 0 && k < qint64(menus.years.size()) ? int(k) : -1;
}

RowRange SelectRange(const DataTable& full, const RangeMenus& menus, RangeChoice choice)
{
    const auto& rows = full.rows;
    // Rows are in date order, so a year or a month is the run between its first day and the next.
    auto runOf = [&](QDate from, QDate until) {
        const auto lower =
            std::lower_bound(rows.begin(), rows.end(), from.toJulianDay(),
                             [](const ReceiptRow& r, qint64 jd) { return r.julianDay < jd; });
        const auto upper =
            std::lower_bound(lower, rows.end(), until.toJulianDay(),
                             [](const ReceiptRow& r, qint64 jd) { return r.julianDay < jd; });
        return RowRange{static_cast<int>(lower - rows.begin()), static_cast<int>(upper - lower)};
    };
    switch (choice.kind) {
    case RangeKind::All: return {0, full.rowCount()};
    case RangeKind::Year: {
        // An index outside the list selects no rows rather than the whole table.
        if (choice.index < 0 || choice.index >= static_cast<int>(menus.years.size()))
            return {};
        const int year = menus.years[static_cast<std::size_t>(choice.index)].tag;
        return runOf(QDate(year, 1, 1), QDate(year + 1, 1, 1));
    }
    case RangeKind::Month: {
        if (choice.index < 0 || choice.index >= static_cast<int>(menus.months.size()))
            return {};
        const MonthItem& item = menus.months[static_cast<std::size_t>(choice.index)];
        const QDate start(item.year, item.month, 1);
        // addMonths(1) gives the first day of the next month, so December's run ends at the next
        // year's January 1.
        return runOf(start, start.addMonths(1));
    }
    }
    return {};
}

QString RangeStatusText(const RangeMenus& menus, RangeChoice choice)
{
    const QString prefix = QStringLiteral("データ範囲: ");
    if (choice.kind == RangeKind::Year && choice.index >= 0 &&
        choice.index < static_cast<int>(menus.years.size()))
        return prefix + menus.years[static_cast<std::size_t>(choice.index)].caption;
    if (choice.kind == RangeKind::Month && choice.index >= 0 &&
        choice.index < static_cast<int>(menus.months.size()))
        return prefix + menus.months[static_cast<std::size_t>(choice.index)].caption;
    // All, and any choice whose index is out of range, show "すべて".
    return prefix + QStringLiteral("すべて");
}

} // namespace addins
