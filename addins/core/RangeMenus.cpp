#include "RangeMenus.h"

#include "TextRules.h"

#include <algorithm>

namespace addins {

RangeMenus BuildRangeMenus(const DataTable& full)
{
    RangeMenus menus;
    if (full.isEmpty())
        return menus;
    const ReceiptRow& first = full.at(0);
    const ReceiptRow& last = full.at(full.rowCount() - 1);
    for (int y = first.year; y <= last.year; ++y)
        menus.years.push_back({text::printNumber(y, false) + u'年', y});
    // Month by month rather than day by day: the same items, without walking
    // every day of a span that a mistyped year can make centuries long.
    int y = first.year;
    int m = first.month;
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

RowRange SelectRange(const DataTable& full, const RangeMenus& menus, RangeChoice choice)
{
    const auto& rows = full.rows;
    // Rows are in date order, so a year or a month is the run between its first day and the next.
    auto runOf = [&](QDate from, QDate until) {
        const auto lower = std::lower_bound(rows.begin(), rows.end(), from.toJulianDay(),
                                            [](const ReceiptRow& r, qint64 jd) {
                                                return r.julianDay < jd;
                                            });
        const auto upper = std::lower_bound(lower, rows.end(), until.toJulianDay(),
                                            [](const ReceiptRow& r, qint64 jd) {
                                                return r.julianDay < jd;
                                            });
        return RowRange{static_cast<int>(lower - rows.begin()), static_cast<int>(upper - lower)};
    };
    switch (choice.kind) {
    case RangeKind::All:
        return {0, full.rowCount()};
    case RangeKind::Year: {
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
    return prefix + QStringLiteral("すべて");
}

} // namespace addins
