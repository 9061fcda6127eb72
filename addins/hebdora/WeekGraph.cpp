/*
 * Fills a WeekGraph for the chosen month: the walk adds each row's amount into its weekday and
 * month cell, then WeekMax is raised to the largest cell.
 */
#include "addins/hebdora/WeekGraph.h"

#include <algorithm>

namespace hebdora {

addins::WalkResult week01(const addins::DataTable& table, addins::CalendarMonth selected,
                          WeekGraph& graph)
{
    graph.month = selected;
    graph.table = WeekTable{};
    const addins::WalkResult result =
        addins::WindowWalk(table, selected, [&](int row, addins::MonthSlot slot) {
            const addins::ReceiptRow& r = table.at(row);
            // SelectedMonth - slot turns the walk's slot into the table's month index, 0 for the
            // selected month.
            graph.table.sums[r.mondayFirstWeekday()][addins::SelectedMonth - slot] += r.amount;
        });
    for (const auto& weekday : graph.table.sums) {
        for (const double sum : weekday)
            graph.WeekMax = std::max(graph.WeekMax, sum);
    }
    return result;
}

} // namespace hebdora
