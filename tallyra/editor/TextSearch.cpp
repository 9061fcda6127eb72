/*
 * Finds the next match strictly after the caret; a caret at or past the end finds none.
 */
#include "tallyra/editor/TextSearch.h"

namespace tallyra {

qsizetype findNextIndex(QStringView text, QStringView search, qsizetype caret)
{
    if (search.isEmpty() || caret + 1 > text.size())
        return -1;
    return text.indexOf(search, caret + 1);
}

} // namespace tallyra
