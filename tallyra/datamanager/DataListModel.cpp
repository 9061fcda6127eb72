/*
 * Backs the data list view with a copied item table and the list of its row numbers in display
 * order. showRows takes the snapshot, formats the date and time texts of the listed rows once per
 * pool id, and sums the amounts. cell, data and linesAsTabText then read from these, while
 * sortByHeader reorders only the row list, using ranks from sortRanks. Every change of rows goes
 * through a model reset, so attached views reload the whole list.
 */
#include "tallyra/datamanager/DataListModel.h"

#include "common/text/TextRules.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tallyra {
namespace {

const char16_t* const Headers[DataListColumnCount] = {u"店名", u"日付", u"時間",
                                                      u"明細", u"分類", u"金額"};

// Ranks of `texts` in text order, equal texts (ignoring letter case) sharing a rank.
std::vector<int> rankTexts(const std::vector<QString>& texts)
{
    // Ranks are dense: texts "b", "A", "a" get ranks 1, 0, 0, since "A" and "a" compare equal.
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    const auto less = [&](int a, int b) {
        return QString::compare(texts[std::size_t(a)], texts[std::size_t(b)], Qt::CaseInsensitive) <
               0;
    };
    // The stable sort puts equal texts next to each other, so comparing each with its predecessor
    // is enough to find where the rank steps up.
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<int> rank(texts.size());
    int current = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A new rank starts only where the text is strictly greater than the one before.
        if (i == 0 || less(order[i - 1], order[i]))
            ++current;
        rank[std::size_t(order[i])] = current;
    }
    return rank;
}

std::vector<QString> poolTexts(const StringPool& pool)
{
    std::vector<QString> texts;
    texts.reserve(std::size_t(pool.size()));
    for (int id = 0; id < pool.size(); ++id)
        texts.push_back(pool.text(id));
    return texts;
}

// A cell as a field of tab-separated text: one holding a tab, a line break
// or a quote goes in quotes, its quotes doubled, so that it stays one field
// where it is pasted.
QString tabTextField(const QString& cell)
{
    // For example a"b becomes "a""b"; a cell without these characters is returned unchanged.
    const bool quoted = std::ranges::any_of(
        cell, [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u'"'; });
    if (!quoted)
        return cell;
    QString field = cell;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

} // namespace

void DataListModel::showRows(const ItemTable& table, std::vector<int> rows)
{
    beginResetModel();
    // All state changes sit between the begin and end of the reset, so views never read cells
    // while the row list and the formatted texts disagree.
    m_table = table;
    m_rows = std::move(rows);
    // Only the dates and times the listed rows have: decades of dates are
    // many to format for a few rows.
    std::vector<bool> dateListed(std::size_t(m_table.dates.size()), false);
    std::vector<bool> timeListed(std::size_t(m_table.times.size()), false);
    for (const int r : m_rows) {
        // A table built by hand may hold ids that name no text.
        const auto date = std::size_t(m_table.at(r).date);
        const auto time = std::size_t(m_table.at(r).time);
        if (date < dateListed.size())
            dateListed[date] = true;
        if (time < timeListed.size())
            timeListed[time] = true;
    }
    // Ids of unlisted rows keep an empty text; cell reads only the ids of listed rows.
    m_dateCells.assign(dateListed.size(), QString());
    for (int id = 0; id < m_table.dates.size(); ++id) {
        if (dateListed[std::size_t(id)])
            m_dateCells[std::size_t(id)] = formatListDate(m_table.dates.text(id));
    }
    m_timeCells.assign(timeListed.size(), QString());
    for (int id = 0; id < m_table.times.size(); ++id) {
        if (timeListed[std::size_t(id)])
            m_timeCells[std::size_t(id)] = formatListTime(m_table.times.text(id));
    }
    // The sum follows the listed rows, so a filtered list totals only what it keeps.
    m_sum = 0;
    for (const int r : m_rows)
        m_sum += m_table.amount(r);
    endResetModel();
}

void DataListModel::showAllRows(const ItemTable& table)
{
    std::vector<int> rows(std::size_t(table.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    showRows(table, std::move(rows));
}

QString DataListModel::cell(int line, int column) const
{
    // `line` is a list line, not a table row; tableRow maps it through the display order.
    const int r = tableRow(line);
    switch (column) {
    case ListStore: return m_table.store(r);
    // Dates and times come formatted by showRows, indexed by the row's pool id.
    case ListDate: return m_dateCells[std::size_t(m_table.at(r).date)];
    case ListTime: return m_timeCells[std::size_t(m_table.at(r).time)];
    case ListItem: return m_table.item(r);
    case ListCategory: return m_table.category(r);
    case ListAmount: return text::plainNumber(m_table.amount(r));
    }
    // A column outside the six gives an empty cell.
    return {};
}

std::vector<int> DataListModel::sortRanks(int column) const
{
    // Each distinct text is ranked once, then every listed row takes the rank of its id, so
    // sorting compares integers rather than texts.
    const auto byId = [this](const std::vector<QString>& texts, auto idOf) {
        const std::vector<int> rankOfId = rankTexts(texts);
        std::vector<int> ranks(m_rows.size());
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            ranks[i] = rankOfId[std::size_t(idOf(m_table.at(m_rows[i])))];
        return ranks;
    };
    switch (column) {
    case ListStore:
        return byId(poolTexts(m_table.stores), [](const ItemRow& r) { return r.store; });
    // Dates and times rank by their formatted list text, the text the user sees.
    case ListDate: return byId(m_dateCells, [](const ItemRow& r) { return r.date; });
    case ListTime: return byId(m_timeCells, [](const ItemRow& r) { return r.time; });
    case ListItem: return byId(poolTexts(m_table.items), [](const ItemRow& r) { return r.item; });
    case ListCategory:
        return byId(poolTexts(m_table.categories), [](const ItemRow& r) { return r.category; });
    default: break;
    }
    // The amount sorts by its value: the tax pass writes fractions, and
    // the texts padded to one width would put 98.5 above 100. A list holds
    // few distinct amounts, so they are ranked once each.
    QHash<double, int> amountIds;
    // Example: amounts 300, 98.5, 300 get ids 0, 1, 0. Sorting the distinct values gives 98.5 rank
    // 0 and 300 rank 1, so the rows get ranks 1, 0, 1.
    std::vector<double> amounts;
    std::vector<int> ids(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const double amount = m_table.amount(m_rows[i]);
        auto it = amountIds.constFind(amount);
        if (it == amountIds.constEnd()) {
            it = amountIds.insert(amount, int(amounts.size()));
            amounts.push_back(amount);
        }
        ids[i] = *it;
    }
    std::vector<int> byValue(amounts.size());
    std::iota(byValue.begin(), byValue.end(), 0);
    std::sort(byValue.begin(), byValue.end(),
              [&](int a, int b) { return amounts[std::size_t(a)] < amounts[std::size_t(b)]; });
    std::vector<int> rankOfId(amounts.size());
    for (std::size_t rank = 0; rank < byValue.size(); ++rank)
        rankOfId[std::size_t(byValue[rank])] = int(rank);
    for (int& id : ids)
        id = rankOfId[std::size_t(id)];
    return ids;
}

QString DataListModel::linesAsTabText(const std::vector<int>& lines,
                                      const std::vector<int>& columns) const
{
    QString text;
    for (const int line : lines) {
        QStringList cells;
        for (const int column : columns)
            cells << tabTextField(cell(line, column));
        // Every line ends with a line break, the last included.
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

void DataListModel::sortByHeader(int column)
{
    // The direction flips before sorting and is not tied to the column. From the initial ascending
    // state the first click sorts descending, and a click on a different column still flips it.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const std::vector<int> ranks = sortRanks(column);
    std::vector<std::size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The stable sort runs over the current row order, so rows with equal keys keep the order an
    // earlier sort left them in.
    if (m_order == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return ranks[a] > ranks[b]; });
    std::vector<int> sorted(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[i] = m_rows[order[i]];
    beginResetModel();
    m_rows = std::move(sorted);
    endResetModel();
}

int DataListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DataListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DataListColumnCount;
}

QVariant DataListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    // Amounts are right-aligned, and so is their header below.
    if (role == Qt::TextAlignmentRole && index.column() == ListAmount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DataListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= DataListColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(Headers[section]);
    if (role == Qt::TextAlignmentRole && section == ListAmount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace tallyra
