#pragma once

#include "ParseState.h"
#include "Settings.h"

#include <QStringView>

namespace tallyra {

// Empties the item table and the reading position. The current store, date
// and time stay: the first store line of the next parse clears them.
void ResetParseResults(ParseState& st, ParseResults& results);

// Removes comments from the remaining text: from the opening mark through the
// next closing mark, line ends inside included, at most 30000 of them.
void StripComments(ParseState& st, const Settings& settings);

// Removes the carry-over line: the first line holding "繰り越し" followed on
// the same line by a yen sign goes, with its line end. Later ones stay.
void RemoveCarryOver(ParseState& st);

// Starts a receipt candidate: the line becomes the current store name and
// the current date and time are cleared.
void CheckStoreLine(ParseState& st, QStringView line);

// Reads the whole remaining text into the results.
ParseOutcome ParseText(ParseState& st, ParseResults& results, const Settings& settings);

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
