#pragma once
// Texts made to fit the room a drawing has for them.

#include "common/drawing/PictureSurface.h"

#include <QString>

namespace addins::graphs {

// `text`, or as much of its start as fits `room` twips in the surface's
// current font followed by "…". With `keepFirst` the first character stays
// even where it and "…" pass the room ("…" alone names nothing); without,
// the text never passes the room, down to "…" alone. A text longer than
// text::shownText shows is never laid out past that.
QString ElidedText(const drawing::PictureSurface& surface, const QString& text, int room,
                   bool keepFirst = true);

// The widest of the numbers 0 ... 99 in the surface's current font, written
// as the bar graphs write days, months and two-digit years.
int WidestTwoDigitNumber(const drawing::PictureSurface& surface);

} // namespace addins::graphs
