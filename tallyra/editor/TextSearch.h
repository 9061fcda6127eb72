#pragma once

#include <QStringView>

namespace tallyra {

// Where the search text next stands after the caret: the search starts one
// character after it, so the character at the caret is passed over. -1 when
// it is not found or there is nothing to search for.
qsizetype findNextIndex(QStringView text, QStringView search, qsizetype caret);

} // namespace tallyra
