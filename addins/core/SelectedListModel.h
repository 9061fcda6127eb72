#pragma once

#include <QAbstractTableModel>
#include <QModelIndexList>

#include <vector>

namespace addins {

class AddinSession;

// The items of a dragged period: 明細, 分類, 金額, 店名, 日付, 時間. A header
// click flips the order and sorts by that column; selections follow their rows.
class SelectedListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `rows` index the session's data range.
    SelectedListModel(const AddinSession& session, std::vector<int> rows,
                      QObject* parent = nullptr);

    // A click on the header of `column`: the order flips, then the rows are
    // sorted by the column (not for the time column, which only flips the order).
    void headerClicked(int column);
    Qt::SortOrder sortOrder() const { return m_order; }
    void setSortOrder(Qt::SortOrder order) { m_order = order; }

    // Sum of the amounts of the listed rows of `indexes` (each row once).
    double sumOf(const QModelIndexList& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const AddinSession& m_session;
    std::vector<int> m_rows;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

} // namespace addins
