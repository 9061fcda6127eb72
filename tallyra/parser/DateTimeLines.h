#pragma once

#include "tallyra/parser/LineMarks.h"
#include "tallyra/parser/ParseState.h"

#include <QStringView>

namespace tallyra {

// Recognises a date line ("2003/1/5", "03年1月5日", "2003・1・5", full-width
// digits too). May set the line kind to Date or None and may change the
// current date, even for a line that is not a date line: users' files rely on
// exactly how far this goes.
void ReadDateLine(ParseState& st, QStringView line);
void ReadDateLine(ParseState& st, QStringView line, const LineMarks& marks);

// Recognises a time line ("10:10", "P.M.9:30", "午後3時20分"). May set the
// line kind to Time; changes the current hour and minute whenever the line
// has a colon (or 時 followed by 分), time line or not.
void ReadTimeLine(ParseState& st, QStringView line);
void ReadTimeLine(ParseState& st, QStringView line, const LineMarks& marks);

} // namespace tallyra
