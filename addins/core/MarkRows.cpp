/*
 * Marks the rows of a range that meet any of a filter record's criteria: stores, categories, days,
 * weekdays, hours, item substrings or an amount range. Each pooled criterion is turned once into a
 * flag table by pool id, so the row loop only looks up flags.
 */
#include "addins/core/MarkRows.h"

#include "common/text/TextRules.h"

namespace addins {
namespace {

// Flags by pool id for the names a list of texts holds.
std::vector<char> idsOf(const text::StringPool& pool, const QStringList& names)
{
    // One flag per pool id. An empty list leaves every flag 0, so that criterion marks no row.
    std::vector<char> flags(static_cast<std::size_t>(pool.size()), 0);
    if (names.isEmpty())
        return flags;
    for (int id = 0; id < pool.size(); ++id)
        flags[static_cast<std::size_t>(id)] = names.contains(pool.text(id));
    return flags;
}

// Items whose text holds any of the substrings, by pool id.
std::vector<char> itemsHolding(const text::StringPool& pool, const QStringList& parts)
{
    std::vector<char> flags(static_cast<std::size_t>(pool.size()), 0);
    if (parts.isEmpty())
        return flags;
    for (int id = 0; id < pool.size(); ++id) {
        for (const QString& part : parts) {
            if (pool.text(id).contains(part)) {
                flags[static_cast<std::size_t>(id)] = 1;
                break;
            }
        }
    }
    return flags;
}

// The amount boxes: from lo, up to hi, or between; both empty or zero is no criterion.
struct AmountRule {
    double lo = 0;
    double hi = 0;
    bool active() const { return lo != 0 || hi != 0; }
    bool matches(double a) const
    {
        // With lo 100 and hi 0, any a ≥ 100 matches; with lo 0 and hi 500, any a ≤ 500 matches;
        // with 100 and 500, 100 to 500 matches; with lo above hi, both non-zero, nothing matches.
        return (a >= lo && hi == 0) || (lo <= a && a <= hi) || (a <= hi && lo == 0);
    }
};

} // namespace

std::vector<char> MarkRows(const DataTable& table, RowRange range, const FilterRecord& f)
{
    // marked[k] belongs to row range.first + k; a count of zero or less yields an empty result.
    std::vector<char> marked(static_cast<std::size_t>(std::max(range.count, 0)), 0);
    if (range.count <= 0)
        return marked;
    const std::vector<char> stores = idsOf(table.stores, f.stores);
    const std::vector<char> categories = idsOf(table.categories, f.categories);
    const std::vector<char> days = idsOf(table.dates, f.days);
    const std::vector<char> items = itemsHolding(table.items, f.items);
    const AmountRule amount{text::readNumber(f.amountFrom), text::readNumber(f.amountTo)};
    // Hours count only when at least one is set, and then only for rows with a clock time.
    const bool anyHour = std::find(f.hours.begin(), f.hours.end(), true) != f.hours.end();

    for (int i = range.first; i < range.end(); ++i) {
        const ReceiptRow& r = table.at(i);
        // The criteria are joined by "or": a row is marked as soon as any one of them hits.
        const bool hit =
            stores[static_cast<std::size_t>(r.store)] ||
            categories[static_cast<std::size_t>(r.category)] ||
            days[static_cast<std::size_t>(r.dateText)] ||
            f.weekdays[static_cast<std::size_t>(r.weekday - 1)] ||
            (anyHour && r.hasClockTime() && f.hours[static_cast<std::size_t>(r.hour)]) ||
            items[static_cast<std::size_t>(r.item)] ||
            (amount.active() && amount.matches(r.amount));
        marked[static_cast<std::size_t>(i - range.first)] = hit;
    }
    return marked;
}

} // namespace addins
