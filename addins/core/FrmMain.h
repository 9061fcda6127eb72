#pragma once

#include "addins/core/AddinProgram.h"
#include "addins/core/RangeMenus.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace addins {

class AddinMessages;
class AddinSession;
class AddinStatusBar;
class FrmDatalist;
class FrmFilter;
class FrmGraph;
class FrmSelected;
class RangeMenuBuilder;

// The main window of Prodigo and Thriftel: the graph, filter and data list
// windows inside it, the data range menu, and the status bar. Closing it ends
// the program.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain(AddinSession& session, const AddinProgram& program, AddinMessages& messages,
            QWidget* parent = nullptr);

    FrmGraph& graph() { return *m_graph; }
    FrmFilter& filter() { return *m_filter; }
    FrmDatalist& dataList() { return *m_dataList; }
    AddinStatusBar& statusPanels() { return *m_status; }
    // The selected-items window while it is open.
    FrmSelected* selectedWindow() const;

    // The data range menu's click: cuts the range, lists it and draws it.
    void selectRange(RangeChoice choice);
    // "画面上に整理": graph on the left two thirds, filter and list on the right.
    void arrangeChildren();
    // Marks the rows of the filter and draws the graph again.
    void refreshGraph();
    // Lists a dropped period, or brings the open list to the front.
    void showSelected(QDate start, QDate end);

    // The session's rows were replaced: the range menu, the filter lists, the
    // data list and the graph follow, on the range and filter they had; a
    // selected-items list of the old rows closes.
    void rowsReplaced();
    // A notice about the data file, in the status bar for a few seconds.
    void showDataNotice(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildRangeMenu();
    QMdiSubWindow* addChild(QWidget* form);
    // Places the children in the client area; `first` leaves room for frames.
    void placeChildren(bool first);
    void showAbout();

    AddinSession& m_session;
    AddinProgram m_program;
    AddinMessages& m_messages;
    AddinStatusBar* m_status = nullptr;
    QMdiArea* m_mdi = nullptr;
    FrmGraph* m_graph = nullptr;
    FrmFilter* m_filter = nullptr;
    FrmDatalist* m_dataList = nullptr;
    QMdiSubWindow* m_graphWindow = nullptr;
    QMdiSubWindow* m_filterWindow = nullptr;
    QMdiSubWindow* m_listWindow = nullptr;
    QMenu* m_rangeMenu = nullptr;
    RangeMenuBuilder* m_rangeItems = nullptr;
    QPointer<FrmSelected> m_selected;
    bool m_placed = false;
};

} // namespace addins
