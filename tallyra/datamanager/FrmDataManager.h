#pragma once

#include "tallyra/datamanager/FrmSyuukeiDsp.h"
#include "tallyra/editor/DataManagerLink.h"
#include "tallyra/editor/EditorLink.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTreeView;

namespace widgets {
class PictureBox;
}

namespace tallyra {

class DataListModel;
class EditorDialogs;
class FilterPanel;
struct TallyraState;

// The one totals window: made for the first report, made again after the
// user closed it, and outliving every data manager window, since a manager
// closed and opened again shows its reports in the same window. It stays in
// front of the editor.
class TotalsWindowOwner {
public:
    TotalsWindowOwner(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                      QWidget* inFrontOf)
        : m_state(state), m_editor(editor), m_dialogs(dialogs), m_inFrontOf(inFrontOf)
    {
    }
    ~TotalsWindowOwner();
    TotalsWindowOwner(const TotalsWindowOwner&) = delete;
    TotalsWindowOwner& operator=(const TotalsWindowOwner&) = delete;

    FrmSyuukeiDsp& window();
    // None before the first report or once the user closed it.
    FrmSyuukeiDsp* shown() const { return m_window; }

private:
    TallyraState& m_state;
    EditorLink& m_editor;
    EditorDialogs& m_dialogs;
    QWidget* m_inFrontOf;
    QPointer<FrmSyuukeiDsp> m_window;
};

// The data manager: the item rows as a sortable list, the store and category
// names for spotting variants, and the totals reports with the add-ins. The
// editor drives it through command texts written into `Commander`.
class FrmDataManager : public QWidget {
    Q_OBJECT
public:
    FrmDataManager(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                   TotalsWindowOwner& totals, QWidget* parent = nullptr);
    ~FrmDataManager() override;

    // Writes a text into Commander, which runs the command it names at once.
    void writeCommand(const QString& command);

    void ShowDataList();
    void ShowNameCheck();
    void ShowTotalsList();
    // Parses the editor text, runs the tax pass, writes receipt.dat and shows
    // the page shown last again.
    void ReloadData();
    // A double-click on row `row` of the totals list.
    void OpenReport(int row);
    // A double-click on line `line` of the data list: the item in the editor.
    void jumpToItem(int line);
    void applyFilter();

    DataListModel& dataList() { return *m_model; }
    // The totals window of the report opened last; none before the first or once closed.
    FrmSyuukeiDsp* totalsWindow() const { return m_totals.shown(); }
    // The add-in names of the totals list, as last listed.
    const QStringList& addins() const { return m_addins; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void layOut();
    void setSumPrice(double sum);
    void closeEvent(QCloseEvent* event) override;

private:
    void showListUnsorted();
    enum class Page { DataList, NameCheck, TotalsList };

    void buildControls();
    void runCommand(const QString& text);
    void onTabChanged(int index);
    void bringPageToFront(Page page);
    void setNameCheckRanges();
    void openFilterPanel();
    QStringList filterItems(int condition);
    QMessageBox::StandardButton tell(const QString& text);

    TallyraState& m_state;
    EditorLink& m_editor;
    EditorDialogs& m_dialogs;
    TotalsWindowOwner& m_totals;
    bool m_reloading = false;
    QStringList m_addins;

    QTabBar* m_tabs = nullptr;
    QFrame* m_base = nullptr;
    QTreeView* m_list = nullptr;
    DataListModel* m_model = nullptr;
    QFrame* m_checkBase = nullptr;
    QFrame* m_checkPanel = nullptr;
    widgets::PictureBox* m_checkDsp = nullptr;
    QScrollBar* m_checkVS = nullptr;
    QScrollBar* m_checkHS = nullptr;
    QFrame* m_totalsBase = nullptr;
    QLabel* m_termLabel = nullptr;
    QListWidget* m_totalsList = nullptr;
    QPushButton* m_cmdFilter = nullptr;
    QLineEdit* m_sumPrice = nullptr;
    FilterPanel* m_filter = nullptr;
    QLineEdit* m_commander = nullptr;
};

// Opens the data manager for the editor, creating it on first use, and
// passes the editor's commands on while it is open.
class DataManagerLauncher : public DataManagerLink {
public:
    DataManagerLauncher(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs)
        : m_state(state), m_editor(editor), m_dialogs(dialogs),
          m_totals(state, editor, dialogs, editor.editorWindow())
    {
    }
    ~DataManagerLauncher() override;

    void open() override;
    void writeCommand(const QString& command) override;
    void close() override;
    FrmDataManager* window() const { return m_window; }

private:
    TallyraState& m_state;
    EditorLink& m_editor;
    EditorDialogs& m_dialogs;
    TotalsWindowOwner m_totals;
    QPointer<FrmDataManager> m_window;
};

} // namespace tallyra
