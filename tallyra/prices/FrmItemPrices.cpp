/*
 * Builds the item-price window: a name entry with completion, a summary line, the item's graph,
 * its rows in date order and a per-store table. The window owns an ItemTable, and a PriceIndex is
 * built over it. showItem asks the index for an item's rows, then passes them through
 * rowsInDateOrder, priceSeries and storeFigures to the list model, the graph view and the store
 * table. The list model keeps a pointer into m_rows, so setRows and the destructor detach it
 * before those rows are replaced or destroyed. The store table and the graph series are built from
 * the same storeFigures order, so a table row index is also a series index.
 */
#include "tallyra/prices/FrmItemPrices.h"

#include "common/text/TextRules.h"
#include "tallyra/prices/PriceGraph.h"

#include <QAbstractTableModel>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QSplitter>
#include <QStringListModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tallyra::prices {
namespace {

// Whole amounts show no decimals and others show two, with the locale's grouping, for example 1280
// → "1,280円" and 98.5 → "98.50円".
QString yenText(double amount)
{
    return QLocale(QLocale::Japanese).toString(amount, 'f', amount == qRound64(amount) ? 0 : 2) +
           QStringLiteral("円");
}

// The stores sharing the lowest amount, the first three named: a common
// item can be cheapest at dozens of stores, which the list below shows.
QString cheapestStoresText(const std::vector<StoreFigures>& stores)
{
    constexpr int named = 3;
    QStringList cheapest;
    int more = 0;
    // storeFigures sorts stores by lowest amount, so the cheapest stores are the run at the front
    // that shares front().min. The loop stops at the first higher one. For example, with five
    // stores at 98 and one at 120, three stores are named and the text ends with "ほか 2 店". An
    // empty list gives an empty text.
    for (const StoreFigures& f : stores) {
        if (f.min != stores.front().min)
            break;
        if (cheapest.size() < named)
            cheapest << text::shownText(f.store);
        else
            ++more;
    }
    QString text = cheapest.join(QStringLiteral("、"));
    if (more > 0)
        text += QStringLiteral(" ほか %1 店").arg(more);
    return text;
}

} // namespace

// The rows of one item as a list: date, store, amount. A model, not an item
// widget: a common item has thousands of rows.
class PriceRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset makes attached views drop every cached row and ask again. A null table detaches
    // the model, and data() then returns nothing.
    void setRows(const ItemTable* table, std::vector<int> rows)
    {
        beginResetModel();
        m_table = table;
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat list: only the invisible root has children, so a valid parent has none.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!m_table || !index.isValid())
            return {};
        // A view row is an index into m_rows, which in turn holds the ItemTable row that is shown.
        const int row = m_rows[static_cast<std::size_t>(index.row())];
        if (role == Qt::TextAlignmentRole && index.column() == 2)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return m_table->date(row);
        case 1: return text::shownText(m_table->store(row));
        default: return yenText(m_table->amount(row));
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Only sections 0 to 2 are asked for, since columnCount is 3.
        static const char16_t* const names[] = {u"日付", u"店名", u"金額"};
        return QString::fromUtf16(names[section]);
    }

private:
    // Not owned: this points at FrmItemPrices::m_rows for as long as the window shows an item.
    const ItemTable* m_table = nullptr;
    std::vector<int> m_rows;
};

PriceGraphView::PriceGraphView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 160);
}

// The chosen index belonged to the old series, so it is dropped along with them.
void PriceGraphView::setSeries(std::vector<PriceSeries> series)
{
    m_series = std::move(series);
    m_chosen = -1;
    update();
}

void PriceGraphView::setChosen(int store)
{
    m_chosen = store;
    update();
}

void PriceGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The layout is worked out again on every paint from the current size, so a resize needs no
    // extra step.
    drawPriceGraph(painter, size(), m_series, font(), m_chosen);
}

FrmItemPrices::FrmItemPrices(ItemTable rows, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmItemPrices"));
    setWindowTitle(QStringLiteral("品目の値段"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);

    // The "&N" makes Alt+N a mnemonic, and the buddy sends that focus to the name entry.
    auto* nameLabel = new QLabel(QStringLiteral("品目(&N):"), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtItemName"));
    m_name->setPlaceholderText(QStringLiteral("品目名の一部を入力 (例: 卵)"));
    nameLabel->setBuddy(m_name);
    m_names = new QStringListModel(this);
    m_completer = new QCompleter(m_names, this);
    // The list is already what the folded search found: the completer only shows it.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(12);
    m_completer->popup()->setObjectName(QStringLiteral("lstItemNames"));
    m_name->setCompleter(m_completer);
    // textEdited fires only for the user's typing and not for setText, so showItem filling in the
    // chosen name does not reopen the popup.
    connect(m_name, &QLineEdit::textEdited, this, &FrmItemPrices::offerCandidates);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { showItem(name); });
    connect(m_name, &QLineEdit::returnPressed, this, &FrmItemPrices::showTyped);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblCheapest"));
    m_summary->setTextFormat(Qt::PlainText);
    QFont big = m_summary->font();
    big.setBold(true);
    m_summary->setFont(big);
    // A long line is cut at the window's edge rather than widening the window.
    m_summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_graph = new PriceGraphView(this);
    m_graph->setObjectName(QStringLiteral("picPriceGraph"));

    m_rowsModel = new PriceRowsModel(this);
    m_rowList = new QTreeView(this);
    m_rowList->setObjectName(QStringLiteral("lstPriceRows"));
    m_rowList->setRootIsDecorated(false);
    m_rowList->setUniformRowHeights(true);
    m_rowList->setAlternatingRowColors(true);
    m_rowList->setModel(m_rowsModel);
    // Date and amount as wide as they need, the store takes what is left.
    m_rowList->header()->setStretchLastSection(false);
    m_rowList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_rowList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_rowList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    m_stores = new QTreeWidget(this);
    m_stores->setObjectName(QStringLiteral("lstStorePrices"));
    m_stores->setRootIsDecorated(false);
    m_stores->setHeaderLabels({QStringLiteral("店名"), QStringLiteral("件数"),
                               QStringLiteral("最安"), QStringLiteral("最高"),
                               QStringLiteral("最後"), QStringLiteral("最後の日付")});

    // The stores are listed in the graph's order: the row is the series.
    connect(m_stores, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item, as when the list is cleared, removes the highlight from the graph.
        m_graph->setChosen(item ? m_stores->indexOfTopLevelItem(item) : -1);
    });

    auto* lists = new QSplitter(Qt::Horizontal, this);
    lists->addWidget(m_rowList);
    lists->addWidget(m_stores);
    lists->setStretchFactor(0, 2);
    lists->setStretchFactor(1, 3);
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->setObjectName(QStringLiteral("splPrices"));
    parts->addWidget(m_graph);
    parts->addWidget(lists);
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);

    auto* entry = new QHBoxLayout;
    entry->addWidget(nameLabel);
    entry->addWidget(m_name, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(m_summary);
    layout->addWidget(parts, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // This runs last because setRows and showItem use the widgets created above.
    setRows(std::move(rows));
}

// The list reads the rows this window holds: it lets go of them before they
// go, since the widgets outlive the members.
FrmItemPrices::~FrmItemPrices()
{
    m_rowsModel->setRows(nullptr, {});
}

void FrmItemPrices::setRows(ItemTable rows)
{
    // The lists point into the old rows until they are cleared.
    m_rowsModel->setRows(nullptr, {});
    // The old index is dropped before the rows it was built from are replaced. A new one is then
    // built over the moved-in m_rows.
    m_index.reset();
    m_rows = std::move(rows);
    m_index = std::make_unique<PriceIndex>(m_rows);
    // m_shown is cleared so that a name no longer in the new rows leaves nothing behind. showItem
    // sets it again on success.
    const QString shown = m_shown;
    m_shown.clear();
    if (shown.isEmpty() || !showItem(shown)) {
        m_graph->setSeries({});
        m_stores->clear();
        // When no item is shown, the summary carries only the count of undated rows, or stays
        // empty.
        m_summary->setText(
            m_index->skipped() > 0
                ? QStringLiteral("暦にない日付の明細 %1 件は除いています。").arg(m_index->skipped())
                : QString());
    }
}

QStringList FrmItemPrices::candidates(const QString& typed) const
{
    // m_index is set by the constructor's setRows, so it is never null here.
    return m_index->namesContaining(typed);
}

void FrmItemPrices::offerCandidates(const QString& typed)
{
    // An empty or blank entry folds to an empty string, which every name contains. Such an entry
    // therefore offers nothing rather than every item.
    m_names->setStringList(typed.trimmed().isEmpty() ? QStringList() : candidates(typed));
    if (m_names->rowCount() > 0)
        m_completer->complete();
    else
        m_completer->popup()->hide();
}

// The typed text is tried as a name first, matched after folding. Next comes the first name that
// holds it in code-point order, so typing "卵" can open "卵10個". If neither works, the summary says
// there are no rows.
void FrmItemPrices::showTyped()
{
    const QString typed = m_name->text();
    if (showItem(typed))
        return;
    const QStringList found = candidates(typed);
    if (!found.isEmpty() && showItem(found.first()))
        return;
    m_summary->setText(QStringLiteral("「") + typed + QStringLiteral("」の明細はありません。"));
}

bool FrmItemPrices::showItem(const QString& name)
{
    // Unknown names give an empty list, and the window is then left as it was.
    const std::vector<int>& rows = m_index->rowsOf(name);
    if (rows.empty())
        return false;
    // The name shown is the group's spelling as first seen in a dated row, not the one typed.
    m_shown = m_index->shownName(name);
    m_completer->popup()->hide();
    // setText only when the text differs, which leaves the cursor alone when it already matches.
    if (m_name->text() != m_shown)
        m_name->setText(m_shown);
    setWindowTitle(QStringLiteral("品目の値段 - ") + text::shownText(m_shown));
    m_rowsModel->setRows(&m_rows, rowsInDateOrder(*m_index, rows));
    m_graph->setSeries(priceSeries(*m_index, rows));

    const std::vector<StoreFigures> stores = storeFigures(*m_index, rows);
    m_stores->clear();
    QList<QTreeWidgetItem*> items;
    // i is both the series index and the colour index, so the swatch matches that store's line in
    // the graph.
    for (std::size_t i = 0; i < stores.size(); ++i) {
        const StoreFigures& f = stores[i];
        auto* item =
            new QTreeWidgetItem({text::shownText(f.store), QString::number(f.rows), yenText(f.min),
                                 yenText(f.max), yenText(f.last), f.lastDate});
        // The store's colour in the graph, beside its name.
        QPixmap swatch(10, 10);
        swatch.fill(storeColour(static_cast<int>(i)));
        item->setIcon(0, QIcon(swatch));
        for (int c = 1; c <= 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Every store tying with the lowest amount is marked, the same set cheapestStoresText
        // counts.
        if (f.min == stores.front().min) {
            // The cheapest stands out: bold on a pale green.
            for (int c = 0; c < 6; ++c) {
                QFont bold = item->font(c);
                bold.setBold(true);
                item->setFont(c, bold);
                item->setBackground(c, QColor(0xdf, 0xf5, 0xdf));
            }
        }
        items << item;
    }
    m_stores->addTopLevelItems(items);
    for (int c = 0; c < 6; ++c)
        m_stores->resizeColumnToContents(c);

    // The count and the total cover all the item's dated rows. The lowest amount is front().min,
    // and rows being non-empty guarantees at least one store.
    m_summary->setText(QStringLiteral("いちばん安い店: ") + cheapestStoresText(stores) +
                       QStringLiteral(" (") + yenText(stores.front().min) +
                       QStringLiteral(")　　%1 件　合計 %2")
                           .arg(rows.size())
                           .arg(yenText(amountSum(m_rows, rows))));
    return true;
}

} // namespace tallyra::prices
