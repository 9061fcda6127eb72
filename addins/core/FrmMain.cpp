/*
 * Builds the main window: an MDI area holding the graph, filter and data list children, a status
 * bar, and the file, data range, window and help menus. The session is the shared state. Each
 * change to it, a range choice in selectRange or new rows in rowsReplaced, is followed by the same
 * chain: status panel 2, the data list, the graph's rangeChanged, then refreshGraph. refreshGraph
 * hands the filter's record to the graph and then tells the data list its marks changed. Filter
 * changes and periods dropped on the graph arrive as signals, and the children are placed once, on
 * the first show.
 */
#include "addins/core/FrmMain.h"

#include "addins/common/AddinRun.h"
#include "addins/core/AddinSession.h"
#include "addins/core/AddinStatusBar.h"
#include "addins/core/FrmDatalist.h"
#include "addins/core/FrmFilter.h"
#include "addins/core/FrmGraph.h"
#include "addins/core/FrmSelected.h"
#include "addins/core/RangeMenuBuilder.h"
#include "common/text/Twips.h"
#include "common/widgets/FrmAbout.h"
#include "common/widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace addins {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

} // namespace

FrmMain::FrmMain(AddinSession& session, const AddinProgram& program, AddinMessages& messages,
                 QWidget* parent)
    : QMainWindow(parent), m_session(session), m_program(program), m_messages(messages)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(program.title);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_mdi);
    m_status = new AddinStatusBar(this);
    setStatusBar(m_status);

    // The three forms are made without a parent; addSubWindow below puts each inside a subwindow
    // of the MDI area, which then owns it.
    m_graph = new FrmGraph(session, program, *m_status);
    m_filter = new FrmFilter(program.title, messages);
    m_dataList = new FrmDatalist(session, *m_status);
    m_graphWindow = addChild(m_graph);
    m_filterWindow = addChild(m_filter);
    m_listWindow = addChild(m_dataList);

    // The menus come before the first fill because buildRangeMenu reads the session's range menus
    // and choice into the range menu.
    buildMenus();

    // The rest of the start: the lists, the totals (summed with the session)
    // and the first drawing. The children are placed once the client area has its size.
    m_status->setPanelText(2, m_session.rangeStatusText());
    m_dataList->fillDataList();
    m_filter->fillFilterLists(m_session);
    // The filter lists are filled first, since refreshGraph reads the filter's record to mark the
    // rows.
    refreshGraph();

    // Connected after the first drawing, so nothing the filter emits while its lists fill during
    // construction reaches refreshGraph a second time.
    connect(m_filter, &FrmFilter::filterChanged, this, &FrmMain::refreshGraph);
    connect(m_graph, &FrmGraph::periodSelected, this, &FrmMain::showSelected);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // Four fifths of the primary screen's free area each way; for example, a free area of 1920
        // by 1040 gives 1536 by 832.
        resize(free.width() * 4 / 5, free.height() * 4 / 5);
        // rect() is the client rectangle at the origin, so taking its centre from the free area's
        // centre centres the client area, not counting the frame.
        move(free.center() - rect().center());
    }
}

QMdiSubWindow* FrmMain::addChild(QWidget* form)
{
    // The children live as long as the main window: no close button, and a
    // close from the window menu is turned down.
    QMdiSubWindow* window =
        m_mdi->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowMinMaxButtonsHint);
    // The filter watches the subwindows themselves, so eventFilter sees their Close events.
    window->installEventFilter(this);
    return window;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close &&
        (watched == m_graphWindow || watched == m_filterWindow || watched == m_listWindow)) {
        // The close is ignored and consumed; any other event, or a close of another object, goes
        // on to QMainWindow.
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("終了(&X)"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_rangeMenu = menuBar()->addMenu(QStringLiteral("データ範囲(&R)"));
    m_rangeMenu->setObjectName(QStringLiteral("mnuRange"));
    m_rangeItems = new RangeMenuBuilder(*m_rangeMenu, this);
    connect(m_rangeItems, &RangeMenuBuilder::chosen, this, &FrmMain::selectRange);
    buildRangeMenu();

    QMenu* window = menuBar()->addMenu(QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    QAction* arrange = window->addAction(QStringLiteral("画面上に整理"));
    arrange->setObjectName(QStringLiteral("mnuArrange"));
    connect(arrange, &QAction::triggered, this, &FrmMain::arrangeChildren);

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(QStringLiteral("バージョン情報"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &FrmMain::showAbout);
}

void FrmMain::buildRangeMenu()
{
    // Checks the session's current choice, so after new rows the menu shows the range that was
    // kept.
    m_rangeItems->rebuild(m_session.rangeMenus(), m_session.rangeChoice());
}

void FrmMain::selectRange(RangeChoice choice)
{
    // The session cuts the range first: the status text, the data list and the graph all read the
    // new range.
    m_session.selectRange(choice);
    m_status->setPanelText(2, m_session.rangeStatusText());
    m_rangeItems->check(choice);
    m_dataList->fillDataList();
    // rangeChanged comes before the redraw, so a drag made on the old graph does not carry into
    // the new one.
    m_graph->rangeChanged();
    refreshGraph();
}

void FrmMain::rowsReplaced()
{
    // Unlike a range choice, new rows also rebuild the range menu and the filter lists, since both
    // are built from the rows.
    buildRangeMenu();
    m_status->setPanelText(2, m_session.rangeStatusText());
    // Its rows were the old file's.
    if (m_selected)
        m_selected->close();
    m_filter->fillFilterLists(m_session);
    m_dataList->fillDataList();
    m_graph->rangeChanged();
    refreshGraph();
}

void FrmMain::showDataNotice(const QString& text)
{
    m_status->showMessage(text, TitleNoticeMs);
}

void FrmMain::refreshGraph()
{
    m_graph->refreshGraph(m_filter->filterRecord());
    // Runs after the graph has marked the filter's rows, so the data list reads the new marks.
    m_dataList->marksChanged();
}

void FrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later show events, such as a restore from minimized, leave the user's arrangement alone.
    if (m_placed)
        return;
    m_placed = true;
    placeChildren(true);
}

void FrmMain::placeChildren(bool first)
{
    const QSize client = m_mdi->viewport()->size();
    // The layout is worked in twips and turned back into pixels for each window.
    const double W = pixelsToTwips(client.width());
    const double H = pixelsToTwips(client.height());
    auto place = [](QMdiSubWindow* window, double x, double y, double w, double h) {
        // A minimized or maximized subwindow is made normal first, so the geometry set next is the
        // one it shows with.
        if (window->isMinimized() || window->isMaximized())
            window->showNormal();
        window->setGeometry(twipsToPixels(x), twipsToPixels(y), twipsToPixels(w), twipsToPixels(h));
        window->show();
    };
    // The first placing takes 30 twips off the graph and list heights; with H at 9000, the graph
    // is 8970 high and the list 4470 high starting at 4500.
    if (first) {
        place(m_graphWindow, 0, 0, 2 * W / 3, H - 30);
        place(m_filterWindow, 2 * W / 3, 0, W / 3, H / 2);
        place(m_listWindow, 2 * W / 3, H / 2, W / 3, H / 2 - 30);
    } else {
        place(m_graphWindow, 0, 0, 2 * W / 3, H);
        place(m_filterWindow, 2 * W / 3, 0, W / 3, H / 2);
        place(m_listWindow, 2 * W / 3, H / 2, W / 3, H / 2);
    }
}

void FrmMain::arrangeChildren()
{
    placeChildren(false);
}

void FrmMain::showAbout()
{
    widgets::FrmAbout about(m_program.title, m_program.description, m_program.version, this);
    // Modal: exec returns only once the about box is closed, and the box lives on this stack
    // frame.
    about.exec();
}

FrmSelected* FrmMain::selectedWindow() const
{
    // m_selected is a QPointer, so this turns null once the selected window closes and is deleted.
    return m_selected;
}

void FrmMain::showSelected(QDate start, QDate end)
{
    if (m_selected) {
        // One list at a time: a further drop only brings it forward.
        if (m_selected->isMinimized())
            m_selected->showNormal();
        m_selected->raise();
        m_selected->activateWindow();
        return;
    }
    // It has this window as its parent but opens as a window of its own; it copies the period's
    // rows itself.
    m_selected = new FrmSelected(m_session, start, end,
                                 m_program.title + QStringLiteral(" - 選択された明細"), this);
    // Beside the main window, which it lists a part of; its frame as thick as the main window's.
    if (const QScreen* screen = this->screen()) {
        // The thickness of this window's frame, added to the new window's size because it has not
        // been shown yet.
        const QSize frame = frameGeometry().size() - size();
        m_selected->move(widgets::besideWindow(frameGeometry(), m_selected->size() + frame,
                                               screen->availableGeometry()));
    }
    // Placed beside this window's frame within the screen's free area before it shows, so it never
    // appears elsewhere first.
    m_selected->show();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // The selected items go with the program.
    if (m_selected)
        m_selected->close();
    QMainWindow::closeEvent(event);
}

} // namespace addins
