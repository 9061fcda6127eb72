#pragma once

#include "common/text/StringPool.h"
#include "tallyra/parser/ItemRow.h"

#include <algorithm>
#include <vector>

namespace tallyra {

using text::StringPool;

// The rows of the last parse, in the order their item lines stand in the text.
// Each text column keeps its distinct values once, in a pool; a row holds
// their ids, so a million rows stay small and totals can group by id.
class ItemTable {
public:
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    // "2003/1/5"; empty when the receipt's date was incomplete.
    const QString& date(int row) const { return dates.text(at(row).date); }
    const QString& item(int row) const { return items.text(at(row).item); }
    // Empty when the line had no category slash.
    const QString& category(int row) const { return categories.text(at(row).category); }
    double amount(int row) const { return at(row).amount; }
    // "9:5"; empty when the receipt's time was incomplete.
    const QString& time(int row) const { return times.text(at(row).time); }
    const QString& store(int row) const { return stores.text(at(row).store); }
    TaxMark taxMark(int row) const { return at(row).taxMark; }

    // A cell by its column number; the amount comes as its plain decimal text.
    QString cell(int row, int column) const;

    const ItemRow& at(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    void setAmount(int row, double amount)
    {
        m_rows[static_cast<std::size_t>(row)].amount = amount;
    }

    // Whether the amounts have the tax added (the reload's tax pass) or
    // stand as typed: every parse gives them as typed, and the editor's own
    // commands parse into the same table the reload fills, so readers of a
    // shared table ask here.
    bool taxAdded() const { return m_taxAdded; }
    void markTaxAdded() { m_taxAdded = true; }

    void reserve(qsizetype rows);
    void appendRows(const ItemRow& row, int count)
    {
        m_rows.insert(m_rows.end(), std::size_t(count), row);
    }
    void clear();

    StringPool dates, items, categories, times, stores;

private:
    std::vector<ItemRow> m_rows;
    bool m_taxAdded = false;
};

} // namespace tallyra
