#pragma once
// Texts made to fit the room a drawing has for them.

#include "PictureSurface.h"

#include <QString>

namespace addins::graphs {

// `text`, or as much of its start as fits `room` twips in the surface's
// current font followed by "…"; the first character stays even where it
// and "…" pass the room, since "…" alone would name nothing.
QString ElidedText(const drawing::PictureSurface& surface, const QString& text, int room);

// The widest of the numbers 0 ... 99 in the surface's current font, written
// as the bar graphs write days, months and two-digit years.
int WidestTwoDigitNumber(const drawing::PictureSurface& surface);

} // namespace addins::graphs
