#include "DayTable.h"

#include "TextRules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace addins {

std::vector<CategoryTotal> BuildCategoryList(const DataTable& table)
{
    // Pool ids count up in order of first appearance, so summing by id and
    // a stable sort give the ties their order.
    std::vector<double> totals(static_cast<std::size_t>(table.categories.size()), 0.0);
    std::vector<char> seen(totals.size(), 0);
    for (const ReceiptRow& r : table.rows) {
        totals[static_cast<std::size_t>(r.category)] += r.amount;
        seen[static_cast<std::size_t>(r.category)] = 1;
    }
    std::vector<CategoryTotal> list;
    for (std::size_t id = 0; id < totals.size(); ++id) {
        if (seen[id])
            list.push_back({table.categories.text(static_cast<int>(id)), totals[id]});
    }
    std::stable_sort(list.begin(), list.end(), [](const CategoryTotal& a, const CategoryTotal& b) {
        return a.total > b.total;
    });
    return list;
}

QStringList LivingCostItems(const std::vector<CategoryTotal>& list)
{
    QStringList items;
    for (const CategoryTotal& c : list) {
        if (!c.name.isEmpty())
            items << c.name;
    }
    return items;
}

QString DateText(QDate date)
{
    return date.toString(QStringLiteral("yyyy/M/d"));
}

QString DayTable::dateText(int d) const
{
    return DateText(date(d));
}

int DayTable::indexOf(QDate d) const
{
    if (!d.isValid() || !firstDate.isValid())
        return -1;
    const qint64 i = firstDate.daysTo(d);
    return i >= 0 && i < dayCount() ? static_cast<int>(i) : -1;
}

DayTable BuildDayTable(const DataTable& table, const QStringList& livingCostCategories)
{
    DayTable days;
    if (table.isEmpty())
        return days;
    days.firstDate = table.at(0).date();
    const std::int32_t first = table.at(0).julianDay;
    days.days.resize(static_cast<std::size_t>(table.rows.back().julianDay - first + 1));

    std::vector<char> living(static_cast<std::size_t>(table.categories.size()), 0);
    for (int id = 0; id < table.categories.size(); ++id)
        living[static_cast<std::size_t>(id)] =
            livingCostCategories.contains(table.categories.text(id));

    for (const ReceiptRow& r : table.rows) {
        DayRow& day = days.days[static_cast<std::size_t>(r.julianDay - first)];
        day.total += r.amount;
        if (living[static_cast<std::size_t>(r.category)])
            day.livingCost += r.amount;
    }
    return days;
}

QStringList AverageTypeItems()
{
    return {QStringLiteral("なし"), QStringLiteral("全平均"), QStringLiteral("3日"),
            QStringLiteral("5日"),  QStringLiteral("7日"),    QStringLiteral("9日"),
            QStringLiteral("15日"), QStringLiteral("31日"),   QStringLiteral("51日"),
            QStringLiteral("101日")};
}

int AverageWidth(AverageType type)
{
    switch (type) {
    case AverageType::None:
    case AverageType::All: return 0;
    case AverageType::Days3: return 3;
    case AverageType::Days5: return 5;
    case AverageType::Days7: return 7;
    case AverageType::Days9: return 9;
    case AverageType::Days15: return 15;
    case AverageType::Days31: return 31;
    case AverageType::Days51: return 51;
    case AverageType::Days101: return 101;
    }
    return 0;
}

namespace {

// One pass over one series: each day's share summed over the window around
// every day, as a running sum the window slides along, in one sweep over
// the days (a period may span millions of them). A day's total is replaced
// by its smoothed value once its share has entered the sum; the shares still
// to leave it wait in a ring. Shares are whole numbers, so the sums are exact.
void smoothSeries(std::vector<DayRow>& days, double DayRow::*total, double DayRow::*plotted,
                  int width, std::vector<double>& ring)
{
    const int n = static_cast<int>(days.size());
    const int half = (width - 1) / 2;
    ring.assign(static_cast<std::size_t>(width), 0.0);
    double sum = 0;
    auto slot = [&](int i) -> double& { return ring[static_cast<std::size_t>(i % width)]; };
    // The shares of days 0 ... half - 1 enter before day 0's sum is taken.
    for (int i = 0; i < std::min(half, n); ++i)
        sum += slot(i) = std::trunc(days[std::size_t(i)].*total / width);
    for (int k = 0; k < n; ++k) {
        // The leaving share first: the entering one takes its place in the ring.
        const int leaving = k - half - 1;
        if (leaving >= 0)
            sum -= slot(leaving);
        const int entering = k + half;
        if (entering < n)
            sum += slot(entering) = std::trunc(days[std::size_t(entering)].*total / width);
        days[std::size_t(k)].*plotted = sum;
        days[std::size_t(k)].*total = sum;
    }
}

} // namespace

void SmoothDays(DayTable& table, int width, int passes)
{
    if (width < 1)
        return;
    std::vector<double> ring;
    // A series of zeros (no living-cost category chosen) smooths to zeros.
    const bool livingCost = std::any_of(table.days.begin(), table.days.end(),
                                        [](const DayRow& d) { return d.livingCost != 0; });
    if (!livingCost)
        for (DayRow& d : table.days)
            d.living = 0;
    for (int pass = 0; pass < passes; ++pass) {
        smoothSeries(table.days, &DayRow::total, &DayRow::overall, width, ring);
        if (livingCost)
            smoothSeries(table.days, &DayRow::livingCost, &DayRow::living, width, ring);
    }
}

std::optional<RangeAverages> AverageOverRange(DayTable& table, const DateRange& range)
{
    if (!range.start.isValid() || !range.end.isValid() || range.end < range.start)
        return std::nullopt;
    double overall = 0, living = 0;
    for (int d = 0; d < table.dayCount(); ++d) {
        const QDate date = table.date(d);
        if (date < range.start || date > range.end)
            continue;
        overall += table.days[std::size_t(d)].total;
        living += table.days[std::size_t(d)].livingCost;
    }
    const double days = range.dayCount();
    const RangeAverages averages{std::trunc(overall / days), std::trunc(living / days)};
    for (DayRow& d : table.days) {
        d.overall = averages.overall;
        d.living = averages.livingCost;
    }
    return averages;
}

std::optional<RangeAverages> ApplyAveraging(DayTable& table, AverageType type, int repeat,
                                            const DateRange& range)
{
    switch (type) {
    case AverageType::None:
        for (DayRow& d : table.days) {
            d.overall = d.total;
            d.living = d.livingCost;
        }
        return std::nullopt;
    case AverageType::All: return AverageOverRange(table, range);
    default: SmoothDays(table, AverageWidth(type), std::max(repeat, 0) + 1); return std::nullopt;
    }
}

UsedNumber ReadRepeatCount(QStringView typed)
{
    const double read = text::readNumber(typed);
    const double used = std::clamp(std::trunc(read), 0.0, double(MaxRepeat));
    return {used, used != read};
}

std::optional<DateRange> ReadDateRange(QStringView start, QStringView end, QDate first, QDate last)
{
    DateRange range{readDateText(start), readDateText(end)};
    if (!range.start.isValid() || !range.end.isValid() || range.end < range.start)
        return std::nullopt;
    range.start = std::max(range.start, first);
    range.end = std::min(range.end, last);
    if (range.end < range.start)
        return std::nullopt;
    return range;
}

} // namespace addins
