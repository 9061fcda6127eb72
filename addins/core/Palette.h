#pragma once
// The line colours of the add-ins' many-line graphs.

#include <QColor>

namespace addins {

// Colour n (0 ... 15) of the classic 16-colour palette: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 grey, 9 light
// blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 yellow, 15 white. Numbers outside are clamped.
QColor PaletteColor(int n);

// The colour of line m (0, 1, ...). White cannot be seen on the white
// pictures and the palette ends at 15, so from line 15 on the colours 1 ... 14
// come round again: 15 is blue, 28 yellow, 29 blue again.
QColor LineColor(int m);

} // namespace addins
