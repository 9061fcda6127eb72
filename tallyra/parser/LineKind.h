#pragma once

#include <QString>

namespace tallyra {

// What the line being read turned out to be; the last reader to recognise
// something wins.
enum class LineKind {
    None, // nothing recognised (empty text)
    Mise, // store line, opens a receipt
    Date,
    Time,
    Koumoku, // item line
    Nyuukin, // income line
};

// The kind's name as the rest of the program spells it: "mise", "date",
// "time", "koumoku", "nyuukin", or "" for None.
QString lineKindText(LineKind kind);

} // namespace tallyra
