#pragma once
// Every problem the reader and the date and time check can name in a text,
// at once, each on its line.

#include "tallyra/parser/LineReadings.h"

#include <QString>
#include <vector>

namespace tallyra {

struct TextProblem {
    int line = 0;    // 0-based line of the text as typed
    QString message; // what is wrong, in the user's words
};

// In line order; several problems of one line in the order the line is read.
// The date and time check's findings stand on the receipt's store line.
std::vector<TextProblem> ListTextProblems(const QString& typed, const TextReading& reading);

// Reads the text, then lists its problems.
std::vector<TextProblem> FindTextProblems(const QString& typed, const Settings& settings);

} // namespace tallyra
