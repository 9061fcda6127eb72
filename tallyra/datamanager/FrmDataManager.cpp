/*
 * Runs the data manager window: a tab bar over three pages that share one frame (the data list,
 * the store and category name check drawn into a picture, and the totals list of reports and
 * add-ins), plus the filter button, the list total and a floating filter panel. Each Show method
 * records its page in the shared state, brings that page forward and rebuilds its content from the
 * parsed item table. Commands arrive as text through a hidden line edit whose change signal
 * dispatches them, so a reload can show the current page again. Size and position are saved in
 * twips on close and restored on the next construction.
 */
#include "tallyra/datamanager/FrmDataManager.h"

#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/AddinPrograms.h"
#include "tallyra/datamanager/DataFilter.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/DataListView.h"
#include "tallyra/datamanager/DataManagerCommand.h"
#include "tallyra/datamanager/DataManagerLayout.h"
#include "tallyra/datamanager/EditorJump.h"
#include "tallyra/datamanager/DataRowFormat.h"
#include "tallyra/datamanager/FilterPanel.h"
#include "tallyra/datamanager/FrmSyuukeiDsp.h"
#include "tallyra/datamanager/NameCheck.h"
#include "tallyra/datamanager/ReloadData.h"
#include "tallyra/datamanager/TotalsListRows.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrameColour.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/files/TextFileNames.h"
#include "tallyra/totals/SumTotals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace tallyra {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

// Used when the saved width or height is zero.
constexpr QSize DefaultSize(640, 460);
// The name-check panel and its picture surface share this colour, so the drawn lines sit on the
// same background.
const QColor NameCheckYellow(0xFF, 0xFF, 0xE0); // &HE0FFFF

// Enter on the totals list opens the row, like a double-click.
class TotalsListKeys : public QObject {
public:
    // Parented to the list, so it lives and dies with it.
    TotalsListKeys(QListWidget* list, std::function<void()> open)
        : QObject(list), m_open(std::move(open))
    {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_open();
        // Returning true consumes Enter so the list does not handle it as well; every other event
        // passes through.
        return true;
    }

private:
    std::function<void()> m_open;
};

} // namespace

FrmDataManager::FrmDataManager(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                               TotalsWindowOwner& totals, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_editor(editor), m_dialogs(dialogs),
      m_totals(totals)
{
    setObjectName(QStringLiteral("frmDataManager"));
    // Closing deletes this window.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    // The controls must exist before the text font reaches the name-check surface and the totals
    // list.
    const QFont textFont(m_state.settings.textfontname);
    m_checkDsp->surface().setFontName(m_state.settings.textfontname);
    m_totalsList->setFont(textFont);
    // Cleared again in closeEvent.
    m_state.dataManagerOpen = true;

    const Settings& s = m_state.settings;
    // The saved rectangle is in twips; a zero width or height means none was saved.
    if (s.subwidth != 0 && s.subheight != 0)
        setGeometry(
            twipsToPixels(QRect(int(s.subleft), int(s.subtop), int(s.subwidth), int(s.subheight))));
    else
        resize(DefaultSize);
    setWindowTitle(QStringLiteral("Tallyra - データ表示 - ") +
                   captionFileName(m_state.currentFile));
    // Shown after sizing, so the first layout uses the final size.
    ShowDataList();
}

FrmDataManager::~FrmDataManager() = default;

void FrmDataManager::buildControls()
{
    // Tab indexes 0, 1 and 2 are the page indexes used by onTabChanged and bringPageToFront.
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStripmain"));
    m_tabs->addTab(QStringLiteral("データリスト"));
    m_tabs->addTab(QStringLiteral("店名・分類名リスト"));
    m_tabs->addTab(QStringLiteral("集計"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    connect(m_tabs, &QTabBar::currentChanged, this, &FrmDataManager::onTabChanged);

    m_base = new QFrame(this);
    m_base->setObjectName(QStringLiteral("Base"));
    m_base->setFrameShape(QFrame::StyledPanel);
    m_base->setAutoFillBackground(true);
    m_base->setBackgroundRole(QPalette::Button);

    // The data list.
    m_model = new DataListModel(this);
    m_list = new QTreeView(m_base);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setModel(m_model);
    setUpDataListView(*m_list);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The spare width of a wider window goes to the last column.
    m_list->header()->setStretchLastSection(true);
    // A header click sorts the model itself under a wait cursor, and the header's arrow follows
    // the model's order.
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_model->sortByHeader(column);
        QApplication::restoreOverrideCursor();
        m_list->header()->setSortIndicator(column, m_model->sortOrder());
    });
    // A double-click jumps the editor to that row's item.
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { jumpToItem(index.row()); });

    // The name check.
    m_checkBase = new QFrame(m_base);
    m_checkBase->setObjectName(QStringLiteral("Checkbase"));
    m_checkBase->setAutoFillBackground(true);
    m_checkPanel = new QFrame(m_checkBase);
    m_checkPanel->setObjectName(QStringLiteral("Checkpanel"));
    m_checkPanel->setAutoFillBackground(true);
    QPalette yellow = m_checkPanel->palette();
    yellow.setColor(QPalette::Window, NameCheckYellow);
    m_checkPanel->setPalette(yellow);
    m_checkDsp = new widgets::PictureBox(m_checkPanel);
    m_checkDsp->setObjectName(QStringLiteral("checkDsp"));
    m_checkDsp->surface().setBackColor(NameCheckYellow);
    m_checkVS = new QScrollBar(Qt::Vertical, m_checkBase);
    m_checkVS->setObjectName(QStringLiteral("CheckVS"));
    m_checkHS = new QScrollBar(Qt::Horizontal, m_checkBase);
    m_checkHS->setObjectName(QStringLiteral("CheckHS"));
    // The ranges start at zero; setNameCheckRanges sets the maximums once sizes are known.
    for (QScrollBar* bar : {m_checkVS, m_checkHS}) {
        bar->setRange(0, 0);
        bar->setPageStep(39);
    }
    // Each scroll step moves the picture by NameCheckScrollPixels pixels, negative, so it slides
    // up or left.
    connect(m_checkVS, &QScrollBar::valueChanged, this,
            [this](int v) { m_checkDsp->move(m_checkDsp->x(), -NameCheckScrollPixels * v); });
    connect(m_checkHS, &QScrollBar::valueChanged, this,
            [this](int v) { m_checkDsp->move(-NameCheckScrollPixels * v, m_checkDsp->y()); });

    // The totals list.
    m_totalsBase = new QFrame(m_base);
    m_totalsBase->setObjectName(QStringLiteral("SyuukeiBase"));
    m_totalsBase->setAutoFillBackground(true);
    QPalette white = m_totalsBase->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_totalsBase->setPalette(white);
    m_termLabel = new QLabel(QStringLiteral("(期間)"), m_totalsBase);
    m_termLabel->setObjectName(QStringLiteral("Termlabel"));
    m_termLabel->move(8, 6);
    m_totalsList = new QListWidget(m_totalsBase);
    m_totalsList->setObjectName(QStringLiteral("Syuukeilist"));
    // Double-click and Enter both open the current row.
    connect(m_totalsList, &QListWidget::itemDoubleClicked, this,
            [this] { OpenReport(m_totalsList->currentRow()); });
    new TotalsListKeys(m_totalsList, [this] { OpenReport(m_totalsList->currentRow()); });

    m_cmdFilter = new QPushButton(QStringLiteral("フィルター"), this);
    m_cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    m_cmdFilter->resize(80, 22);
    connect(m_cmdFilter, &QPushButton::clicked, this, &FrmDataManager::openFilterPanel);
    m_sumPrice = new QLineEdit(this);
    m_sumPrice->setObjectName(QStringLiteral("SumPrice"));
    // Read-only rather than disabled: a disabled box greys its text out.
    m_sumPrice->setReadOnly(true);
    m_sumPrice->setFocusPolicy(Qt::NoFocus);
    m_sumPrice->setAlignment(Qt::AlignRight);
    // A fresh window shows a sum of 0 until a list is made.
    m_sumPrice->setText(sumPriceText(0));
    m_sumPrice->resize(220, 22);

    m_filter = new FilterPanel(this);
    m_filter->hide();
    m_filter->setItemSource([this](FilterPanel::Condition c) { return filterItems(int(c)); });
    // Ticking the month condition puts the table's period, joined by ～ without spaces, in the term
    // label.
    connect(m_filter, &FilterPanel::monthTicked, this,
            [this] { m_termLabel->setText(periodText(m_state.results.itemTable, u"～")); });
    connect(m_filter, &FilterPanel::okPressed, this, &FrmDataManager::applyFilter);

    // The three pages' hidden buttons: their clicks are the pages' show commands.
    const struct {
        const char* name;
        const char16_t* caption;
        void (FrmDataManager::*show)();
    } pageButtons[] = {{"Datalist_on", u"データリスト", &FrmDataManager::ShowDataList},
                       {"Doublecheck_On", u"店名・分類名", &FrmDataManager::ShowNameCheck},
                       {"Syuukei_on", u"集計", &FrmDataManager::ShowTotalsList}};
    for (const auto& b : pageButtons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->hide();
        connect(button, &QPushButton::clicked, this, b.show);
    }

    // The text is set before the connection, so the initial "Commander" runs nothing.
    m_commander = new QLineEdit(QStringLiteral("Commander"), this);
    m_commander->setObjectName(QStringLiteral("Commander"));
    m_commander->hide();
    // textChanged fires only when the text changes, so the same command written twice runs once
    // unless something else is written in between.
    connect(m_commander, &QLineEdit::textChanged, this, &FrmDataManager::runCommand);
}

void FrmDataManager::writeCommand(const QString& command)
{
    m_commander->setText(command);
}

// Text that does not parse as a command, such as an empty one, does nothing.
void FrmDataManager::runCommand(const QString& text)
{
    const std::optional<DataManagerCommand> command = parseDataManagerCommand(text);
    if (!command)
        return;
    using Kind = DataManagerCommand::Kind;
    switch (command->kind) {
    case Kind::ShowDataList: ShowDataList(); break;
    case Kind::ShowNameCheck: ShowNameCheck(); break;
    case Kind::ShowTotalsList: ShowTotalsList(); break;
    case Kind::Reload: ReloadData(); break;
    case Kind::OpenReport: OpenReport(m_totalsList->currentRow()); break;
    // Only moves the current row; OpenReport acts on it when asked.
    case Kind::SelectRow: m_totalsList->setCurrentRow(command->row); break;
    }
}

void FrmDataManager::onTabChanged(int index)
{
    // The filter panel never stays open across a tab change.
    m_filter->hide();
    switch (index) {
    case 0: ShowDataList(); break;
    case 1: ShowNameCheck(); break;
    case 2: ShowTotalsList(); break;
    default: break;
    }
    // Pending events, repaints included, are handled before returning.
    QApplication::processEvents();
}

void FrmDataManager::bringPageToFront(Page page)
{
    // The tab names the page on show, whichever way it was reached.
    {
        // Without the blocker, setting the index would emit currentChanged and run onTabChanged,
        // showing the page a second time.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(int(page));
    }
    m_list->setVisible(page == Page::DataList);
    m_checkBase->setVisible(page == Page::NameCheck);
    m_totalsBase->setVisible(page == Page::TotalsList);
    // The filter and the list sum belong to the data list.
    m_cmdFilter->setVisible(page == Page::DataList);
    m_sumPrice->setVisible(page == Page::DataList);
    // Runs after the visibility changes, since layOut reads whether the sum is hidden.
    layOut(); // the list total may need a row of its own
    if (page != Page::DataList)
        m_filter->hide();
    // The name check's scroll bars take the focus on the list and name pages,
    // the totals list only on its own page.
    const bool namePages = page != Page::TotalsList;
    m_checkVS->setFocusPolicy(namePages ? Qt::StrongFocus : Qt::NoFocus);
    m_checkHS->setFocusPolicy(namePages ? Qt::StrongFocus : Qt::NoFocus);
    m_totalsList->setFocusPolicy(namePages ? Qt::NoFocus : Qt::StrongFocus);
}

void FrmDataManager::ShowDataList()
{
    // currentView 0, 1 and 2 name the page that pageCommand shows again after a reload.
    m_state.currentView = 0;
    bringPageToFront(Page::DataList);
    const ItemTable& table = m_state.results.itemTable;
    // An empty table leaves the rows shown before on the list.
    if (table.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->showAllRows(table);
    QApplication::restoreOverrideCursor();
    // The new rows are in table order, the sum is the model's, and every filter condition is
    // unticked.
    showListUnsorted();
    setSumPrice(m_model->sum());
    m_filter->untickAll();
}

void FrmDataManager::ShowNameCheck()
{
    m_state.currentView = 1;
    bringPageToFront(Page::NameCheck);
    // The name-check text is rebuilt from the table on every showing.
    const NameCheckPage page = BuildNameCheck(m_state.results.itemTable, m_state.totals);
    drawing::PictureSurface& s = m_checkDsp->surface();
    // The surface is sized in twips: the fixed width and the page's height in pixels, converted.
    s.resize(pixelsToTwips(NameCheckWidthPixels), pixelsToTwips(page.heightPixels));
    s.clear();
    for (const QString& line : page.lines)
        s.printLine({line});
    m_checkDsp->updateFromSurface();
    m_checkDsp->move(0, 0);
    // Scroll back to the top left, then size the ranges to the new picture.
    m_checkVS->setValue(0);
    m_checkHS->setValue(0);
    setNameCheckRanges();
}

void FrmDataManager::setNameCheckRanges()
{
    // The vertical range compares the panel's height with the drawn picture's; the horizontal one
    // compares its width with the fixed width.
    m_checkVS->setMaximum(nameCheckScrollRange(m_checkPanel->height(), m_checkDsp->height()));
    m_checkHS->setMaximum(nameCheckScrollRange(m_checkPanel->width(), NameCheckWidthPixels));
}

void FrmDataManager::ShowTotalsList()
{
    m_state.currentView = 2;
    bringPageToFront(Page::TotalsList);
    const ItemTable& table = m_state.results.itemTable;
    // An empty table shows the placeholder period.
    m_termLabel->setText(table.isEmpty() ? QStringLiteral("(期間)") : periodText(table, u" ～ "));
    m_termLabel->adjustSize();
    // Add-ins are listed anew on each showing, with this program's own file name passed alongside
    // its folder; OpenReport indexes the stored list by row.
    m_addins = listAddins(m_state.programFolder,
                          QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    m_totalsList->clear();
    m_totalsList->addItems(totalsListRows(m_addins));
    m_totalsList->setFocus();
}

void FrmDataManager::ReloadData()
{
    // A reload asked for while one runs (a key held down) waits for none.
    if (m_reloading)
        return;
    m_reloading = true;
    m_editor.setReloadEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The reload works on the editor's current receipt text.
    const ReloadOutcome outcome = tallyra::ReloadData(m_state, m_editor.receiptText());
    QApplication::restoreOverrideCursor();
    // An incomplete parse and a failed write each get their own message.
    if (!outcome.parse.complete)
        tell(outcome.parse.message);
    if (const QString failure = outcome.writeFailureMessage(); !failure.isEmpty())
        tell(failure);
    // Writing an empty text first makes the page command a change, so the current page shows again
    // even when the same command was written last.
    writeCommand(QString());
    writeCommand(pageCommand(m_state.currentView).toString());
    // Reset only after the page has shown again.
    m_reloading = false;
}

void FrmDataManager::OpenReport(int row)
{
    // With no data, no report or add-in opens.
    if (m_state.results.itemTable.isEmpty())
        return;
    // Rows from FirstAddinRow on are add-ins; the rows above are reports, checked by isReportRow.
    if (row >= FirstAddinRow) {
        // "(なし)" stands for no program: say where add-ins would be found.
        if (m_addins.isEmpty()) {
            // Only the first add-in row answers, with the folder to put programs in.
            if (row == FirstAddinRow)
                tell(QStringLiteral("アドインがインストールされていません。\n"
                                    "アドインのプログラムは %1 に置きます。")
                         .arg(QDir::toNativeSeparators(m_state.programFolder)));
            return;
        }
        // Rows past the listed add-ins are ignored.
        if (row - FirstAddinRow >= m_addins.size())
            return;
        // The add-in is passed exportFilePath for the current state.
        const AddinStart start = startAddin(m_state.programFolder, m_addins[row - FirstAddinRow],
                                            exportFilePath(m_state));
        if (!start.started)
            tell(start.message);
        return;
    }
    if (!isReportRow(row))
        return;
    // The totals window is made on first use and takes the base frame's button colour.
    m_totals.window().showReport(row, m_base->palette().color(QPalette::Button));
}

void FrmDataManager::jumpToItem(int line)
{
    // The cells are read from the model, so a sorted or filtered list still gives that row's own
    // date and item.
    const std::optional<QString> failure = showItemInEditor(
        m_editor, m_state, m_model->cell(line, ListDate), m_model->cell(line, ListItem));
    if (failure) {
        tell(*failure);
        // A failed jump shows its message and closes the data manager.
        close();
    }
}

void FrmDataManager::openFilterPanel()
{
    // The panel's right edge meets the window's, just under the filter button.
    m_filter->move(width() - m_filter->width(), m_cmdFilter->y() + m_cmdFilter->height());
    m_filter->raise();
    m_filter->show();
}

QStringList FrmDataManager::filterItems(int condition)
{
    const ItemTable& table = m_state.results.itemTable;
    switch (FilterPanel::Condition(condition)) {
    case FilterPanel::Store:
        ListStores(table, m_state.totals);
        // ListStores fills the shared StoreList; its first entry is dropped.
        return m_state.totals.StoreList.mid(1);
    case FilterPanel::Month: return monthItems(table);
    case FilterPanel::Category: {
        SumByCategory(table, m_state.totals);
        QStringList names;
        for (const KeyTotal& c : m_state.totals.CategoryTotals) {
            // An empty category is offered under the uncategorised name, and each name appears
            // once.
            const QString name = c.key.isEmpty() ? QString::fromUtf16(UncategorisedItem) : c.key;
            if (!names.contains(name))
                names << name;
        }
        return names;
    }
    default: return {};
    }
}

void FrmDataManager::applyFilter()
{
    // Unchosen list conditions are unticked before they are read.
    m_filter->dropUnchosen();
    FilterConditions conditions = m_filter->conditions();
    if (m_filter->isTicked(FilterPanel::Date)) {
        const QString typed = m_filter->dateText();
        // A blank date unticks the condition and filters nothing by date; an unreadable one shows
        // a message and closes the window without filtering.
        if (text::trimSpaces(typed).isEmpty()) {
            m_filter->setTicked(FilterPanel::Date, false);
        } else if (const auto wanted = readWantedDate(typed)) {
            // The typed date becomes the item table's own date text.
            conditions.date = wanted->tableText();
        } else {
            tell(QStringLiteral("日付の指定が間違っています。"));
            close();
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ItemTable& table = m_state.results.itemTable;
    m_model->showRows(table, FilterRows(table, conditions));
    QApplication::restoreOverrideCursor();
    // Filtered rows arrive in table order, so the sort mark is cleared and the sum redone.
    showListUnsorted();
    m_filter->hide();
    setSumPrice(m_model->sum());
}

void FrmDataManager::showListUnsorted()
{
    // A list made anew is in text order: no column may keep a sort mark.
    m_list->header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void FrmDataManager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A minimized window keeps its layout.
    if (isMinimized())
        return;
    layOut();
    // A resize puts the name check back at its top left, since its ranges change.
    m_checkDsp->move(0, 0);
    m_checkVS->setValue(0);
    m_checkHS->setValue(0);
}

void FrmDataManager::setSumPrice(double sum)
{
    m_sumPrice->setText(sumPriceText(sum));
    // A new text width can move the total into a row of its own.
    layOut();
}

void FrmDataManager::layOut()
{
    TopRowSizes top;
    const int lastTab = m_tabs->count() - 1;
    // The tabs' width is the last tab's right edge plus one.
    top.tabsWidth = m_tabs->tabRect(lastTab).right() + 1;
    top.tabsHeight = m_tabs->sizeHint().height();
    top.filterButton = m_cmdFilter->size();
    // The text, the frame and the inner margins of a line edit.
    top.sumTextWidth = m_sumPrice->fontMetrics().horizontalAdvance(m_sumPrice->text()) + 12;
    // isHidden, not isVisible, so the page choice counts even before the window shows.
    top.sumShown = !m_sumPrice->isHidden();
    const DataManagerLayout l = layoutDataManager(size(), top);
    m_tabs->setGeometry(l.tabs);
    m_base->setGeometry(l.base);
    // The three pages share one rectangle inside the base; only one is visible.
    for (QWidget* page : {static_cast<QWidget*>(m_checkBase), static_cast<QWidget*>(m_totalsBase),
                          static_cast<QWidget*>(m_list)})
        page->setGeometry(l.page);
    m_totalsList->setGeometry(l.totalsList);
    const int cw = m_checkBase->width(), ch = m_checkBase->height();
    // The panel leaves 22 and 16 pixels at the right and bottom for the 17-pixel scroll bars.
    m_checkPanel->setGeometry(-1, -1, cw - 22, ch - 16);
    m_checkVS->setGeometry(cw - 24, -1, 17, ch - 16);
    m_checkHS->setGeometry(-1, ch - 18, cw - 22, 17);
    m_cmdFilter->setGeometry(l.filterButton);
    m_sumPrice->setGeometry(l.sumPrice);
    // The ranges follow the panel's new size.
    setNameCheckRanges();
}

void FrmDataManager::closeEvent(QCloseEvent* event)
{
    // The window is put back to its normal state; normalGeometry, when valid, gives the restored
    // rectangle to save.
    setWindowState(Qt::WindowNoState);
    m_state.dataManagerOpen = false;
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    Settings& s = m_state.settings;
    // Stored in twips and read back by the constructor.
    s.subleft = pixelsToTwips(g.left());
    s.subtop = pixelsToTwips(g.top());
    s.subwidth = pixelsToTwips(g.width());
    s.subheight = pixelsToTwips(g.height());
    event->accept();
}

QMessageBox::StandardButton FrmDataManager::tell(const QString& text)
{
    // Every message is an information box with a single OK.
    return m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"), text,
                             QMessageBox::Ok);
}

TotalsWindowOwner::~TotalsWindowOwner()
{
    // The owner deletes the totals window it made.
    delete m_window;
}

FrmSyuukeiDsp& TotalsWindowOwner::window()
{
    // Made on first use.
    if (!m_window)
        m_window = new FrmSyuukeiDsp(m_state, m_editor, m_dialogs, m_inFrontOf);
    return *m_window;
}

DataManagerLauncher::~DataManagerLauncher()
{
    delete m_window;
}

void DataManagerLauncher::open()
{
    // Made on the first open; later opens reuse it.
    if (!m_window)
        m_window = new FrmDataManager(m_state, m_editor, m_dialogs, m_totals);
    QPalette p = m_window->palette();
    // The frame colour setting is applied on every open.
    p.setColor(QPalette::Window, frameColour(m_state.settings.mainframecolor, p));
    m_window->setPalette(p);
    m_window->show();
    // A minimized window is restored before it is raised.
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    // Each open sends the reload_click command through the window's command box.
    m_window->writeCommand(QStringLiteral("reload_click"));
}

void DataManagerLauncher::writeCommand(const QString& command)
{
    // With no window, the command goes nowhere.
    if (m_window)
        m_window->writeCommand(command);
}

void DataManagerLauncher::close()
{
    if (m_window)
        m_window->close();
}

} // namespace tallyra
