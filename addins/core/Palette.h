#pragma once
// The colours of the add-ins' drawings: the classic 16-colour palette and
// the line and swatch colours taken from it, each readable on white.

#include <QColor>

#include <vector>

namespace addins {

// Colour n (0 ... 15) of the classic 16-colour palette: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 grey, 9 light
// blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 yellow, 15 white. Numbers outside are clamped.
QColor PaletteColor(int n);

// How many lines in a row get colours of their own.
constexpr int DistinctLineColors = 30;

// The colour of line m (0, 1, ...), every one at least 2:1 from white.
// Lines 0 ... 14 take palette colours 0 ... 14, the light ones (light grey,
// light green, light cyan, yellow) in a darker shade of their hue; white
// cannot be seen, so lines 15 ... 29 take fifteen further colours. From
// line 30 on the colours come round again from 1, leaving black out, so
// that pies (which keep black for their outlines) can use them too.
QColor LineColor(int m);

// For each colour of a drawing's items: whether another item has it too, so
// that the drawing must tell the two apart some other way.
std::vector<bool> SharedColors(const std::vector<QColor>& colors);

} // namespace addins
