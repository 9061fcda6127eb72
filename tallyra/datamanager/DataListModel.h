#pragma once

#include "tallyra/datamanager/DataRowFormat.h"
#include "tallyra/parser/ItemTable.h"

#include <QAbstractTableModel>

#include <vector>

namespace tallyra {

// The data list: a snapshot of the item table's rows (all of them, or those a
// filter kept) in display order. Cells are made when a view asks for them, so
// a million rows cost their ids, not six million texts.
class DataListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Lists the given rows of `table`, in that order; the table is copied, so
    // later parses do not change what is shown.
    void showRows(const ItemTable& table, std::vector<int> rows);
    void showAllRows(const ItemTable& table);

    // The sum of the listed amounts.
    double sum() const { return m_sum; }
    // The item table row shown on list line `line`.
    int tableRow(int line) const { return m_rows[std::size_t(line)]; }
    QString cell(int line, int column) const;

    // Lines `lines`, each a line of its `columns` cells joined by tabs, as a
    // table pastes elsewhere; every line ends with a line break. A cell that
    // holds a tab, a line break or a quote is quoted, its quotes doubled.
    QString linesAsTabText(const std::vector<int>& lines, const std::vector<int>& columns) const;

    // A click on the header of `column`: the direction reverses, then the
    // rows are sorted once by that column's text (the amount as text padded
    // to 15 characters). Equal texts keep their order.
    void sortByHeader(int column);
    Qt::SortOrder sortOrder() const { return m_order; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Every row's sort key as a rank among the column's distinct texts.
    std::vector<int> sortRanks(int column) const;

    ItemTable m_table;
    std::vector<int> m_rows;
    std::vector<QString> m_dateCells; // by date id
    std::vector<QString> m_timeCells; // by time id
    double m_sum = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

} // namespace tallyra
