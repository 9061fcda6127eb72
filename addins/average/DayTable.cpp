#include "addins/average/DayTable.h"

#include "common/text/TextRules.h"

#include <algorithm>
#include <cmath>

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
    const auto dayCount = static_cast<std::size_t>(table.rows.back().julianDay - first + 1);
    days.overall.assign(dayCount, 0.0);

    std::vector<char> living(static_cast<std::size_t>(table.categories.size()), 0);
    bool anyLiving = false;
    for (int id = 0; id < table.categories.size(); ++id)
        living[static_cast<std::size_t>(id)] =
            livingCostCategories.contains(table.categories.text(id));
    for (const ReceiptRow& r : table.rows)
        anyLiving = anyLiving || living[static_cast<std::size_t>(r.category)];
    if (anyLiving)
        days.living.assign(dayCount, 0.0);

    for (const ReceiptRow& r : table.rows) {
        const auto d = static_cast<std::size_t>(r.julianDay - first);
        days.overall[d] += r.amount;
        if (living[static_cast<std::size_t>(r.category)])
            days.living[d] += r.amount;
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
// the days. A day's value is replaced by its smoothed value once its share
// has entered the sum; the shares still to leave it wait in a ring. Shares
// are whole numbers, so the sums are exact. A period may span millions of
// days, nearly all of them empty: where the window holds no share and the
// days ahead are zero, the sweep jumps to the next day with an amount.
void smoothSeries(std::vector<double>& days, int width, std::vector<double>& ring)
{
    const int n = static_cast<int>(days.size());
    const int half = (width - 1) / 2;
    ring.assign(static_cast<std::size_t>(width), 0.0);
    double sum = 0;
    int sharesInRing = 0; // how many of the ring's shares are not zero
    auto slot = [&](int i) -> double& { return ring[static_cast<std::size_t>(i % width)]; };
    auto enter = [&](int i) {
        const double share = std::trunc(days[std::size_t(i)] / width);
        slot(i) = share;
        sum += share;
        sharesInRing += share != 0;
    };
    // The shares of days 0 ... half - 1 enter before day 0's sum is taken.
    for (int i = 0; i < std::min(half, n); ++i)
        enter(i);
    int nextAmount = 0; // the days from k up to this one are zero
    for (int k = 0; k < n; ++k) {
        if (sharesInRing == 0) {
            // Every day from k to the next amount is zero and stays zero as
            // long as that amount's share is more than `half` days ahead.
            if (nextAmount < k)
                nextAmount = k;
            while (nextAmount < n && days[std::size_t(nextAmount)] == 0)
                ++nextAmount;
            if (nextAmount >= n)
                return;
            if (nextAmount - half > k) {
                k = nextAmount - half; // the ring's slots are zero already
                sum = 0;
            }
        }
        // The leaving share first: the entering one takes its place in the ring.
        const int leaving = k - half - 1;
        if (leaving >= 0) {
            sum -= slot(leaving);
            sharesInRing -= slot(leaving) != 0;
            slot(leaving) = 0;
        }
        const int entering = k + half;
        if (entering < n)
            enter(entering);
        days[std::size_t(k)] = sum;
    }
}

} // namespace

void SmoothDays(DayTable& table, int width, int passes)
{
    if (width < 1)
        return;
    std::vector<double> ring;
    for (int pass = 0; pass < passes; ++pass) {
        smoothSeries(table.overall, width, ring);
        smoothSeries(table.living, width, ring);
    }
}

std::optional<RangeAverages> AverageOverRange(DayTable& table, const DateRange& range)
{
    if (!range.start.isValid() || !range.end.isValid() || range.end < range.start)
        return std::nullopt;
    // The days of the range the table holds.
    const qint64 from = std::max<qint64>(0, table.firstDate.daysTo(range.start));
    const qint64 to = std::min<qint64>(table.dayCount() - 1, table.firstDate.daysTo(range.end));
    double overall = 0, living = 0;
    for (qint64 d = from; d <= to; ++d) {
        overall += table.overall[std::size_t(d)];
        living += table.livingAt(int(d));
    }
    const double days = range.dayCount();
    const RangeAverages averages{std::trunc(overall / days), std::trunc(living / days)};
    std::fill(table.overall.begin(), table.overall.end(), averages.overall);
    std::fill(table.living.begin(), table.living.end(), averages.livingCost);
    return averages;
}

std::optional<RangeAverages> ApplyAveraging(DayTable& table, AverageType type, int repeat,
                                            const DateRange& range)
{
    switch (type) {
    case AverageType::None: return std::nullopt; // the totals are the plotted values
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
