/*
 * Shows the session's data range as a six-column table whose cells are made only when the view
 * asks for one. The row count the view knows is kept in m_rows and changed only inside a model
 * reset by rangeChanged. New marks or highlight colours send dataChanged for the background and
 * foreground roles over every cell. Marks come from the session's marked() vector, with one flag
 * per row.
 */
#include "addins/core/RangeListModel.h"

#include "addins/core/AddinSession.h"
#include "addins/core/ListTexts.h"
#include "common/text/TextRules.h"

namespace addins {
namespace {

// One caption per column, in the order of the Column enum.
const char16_t* const Headers[RangeListModel::ColumnCount] = {u"店名", u"日付", u"時間",
                                                              u"明細", u"分類", u"金額"};

} // namespace

// The row count starts from the session's, so a model made after the range was cut needs no reset.
RangeListModel::RangeListModel(const AddinSession& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_rows(session.rowCount())
{
}

void RangeListModel::rangeChanged()
{
    // The new count is read between the reset's begin and end, so the view never pairs the old
    // rows with the new count.
    beginResetModel();
    m_rows = m_session.rowCount();
    endResetModel();
}

void RangeListModel::marksChanged()
{
    // An empty list sends nothing, as index(-1, …) would not be a valid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void RangeListModel::setHighlight(const QColor& background, const QColor& text)
{
    m_highlight = background;
    m_highlightText = text;
    marksChanged();
}

int RangeListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int RangeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool RangeListModel::isMarked(int row) const
{
    const auto& marked = m_session.marked();
    // Rows past the marked vector's end count as unmarked, and the unsigned cast makes a negative
    // row fail the test too.
    return std::size_t(row) < marked.size() && marked[std::size_t(row)];
}

QVariant RangeListModel::data(const QModelIndex& index, int role) const
{
    // Both counts are checked, so a view still holding an older, larger count gets empty cells
    // rather than rows the session no longer has.
    if (!index.isValid() || index.row() >= m_rows || index.row() >= m_session.rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        const DataTable& table = m_session.table();
        const ReceiptRow& r = m_session.row(row);
        switch (index.column()) {
        case Store: return text::shownText(table.stores.text(r.store));
        case Date: return ListDateText(r);
        case Time: return ListTimeText(table, r);
        case Item: return text::shownText(table.items.text(r.item));
        case Category: return text::shownText(table.categories.text(r.category));
        case Amount: return ListAmountText(r);
        }
        return {};
    }
    case Qt::TextAlignmentRole:
        if (index.column() == Amount)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    // Without a valid highlight colour a marked row keeps the view's own colours.
    case Qt::BackgroundRole:
        if (isMarked(row) && m_highlight.isValid())
            return m_highlight;
        return {};
    case Qt::ForegroundRole:
        if (isMarked(row) && m_highlightText.isValid())
            return m_highlightText;
        return {};
    }
    return {};
}

QVariant RangeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(Headers[section]);
    if (role == Qt::TextAlignmentRole && section == Amount)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace addins
