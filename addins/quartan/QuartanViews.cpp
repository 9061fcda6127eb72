/*
 * Each table's add folds one row of the three-month walk into its sums at that row's month slot;
 * SumViews feeds all five tables through one walk.
 */
#include "addins/quartan/QuartanViews.h"

namespace quartan {

void MonthTotals::add(const DataTable& table, int row, MonthSlot slot)
{
    monthSum[slot] += table.at(row).amount;
}

void DayTotals::add(const DataTable& table, int row, MonthSlot slot)
{
    const addins::ReceiptRow& r = table.at(row);
    // A row on day 15 of the selected month adds to daySum[15] at that month's slot.
    daySum[static_cast<std::size_t>(r.day)][slot] += r.amount;
}

void CategoryTotals::add(const DataTable& table, int row, MonthSlot slot)
{
    const addins::ReceiptRow& r = table.at(row);
    monthSum[slot] += r.amount;
    const auto id = static_cast<std::size_t>(r.category);
    if (id >= m_entryOfId.size())
        m_entryOfId.resize(static_cast<std::size_t>(table.categories.size()), 0);
    int& entry = m_entryOfId[id];
    if (entry == 0) {
        categories.push_back(r.category);
        catSum.push_back(SlotSums{});
        // Stored as position + 1 so that 0 can mean unmet: the first category met gets 1 and sums
        // into catSum[0].
        entry = static_cast<int>(categories.size());
    }
    catSum[static_cast<std::size_t>(entry - 1)][slot] += r.amount;
}

void WeekdayTotals::add(const DataTable& table, int row, MonthSlot)
{
    const addins::ReceiptRow& r = table.at(row);
    weekdaySum[static_cast<std::size_t>(r.mondayFirstWeekday())] += r.amount;
}

void WeekdayReceipts::add(const DataTable& table, int row, MonthSlot)
{
    // Equal texts share one pool id, so the ids compare the texts.
    const addins::ReceiptRow& r = table.at(row);
    // Only the row just before is compared, so the rows of one receipt count once when they follow
    // one another.
    if (r.dateText == m_lastDate && r.timeText == m_lastTime)
        return;
    m_lastDate = r.dateText;
    m_lastTime = r.timeText;
    ++weekdayCount[static_cast<std::size_t>(r.mondayFirstWeekday())];
}

std::optional<QuartanViews> SumViews(const DataTable& table, CalendarMonth selected)
{
    QuartanViews v;
    if (!Accumulate(table, selected, v.months, v.days, v.categories, v.weekdays, v.receipts))
        return std::nullopt;
    return v;
}

QString CategoryName(const DataTable& table, int categoryId)
{
    const QString& name = table.categories.text(categoryId);
    return name.isEmpty() ? QStringLiteral("(未分類)") : name;
}

} // namespace quartan
