/*
 * Table model over a vector of session row indexes: view row i shows session row m_rows[i], with
 * names from the table's item, category and store lists and other texts from the ListTexts
 * helpers. A header click re-sorts m_rows in place and remaps the persistent indexes, so the
 * view's selection follows its rows. sumOf maps selected view indexes back to session rows for the
 * total. The model keeps a reference to the session, which must outlive it.
 */
#include "addins/core/SelectedListModel.h"

#include "addins/core/ListTexts.h"
#include "addins/core/SelectedItems.h"
#include "common/text/TextRules.h"

#include <QHash>

namespace addins {
namespace {

const char16_t* const Headers[SelColumnCount] = {u"明細", u"分類", u"金額",
                                                 u"店名", u"日付", u"時間"};

} // namespace

SelectedListModel::SelectedListModel(const AddinSession& session, std::vector<int> rows,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_rows(std::move(rows))
{
}

void SelectedListModel::headerClicked(int column)
{
    // The order flips before the column is checked, so a click on the time column still changes
    // the order the next sorting click uses.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (column == SelTime || column < 0 || column >= SelColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The old order is kept so each persistent index's view row can be turned back into its
    // session row.
    const std::vector<int> before = m_rows;
    SortSelected(m_session, m_rows, column, m_order);
    // Selected items stay selected wherever their rows went.
    QHash<int, int> placeOf;
    placeOf.reserve(qsizetype(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        placeOf.insert(m_rows[i], int(i));
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to << index(placeOf.value(before[std::size_t(i.row())]), i.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

double SelectedListModel::sumOf(const QModelIndexList& rows) const
{
    std::vector<int> picked;
    picked.reserve(std::size_t(rows.size()));
    for (const QModelIndex& i : rows)
        if (i.isValid() && i.row() < int(m_rows.size()))
            picked.push_back(m_rows[std::size_t(i.row())]);
    return SumOfRows(m_session, picked);
}

int SelectedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SelectedListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SelColumnCount;
}

QVariant SelectedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    // Alignment is answered for every column before the display check: amounts right, all others
    // left, all vertically centred.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((index.column() == SelAmount ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const DataTable& table = m_session.table();
    const ReceiptRow& r = m_session.row(m_rows[std::size_t(index.row())]);
    switch (index.column()) {
    // Name texts pass through shownText; amount, date and time come from the ListTexts helpers.
    case SelItem: return text::shownText(table.items.text(r.item));
    case SelCategory: return text::shownText(table.categories.text(r.category));
    case SelAmount: return ListAmountText(r);
    case SelStore: return text::shownText(table.stores.text(r.store));
    case SelDate: return ListDateText(r);
    case SelTime: return ListTimeText(table, r);
    }
    return {};
}

QVariant SelectedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the six columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= SelColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(Headers[section]);
    if (role == Qt::TextAlignmentRole && section == SelAmount)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace addins
