#pragma once

#include "tallyra/parser/ItemTable.h"

#include <QStringList>

namespace tallyra {

// The keyword list as the keyword editor changes it: insert before the
// selected keyword, move it up or down, delete it, and append categories
// taken from the text. The same keyword may stand several times.
class KeywordListEdit {
public:
    explicit KeywordListEdit(QStringList keywords) : m_keywords(std::move(keywords)) {}

    const QStringList& keywords() const { return m_keywords; }
    int selected() const { return m_selected; } // -1 when none
    void select(int index) { m_selected = index; }

    // Inserts before the selected keyword (the first when none is selected,
    // at the top of an empty list); an empty text does nothing.
    void insert(const QString& keyword);
    void moveUp();
    void moveDown();
    // Removes the selected keyword and selects the one now in its place, or
    // the new last one.
    void remove();
    void append(const QStringList& keywords) { m_keywords += keywords; }

private:
    QStringList m_keywords;
    int m_selected = -1;
};

// The categories a text uses, largest sum first, for the keyword editor to
// offer; the empty category is left out.
QStringList categoriesByAmount(const ItemTable& table);

} // namespace tallyra
