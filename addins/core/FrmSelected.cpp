/*
 * Shows, in a window of its own, the rows of one period taken from a session, with the sum of the
 * rows the user selects. periodRows copies the session's table and keeps only the rows
 * RowsInPeriod names, in that order; the copy becomes a new session owned by the window. A
 * SelectedListModel over every row of that copy feeds the table view. Header clicks are sorted by
 * the model and then set the header's arrow, and each selection change shows the selected sum
 * again.
 */
#include "addins/core/FrmSelected.h"

#include "addins/core/AddinSession.h"
#include "addins/core/ChildWindow.h"
#include "addins/core/SelectedItems.h"
#include "addins/core/SelectedListModel.h"
#include "common/text/NumberFormat.h"
#include "common/text/Twips.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>

#include <numeric>

namespace addins {
namespace {

using text::twipsToPixels;

// The rows of `session`'s range from `start` to `end`, as a table of their own.
DataTable periodRows(const AddinSession& session, QDate start, QDate end)
{
    // The whole table is copied so its parts other than the rows come along; only the rows are
    // replaced.
    DataTable period = session.table();
    const std::vector<int> rows = RowsInPeriod(session, start, end);
    std::vector<ReceiptRow> kept;
    kept.reserve(rows.size());
    // The indices belong to the session's rows, and each row is copied in the order they come.
    for (const int i : rows)
        kept.push_back(session.row(i));
    period.rows = std::move(kept);
    return period;
}

QString shortDate(QDate date)
{
    // Japanese short dates whatever the system locale, like every other text here.
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(date, QLocale::ShortFormat);
}

} // namespace

FrmSelected::FrmSelected(const AddinSession& session, QDate start, QDate end, const QString& title,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_start(start), m_end(end),
      m_rows(std::make_unique<AddinSession>(periodRows(session, start, end)))
{
    setObjectName(QStringLiteral("frmSelected"));
    setWindowTitle(title);
    // Closing deletes the window, which clears FrmMain's pointer, so the next drop opens a fresh
    // list.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* term = new QLabel(shortDate(start) + QStringLiteral("～") + shortDate(end), this);
    term->setObjectName(QStringLiteral("termlabel"));

    std::vector<int> rows(std::size_t(m_rows->rowCount()));
    // Every row of the copy, in order: three rows give 0, 1, 2.
    std::iota(rows.begin(), rows.end(), 0);
    m_model = new SelectedListModel(*m_rows, std::move(rows), this);
    m_list = makeRowList(m_model, this);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->horizontalHeader()->setSectionsClickable(true);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    fitColumns(*m_list, {u"明細の名前です", u"分類名", u"000,000", u"スーパー店名",
                         u"2000/00/00 (土)", u"00:00"});

    m_sum = new QLineEdit(this);
    m_sum->setObjectName(QStringLiteral("SelectedSum"));
    m_sum->setReadOnly(true);
    m_sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* close = new QPushButton(QStringLiteral("close"), this);
    close->setObjectName(QStringLiteral("Command1"));

    auto* bottom = new QHBoxLayout;
    auto* sumLabel = new QLabel(QStringLiteral("選択された合計金額:"), this);
    sumLabel->setObjectName(QStringLiteral("lblSum"));
    auto* yen = new QLabel(QStringLiteral("円"), this);
    yen->setObjectName(QStringLiteral("lblYen"));
    bottom->addWidget(sumLabel);
    bottom->addWidget(m_sum, 1);
    bottom->addWidget(yen);
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(term);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FrmSelected::headerClicked);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FrmSelected::showSelectedSum);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Opens as if "金額" had been clicked once: the most expensive items first.
    m_model->setSortOrder(Qt::AscendingOrder);
    // m_sortedColumn starts at -1, so this call also sets the first arrow.
    headerClicked(SelAmount);
    resize(twipsToPixels(9600), twipsToPixels(6000));
}

FrmSelected::~FrmSelected() = default;

void FrmSelected::headerClicked(int column)
{
    m_model->headerClicked(column);
    // The time column flips the order without sorting by it: the arrow stays
    // on the column the rows are sorted by.
    if (column != SelTime) {
        m_sortedColumn = column;
        m_sortedOrder = m_model->sortOrder();
    }
    // Set on every click, after the header's own click handling, so a time-column click puts the
    // arrow back on the sorted column.
    m_list->horizontalHeader()->setSortIndicator(m_sortedColumn, m_sortedOrder);
}

void FrmSelected::showSelectedSum()
{
    // Summed afresh from the whole selection on each change, so the text always matches what is
    // selected.
    m_sum->setText(text::formatNumber(m_model->sumOf(m_list->selectionModel()->selectedRows()),
                                      u"###,###,###,###"));
}

} // namespace addins
