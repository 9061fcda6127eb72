/*
 * Builds the items window: a tree view over its own DataListModel, with a heading above and a
 * count-and-sum label below. showItems refills the model with the item-table rows behind one
 * report entry and clears any sort arrow. Header clicks sort through the model, not through the
 * view. copyRows and showLineInEditor read cells back from the model by row number, so both follow
 * the order the list currently shows.
 */
#include "tallyra/datamanager/FrmItemsBehind.h"

#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/DataListView.h"
#include "tallyra/datamanager/DataRowFormat.h"
#include "tallyra/datamanager/EditorJump.h"
#include "tallyra/datamanager/reports/ItemsBehind.h"
#include "tallyra/editor/EditorDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyra {

FrmItemsBehind::FrmItemsBehind(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_editor(editor), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmMeisai"));
    setWindowTitle(QStringLiteral("明細"));
    // Closing destroys the window; the totals window holds it in a QPointer, so the next click
    // there builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 360);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblHeading"));
    m_model = new DataListModel(this);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("lstMeisai"));
    m_view->setModel(m_model);
    setUpDataListView(*m_view);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = m_view->header();
    // Date and time first, then where and what: the store moves behind them.
    header->moveSection(ListStore, ListItem - 1);
    // The model does the sorting and decides the direction; the arrow is then set from the model's
    // order, so a repeated click on a column shows whatever direction the model chose.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_model->sortByHeader(column);
        m_view->header()->setSortIndicator(column, m_model->sortOrder());
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { showLineInEditor(index.row()); });

    // With WidgetWithChildrenShortcut the key copies only while the focus is in the list, and
    // ActionsContextMenu puts the same action in the list's right-click menu.
    auto* copy = new QAction(QStringLiteral("コピー"), m_view);
    copy->setObjectName(QStringLiteral("mnuCopyRows"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &FrmItemsBehind::copyRows);
    m_view->addAction(copy);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_foot = new QLabel(this);
    m_foot->setObjectName(QStringLiteral("lblFoot"));
    m_foot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_foot);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void FrmItemsBehind::showItems(const ItemTable& table, const QString& reportName,
                               const ReportEntry& entry)
{
    const ItemsBehind items = itemsBehind(table, entry);
    const QString heading = entryHeading(entry);
    setWindowTitle(QStringLiteral("明細 - ") + heading);
    m_heading->setText(reportName + QStringLiteral("：") + heading);
    m_foot->setText(itemsFootText(items));
    m_model->showAllRows(tableOfRows(table, items.rows));
    // Column -1 clears the arrow, because the new rows arrive unsorted and an arrow left from the
    // previous entry would show a sort that no longer holds.
    m_view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->scrollToTop();
}

std::vector<int> FrmItemsBehind::columnsShown() const
{
    std::vector<int> columns;
    // logicalIndex of each visual position gives the model columns from left to right as shown, so
    // the copy includes the store moved behind date and time and any column the user dragged
    // since.
    for (int v = 0; v < DataListColumnCount; ++v)
        columns.push_back(m_view->header()->logicalIndex(v));
    return columns;
}

void FrmItemsBehind::copyRows()
{
    std::vector<int> lines;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        lines.push_back(index.row());
    // The selection comes in click order; sorting the row numbers makes the text run from top to
    // bottom. A Ctrl-click on row 5 and then on row 2 copies row 2 first.
    std::ranges::sort(lines);
    QApplication::clipboard()->setText(m_model->linesAsTabText(lines, columnsShown()));
}

void FrmItemsBehind::showLineInEditor(int line)
{
    // The date and item cells of the line identify the item; a returned text is the reason it
    // could not be shown, and success shows nothing here.
    const std::optional<QString> failure = showItemInEditor(
        m_editor, m_state, m_model->cell(line, ListDate), m_model->cell(line, ListItem));
    if (failure)
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"), *failure,
                          QMessageBox::Ok);
}

} // namespace tallyra
