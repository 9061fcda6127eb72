#pragma once

#include "tallyra/parser/LineMarks.h"
#include "tallyra/parser/ParseState.h"
#include "tallyra/settings/Settings.h"

#include <QStringView>
#include <utility>
#include <vector>

namespace tallyra {

// Empties the item table and the reading position. The current store, date
// and time stay: the first store line of the next parse clears them.
void ResetParseResults(ParseState& st, ParseResults& results);

// Where the characters of the text being read stood in the text as typed,
// once comments and the carry-over line are taken out of it.
class TextOrigin {
public:
    // [begin, end) of the text as it is now is being taken out.
    void cut(qsizetype begin, qsizetype end);
    // The index in the text as typed of index `i` of the text as it is now.
    qsizetype typedIndex(qsizetype i) const;
    bool isEmpty() const { return m_cuts.empty(); }

private:
    std::vector<std::pair<qsizetype, qsizetype>> m_cuts; // typed start and length, in order
};

// At most this many comments are taken out of a text.
constexpr int MaxCommentRemovals = 30000;

// Removes comments from the remaining text: from the opening mark through the
// next closing mark, line ends inside included, at most 30000 of them. With
// `origin`, the text before the reading position and every comment taken out
// are told to it.
void StripComments(ParseState& st, const Settings& settings, TextOrigin* origin = nullptr);

// Removes the carry-over line: the first line holding "繰り越し" followed on
// the same line by a yen sign goes, with its line end. Later ones stay.
// Returns the range of st.text taken out, empty when none.
std::pair<qsizetype, qsizetype> RemoveCarryOver(ParseState& st);

// One line as a parse reads it.
struct LineEvent {
    qsizetype start = 0; // the line's index in st.text
    QStringView line;    // with its line end
    const LineMarks& marks;
    bool blank = false; // an empty line: it ends a receipt
    bool storeCandidate =
        false; // the first line of a block: read as a store line when its look-ahead says so
    int rowsBefore = 0;          // the table's rows before the line was read
    double lastAmountBefore = 0; // and the last row's amount then
};

// What a parse tells about every line it reads, for views that show how the
// text was read. Called after the line's readers ran: st.lineKind is final.
class LineObserver {
public:
    virtual ~LineObserver() = default;
    virtual void lineRead(const ParseState& st, const ItemTable& table, const LineEvent& e) = 0;
};

// Reads the whole remaining text into the results.
ParseOutcome ParseText(ParseState& st, ParseResults& results, const Settings& settings,
                       LineObserver* observer = nullptr);

// The first line of the text that reads as a date line whose year, month
// and day are each at least the ones given (compared one by one, not as a
// date), reading store lines and their look-ahead as a parse does; without
// its line end. Empty when there is none.
QString FindDateLine(const QString& text, double year, double month, double day);

// What every command that needs data does: reset, take the text, strip
// comments and the carry-over line, parse.
ParseOutcome ParseReceiptText(const QString& text, const Settings& settings, ParseState& st,
                              ParseResults& results);

} // namespace tallyra
