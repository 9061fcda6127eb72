#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QTreeView;

namespace tallyra {

class DataListModel;
class EditorDialogs;
class EditorLink;
class ItemTable;
struct ItemsBehind;
struct ReportEntry;
struct TallyraState;

// "明細": the item rows behind a bar, sector or entry of a totals report,
// sortable by a click on a column's header, with their count and sum at the
// foot. Ctrl+C copies the chosen rows as tab-separated text; a double-click
// shows a row in the editor; Esc closes. The totals window keeps one and
// shows the items of each click in it.
class FrmItemsBehind : public QWidget {
    Q_OBJECT
public:
    FrmItemsBehind(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                   QWidget* parent = nullptr);

    // Lists the rows of `table` behind `entry` of report `reportName`.
    void showItems(const ItemTable& table, const QString& reportName, const ReportEntry& entry);
    // The chosen rows, in the order and with the columns shown.
    void copyRows();
    // Shows list line `line` in the editor.
    void showLineInEditor(int line);

    DataListModel& list() { return *m_model; }

private:
    std::vector<int> columnsShown() const;

    TallyraState& m_state;
    EditorLink& m_editor;
    EditorDialogs& m_dialogs;
    DataListModel* m_model = nullptr;
    QLabel* m_heading = nullptr;
    QTreeView* m_view = nullptr;
    QLabel* m_foot = nullptr;
};

} // namespace tallyra
