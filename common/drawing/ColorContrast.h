#pragma once
// How far apart two colours stand for the eye, and the shades and text
// colours that keep a drawing readable on what lies under it.

#include <QColor>

namespace drawing {

// (lighter + 0.05) / (darker + 0.05) of the two colours' relative
// luminances, as web texts measure it: 1 (the same) to 21 (black on white).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);

// Lines and swatches stand this far from the white pictures, texts this far
// from their ground.
constexpr double LineContrast = 2.0;
constexpr double TextContrast = 4.5;

// `color`, or the shade of its hue nearest to it, darker, that stands
// `ratio` from the light `ground`. Against a ground darker than the colour,
// darkening brings it no further off, so there it is left as it is.
QColor DarkenedFor(const QColor& color, const QColor& ground, double ratio);

// `color` made darker or lighter, hue and saturation kept, by as little as
// makes it stand `ratio` from `background`: away from the background first
// (darker on a light one, lighter on a dark one), the other way when a
// middling background leaves room only there.
QColor ReadableOn(const QColor& color, const QColor& background, double ratio);

// The colour for a text on `ground`: `preferred` where it keeps 4.5:1,
// otherwise black or white, whichever stands further off (one of them
// always keeps more than 4.5:1).
QColor TextColorOn(const QColor& ground, const QColor& preferred);

} // namespace drawing
