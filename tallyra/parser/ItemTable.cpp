/*
 * Implements the item table's out-of-line members: reading a cell by column number, growing the
 * row storage, and emptying the rows, the pools and the tax flag together.
 */
#include "tallyra/parser/ItemTable.h"

#include "common/text/LargeBuffer.h"
#include "common/text/TextRules.h"

namespace tallyra {

QString ItemTable::cell(int row, int column) const
{
    switch (column) {
    case ColDate: return date(row);
    case ColItem: return item(row);
    case ColCategory: return category(row);
    case ColAmount: return text::plainNumber(amount(row));
    case ColTime: return time(row);
    case ColStore: return store(row);
    default: return QString();
    }
}

void ItemTable::reserve(qsizetype rows)
{
    // Only grows: a request at or below the current capacity leaves the rows and any earlier
    // advice untouched.
    if (rows <= qsizetype(m_rows.capacity()))
        return;
    m_rows.reserve(std::size_t(rows));
    text::adviseLargeBuffer(m_rows.data(), m_rows.capacity() * sizeof(ItemRow));
}

void ItemTable::clear()
{
    m_rows.clear();
    m_taxAdded = false;
    dates.clear();
    items.clear();
    categories.clear();
    times.clear();
    stores.clear();
}

} // namespace tallyra
