/*
 * Maps each line kind to its name, with the empty text for None.
 */
#include "tallyra/parser/LineKind.h"

namespace tallyra {

QString lineKindText(LineKind kind)
{
    switch (kind) {
    case LineKind::None: return QString();
    case LineKind::Mise: return QStringLiteral("mise");
    case LineKind::Date: return QStringLiteral("date");
    case LineKind::Time: return QStringLiteral("time");
    case LineKind::Koumoku: return QStringLiteral("koumoku");
    case LineKind::Nyuukin: return QStringLiteral("nyuukin");
    }
    // Reached only for a value outside the enumerators; it reads as None does.
    return QString();
}

} // namespace tallyra
