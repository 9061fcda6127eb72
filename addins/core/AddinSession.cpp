/*
 * Holds one add-in's working state. The full table, range menus, chosen range, totals and filter
 * marks are rebuilt in a fixed order: rows, then menus, then range, then totals, then marks.
 */
#include "addins/core/AddinSession.h"

#include "addins/core/MarkRows.h"

#include <algorithm>

namespace addins {
namespace {

// One pass over the rows; `seen` is indexed by pool id, so each name is listed once, at its first
// row.
QStringList namesInRowOrder(const DataTable& table, const text::StringPool& pool,
                            int ReceiptRow::*column)
{
    QStringList names;
    std::vector<char> seen(static_cast<std::size_t>(pool.size()), 0);
    for (const ReceiptRow& r : table.rows) {
        const int id = r.*column;
        if (!seen[static_cast<std::size_t>(id)]) {
            seen[static_cast<std::size_t>(id)] = 1;
            names << pool.text(id);
        }
    }
    return names;
}

// The item of `after` that stands for the same year or month as `choice` in
// `before`; all rows when there is none.
RangeChoice sameRange(const RangeMenus& before, RangeChoice choice, const RangeMenus& after)
{
    const auto index = [](const auto& items, auto same) {
        const auto found = std::find_if(items.begin(), items.end(), same);
        return found == items.end() ? -1 : int(found - items.begin());
    };
    // A choice that is neither a year nor a month keeps k at -1 and so maps to the default choice.
    int k = -1;
    if (choice.kind == RangeKind::Year) {
        const int year = before.years[std::size_t(choice.index)].tag;
        k = index(after.years, [&](const YearItem& y) { return y.tag == year; });
    } else if (choice.kind == RangeKind::Month) {
        const QString& month = before.months[std::size_t(choice.index)].tag;
        k = index(after.months, [&](const MonthItem& m) { return m.tag == month; });
    }
    return k < 0 ? RangeChoice{} : RangeChoice{choice.kind, k};
}

} // namespace

AddinSession::AddinSession(DataTable full)
{
    replaceRows(std::move(full));
}

void AddinSession::replaceRows(DataTable full)
{
    // The old menus are moved out before they are rebuilt, because sameRange still reads their
    // year and month tags.
    const RangeMenus before = std::move(m_menus);
    m_full = std::move(full);
    m_menus = BuildRangeMenus(m_full);
    m_storeNames = namesInRowOrder(m_full, m_full.stores, &ReceiptRow::store);
    m_categoryNames = namesInRowOrder(m_full, m_full.categories, &ReceiptRow::category);
    // Re-selecting sums the new rows and resets the marks; the filter must be applied again by
    // refilter.
    selectRange(sameRange(before, m_choice, m_menus));
}

void AddinSession::selectRange(RangeChoice choice)
{
    m_choice = choice;
    m_range = SelectRange(m_full, m_menus, choice);
    SumAll(m_full, m_range, m_totals);
    // Marks are sized to the new range. SumFiltered does nothing while their size differs from the
    // range count.
    m_marked.assign(static_cast<std::size_t>(m_range.count), 0);
}

void AddinSession::refilter(const FilterRecord& filter)
{
    // The filtered columns are cleared first, because SumFiltered only adds to them.
    ClearFiltered(m_totals);
    m_marked = MarkRows(m_full, m_range, filter);
    SumFiltered(m_full, m_range, m_marked, m_totals);
}

} // namespace addins
