#pragma once
// The three calendar months that end with a chosen month, as Quartan and
// Hebdora look at them: the month list to choose from and the walk over the
// rows of the window.

#include "addins/common/ReceiptData.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace addins {

struct CalendarMonth {
    int year = 0;
    int month = 0; // 1 ... 12
    // Months since year 0: one number per calendar month, in order.
    int index() const { return year * 12 + (month - 1); }
    bool operator==(const CalendarMonth&) const = default;
};

// One item per calendar month from the first row's month to the last row's,
// also for months without rows: "2000年01月" ... "2000年12月".
std::vector<QString> MonthComboItems(const DataTable& table);

// The month of an item: the number of its first four characters and of its
// sixth and seventh; nothing when the text is not of the form "2000年02月".
std::optional<CalendarMonth> ReadMonthItem(QStringView item);

// "月" ... "日" for the weekday charts' index Monday 0 ... Sunday 6.
QString WeekdayNameMondayFirst(int index);

// termlabel: the first row's date text, "～", the last row's.
QString TermText(const DataTable& table);

// Which month of the window a row is in.
enum MonthSlot { MonthBeforeLast = 0, LastMonth = 1, SelectedMonth = 2 };

enum class WalkResult {
    Walked,
    NoStartRow, // no row on or before the selected month: "読み込むデータがありません。"
};

// Visits the rows of the window, newest first: `visit(row, slot)` for every
// row of the selected month, the month before and the one before that. Whole
// calendar months are compared, so rows of the same month of another year
// never fall into the window, and a month without rows simply gets none.
template <typename Visit>
WalkResult WindowWalk(const DataTable& table, CalendarMonth selected, Visit visit)
{
    // Rows are in date order: the start row is the last one on or before the selected month.
    int start = table.rowCount() - 1;
    const auto monthOf = [&](int row) {
        const ReceiptRow& r = table.at(row);
        return CalendarMonth{r.year, r.month}.index();
    };
    while (start >= 0 && monthOf(start) > selected.index())
        --start;
    if (start < 0)
        return WalkResult::NoStartRow;
    for (int row = start; row >= 0; --row) {
        const int behind = selected.index() - monthOf(row);
        if (behind > SelectedMonth)
            break;
        visit(row, static_cast<MonthSlot>(SelectedMonth - behind));
    }
    return WalkResult::Walked;
}

} // namespace addins
