#pragma once

#include "tallyra/parser/LineReadings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace tallyra {

// How each line of the editor's text is read, kept as the text changes, and
// always exactly what a reading of the whole text gives.
//
// The lines read are those from the top down to some line (more as they are
// asked for). A change re-reads from the receipt start above it to the
// blank line below it, which holds the store line's whole look-ahead. With
// comment marks a comment can join lines and receipts: the reading then
// starts above the comment the change lies in, and above a comment left
// open when the change may close it. Where the new reading parts the lines
// below differently from the old one (a comment opened or closed, the
// carry-over line added or taken away), it goes on down to where both
// readings meet again.
class LineReadingCache {
public:
    // The text's lines (without line ends) and how many there are.
    struct Lines {
        std::function<int()> count;
        std::function<QString(int)> text;
    };

    LineReadingCache(Lines lines, const Settings& settings);

    // The text or the settings were replaced: nothing of it has been read.
    void reset();

    // `removed` lines from `first` on became `added` lines. Returns the range
    // [first, last] of lines whose reading may have changed (re-read now).
    std::pair<int, int> linesChanged(int first, int removed, int added);

    // The reading of `line`, reading down to its receipt first when not yet read.
    const LineReading& reading(int line);

    // Whether every change re-reads the whole text: with comment marks that
    // hold a line end, or with more closing marks than the reader takes out.
    bool readsWholeText() const;

private:
    // What a line holds that can change how other lines are read.
    struct LineSigns {
        enum : std::uint8_t { Empty = 1, Opens = 2, Closes = 4, MayCarry = 8 };
        std::uint8_t flags = 0;
        // Characters that end a closing mark: no more comments than these
        // can be taken out.
        std::uint16_t closeEnds = 0;
    };
    // The readings of lines [begin, end] taken alone.
    struct Region {
        std::vector<LineReading> lines;
        int carryLine = -1;    // the carry-over line read among them
        int danglingLine = -1; // the line of an opening mark left without its closing one
    };

    bool commentsOn() const;
    QString lineText(int line) const;
    LineSigns signsOf(const QString& line) const;
    void setSigns(int first, int count);
    bool has(int line, std::uint8_t flag) const { return m_signs[std::size_t(line)].flags & flag; }
    int nextLineWith(std::uint8_t flag, int after) const;

    int syncStartAtOrBefore(int line) const;
    int receiptEndAfter(int line) const;
    bool carryTakenBefore(int line) const;
    bool wholeTextNow();

    void replaceLines(int first, int removed, int added);
    void moveMarkedLines(int first, int removed, int added);
    std::pair<int, int> readChangedLines(int first, int added);
    std::pair<int, int> readFrom(int begin, int end);
    Region readRegion(int begin, int end) const;
    int furtherEnd(const Region& r, int begin, int end) const;
    void keep(Region r, int begin, int end);
    int danglingOpenLine(const QString& text) const;
    void readWholeText();

    Lines m_lines;
    const Settings& m_settings;
    std::vector<LineReading> m_readings;
    std::vector<LineSigns> m_signs;
    int m_readLines = 0; // lines [0, m_readLines) are read
    long long m_closeEnds = 0;
    int m_carryLine = -1;    // the carry-over line among the lines read
    int m_danglingLine = -1; // the opening mark that no closing mark follows, among the lines read
    bool m_wholeText = false;
    // The lines of the change being read, fetched once.
    int m_changedFirst = 0;
    QStringList m_changedTexts;
};

} // namespace tallyra
