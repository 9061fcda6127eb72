#pragma once

#include <QWidget>

class QTableView;

namespace addins {

class AddinSession;
class AddinStatusBar;
class RangeListModel;

// The data list window "データリスト": the rows of the data range in
// `ListView1`, the rows the filter marks highlighted, their total in status
// panel 1.
class FrmDatalist : public QWidget {
    Q_OBJECT
public:
    FrmDatalist(const AddinSession& session, AddinStatusBar& status, QWidget* parent = nullptr);

    // FillDataList: lists the range anew and shows its total.
    void fillDataList();
    // The filter marked other rows.
    void marksChanged();

    RangeListModel& model() { return *m_model; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void takeHighlight();

    const AddinSession& m_session;
    AddinStatusBar& m_status;
    RangeListModel* m_model = nullptr;
    QTableView* m_list = nullptr;
};

} // namespace addins
