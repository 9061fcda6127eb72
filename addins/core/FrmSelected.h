#pragma once

#include <QDate>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace addins {

class AddinSession;
class SelectedListModel;

// The items of a period dragged over the graph, most expensive first, with
// the sum of the items the user selects. It lists what the range held when
// it opened: a later range change leaves it as it is.
class FrmSelected : public QWidget {
    Q_OBJECT
public:
    FrmSelected(const AddinSession& session, QDate start, QDate end, const QString& title,
                QWidget* parent = nullptr);
    ~FrmSelected() override;

    SelectedListModel& model() { return *m_model; }
    QDate start() const { return m_start; }
    QDate end() const { return m_end; }

private:
    void headerClicked(int column);
    void showSelectedSum();

    QDate m_start;
    QDate m_end;
    // The period's rows, copied: the list keeps them whatever range the main window cuts next.
    std::unique_ptr<AddinSession> m_rows;
    SelectedListModel* m_model = nullptr;
    QTableView* m_list = nullptr;
    QLineEdit* m_sum = nullptr;
    int m_sortedColumn = -1;
    Qt::SortOrder m_sortedOrder = Qt::AscendingOrder;
};

} // namespace addins
