#pragma once

#include "LineReadings.h"

#include <QString>
#include <functional>
#include <vector>

namespace tallyra {

// How each line of the editor's text is read, kept as the text changes. A
// change re-reads only the receipt around it: the lines from the blank line
// above the change to the blank line below it, which hold the store line's
// whole look-ahead. A text whose comments or carry-over line could join or
// part receipts is read whole instead.
class LineReadingCache {
public:
    // The text's lines (without line ends) and how many there are.
    struct Lines {
        std::function<int()> count;
        std::function<QString(int)> text;
    };

    LineReadingCache(Lines lines, const Settings& settings);

    // The text was replaced: nothing of it has been read.
    void reset();

    // `removed` lines from `first` on became `added` lines. Returns the range
    // [first, last] of lines whose reading may have changed (re-read now).
    std::pair<int, int> linesChanged(int first, int removed, int added);

    // The reading of `line`, reading its receipt first when not yet read.
    const LineReading& reading(int line);

    // Whether every later change re-reads the whole text.
    bool readsWholeText() const { return m_wholeText; }

private:
    bool isBlank(int line) const;
    bool joinsReceipts(const QString& text) const;
    // Reads lines [first, last] widened to whole receipts; returns the range read.
    std::pair<int, int> readReceiptsAround(int first, int last);
    void readWholeText();

    Lines m_lines;
    const Settings& m_settings;
    std::vector<LineReading> m_readings;
    std::vector<bool> m_read;
    bool m_wholeText = false;
};

} // namespace tallyra
