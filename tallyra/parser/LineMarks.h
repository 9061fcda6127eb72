#pragma once

#include <QStringView>

namespace tallyra {

// Where the first of each character the line readers look for stands in a
// line (0-based; -1 when absent). Every line of the text goes through all
// three readers, so the line is scanned once for all of them.
struct LineMarks {
    qsizetype point = -1;     // "." or "．"
    qsizetype slash = -1;     // "/" or "／"
    qsizetype halfSlash = -1; // "/"
    qsizetype fullSlash = -1; // "／"
    qsizetype nen = -1;       // "年"
    qsizetype nakaguro = -1;  // "・"
    qsizetype colon = -1;     // ":"
    qsizetype wideColon = -1; // "："
    qsizetype ji = -1;        // "時"
    qsizetype halfYen = -1;   // "\"
    qsizetype fullYen = -1;   // "￥"
    qsizetype star = -1;      // "*"
    qsizetype wideStar = -1;  // "＊"
    qsizetype times = -1;     // "×"
    bool discount = false;    // a half- or full-width minus right before a yen sign
    bool incomeStart = false; // a character an income word begins with

    static LineMarks of(QStringView line);

    // The yen sign that counts: the later of the first "\" and the first "￥".
    qsizetype yen() const { return halfYen > fullYen ? halfYen : fullYen; }
};

} // namespace tallyra
