#include "AddinSession.h"

#include "MarkRows.h"

namespace addins {
namespace {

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

} // namespace

AddinSession::AddinSession(DataTable full) : m_full(std::move(full))
{
    m_menus = BuildRangeMenus(m_full);
    m_storeNames = namesInRowOrder(m_full, m_full.stores, &ReceiptRow::store);
    m_categoryNames = namesInRowOrder(m_full, m_full.categories, &ReceiptRow::category);
    selectRange(RangeChoice{});
}

void AddinSession::selectRange(RangeChoice choice)
{
    m_choice = choice;
    m_range = SelectRange(m_full, m_menus, choice);
    SumAll(m_full, m_range, m_totals);
    m_marked.assign(static_cast<std::size_t>(m_range.count), 0);
}

void AddinSession::refilter(const FilterRecord& filter)
{
    ClearFiltered(m_totals);
    m_marked = MarkRows(m_full, m_range, filter);
    SumFiltered(m_full, m_range, m_marked, m_totals);
}

} // namespace addins
