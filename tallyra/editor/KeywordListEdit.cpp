/*
 * Edits the keyword list while keeping the selected index on the same keyword, and lists a table's
 * category names.
 */
#include "tallyra/editor/KeywordListEdit.h"

#include "tallyra/totals/SumTotals.h"

namespace tallyra {

void KeywordListEdit::insert(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    // With no selection, the keyword goes to the top, and the old first keyword, now at index 1,
    // becomes selected.
    if (m_selected < 0 && !m_keywords.isEmpty())
        m_selected = 0;
    const int at = std::max(m_selected, 0);
    m_keywords.insert(at, keyword);
    // The selection stays on the keyword it was on.
    if (m_selected >= 0)
        ++m_selected;
}

void KeywordListEdit::moveUp()
{
    if (m_selected <= 0)
        return;
    m_keywords.move(m_selected, m_selected - 1);
    --m_selected;
}

void KeywordListEdit::moveDown()
{
    // On an empty list, size() - 1 is -1, so every selection is refused.
    if (m_selected < 0 || m_selected >= m_keywords.size() - 1)
        return;
    m_keywords.move(m_selected, m_selected + 1);
    ++m_selected;
}

void KeywordListEdit::remove()
{
    if (m_selected < 0 || m_selected >= m_keywords.size())
        return;
    m_keywords.removeAt(m_selected);
    // Removing the last row selects the new last one; emptying the list leaves -1.
    if (m_selected >= m_keywords.size())
        m_selected = int(m_keywords.size()) - 1;
}

QStringList categoriesByAmount(const ItemTable& table)
{
    Totals totals;
    SumByCategory(table, totals);
    QStringList names;
    for (const KeyTotal& t : totals.CategoryTotals) {
        if (!t.key.isEmpty())
            names << t.key;
    }
    return names;
}

} // namespace tallyra
