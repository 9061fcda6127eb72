#pragma once

#include <QAbstractTableModel>
#include <QColor>

namespace addins {

class AddinSession;

// The data list: the rows of the session's data range, cells made when the
// view asks for them, so hundreds of thousands of rows cost nothing extra.
// Rows the filter marks show in the highlight colours.
class RangeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Store = 0, Date, Time, Item, Category, Amount, ColumnCount };

    explicit RangeListModel(const AddinSession& session, QObject* parent = nullptr);

    // The range was cut anew.
    void rangeChanged();
    // The filter marked other rows.
    void marksChanged();
    void setHighlight(const QColor& background, const QColor& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool isMarked(int row) const;

    const AddinSession& m_session;
    int m_rows = 0; // as the view last heard of them
    QColor m_highlight;
    QColor m_highlightText;
};

} // namespace addins
