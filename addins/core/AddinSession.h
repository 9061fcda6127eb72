#pragma once
// The state one add-in keeps while it runs: the rows as read, the data range,
// the totals and the rows the filter marks.

#include "addins/common/ReceiptData.h"
#include "addins/core/AddinTotals.h"
#include "addins/core/FilterRecord.h"
#include "addins/core/RangeMenus.h"

#include <QStringList>

#include <vector>

namespace addins {

class AddinSession {
public:
    // Starts on all rows with the totals summed and nothing marked.
    explicit AddinSession(DataTable full);

    const DataTable& table() const { return m_full; }
    const RangeMenus& rangeMenus() const { return m_menus; }
    RangeChoice rangeChoice() const { return m_choice; }
    RowRange range() const { return m_range; }
    int rowCount() const { return m_range.count; }
    // Row i of the data range.
    const ReceiptRow& row(int i) const { return m_full.at(m_range.first + i); }

    // Distinct stores and categories of the whole file, in order of first
    // appearance; they fill the filter lists and do not follow the range.
    const QStringList& storeNames() const { return m_storeNames; }
    const QStringList& categoryNames() const { return m_categoryNames; }

    // Cuts the range from all rows and sums it anew; the filtered columns are
    // empty until the next refilter.
    void selectRange(RangeChoice choice);

    // The file was replaced: these rows take the old ones' place, on the same
    // year or month of the range menu where it still exists, else on all rows.
    void replaceRows(DataTable full);
    QString rangeStatusText() const { return RangeStatusText(m_menus, m_choice); }

    // ClearFiltered, MarkRows, SumFiltered.
    void refilter(const FilterRecord& filter);

    const Totals& totals() const { return m_totals; }
    // One flag per row of the range.
    const std::vector<char>& marked() const { return m_marked; }

    // Sum of the amounts of the range: the data list's total.
    double listTotal() const { return m_totals.GrandTotal; }

private:
    DataTable m_full;
    RangeMenus m_menus;
    RangeChoice m_choice;
    RowRange m_range;
    QStringList m_storeNames;
    QStringList m_categoryNames;
    Totals m_totals;
    std::vector<char> m_marked;
};

} // namespace addins
