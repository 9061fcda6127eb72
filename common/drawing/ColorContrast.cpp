/*
 * Measures how far two colours stand apart through their relative luminance, and searches for
 * nearby shades that reach a required ratio. ContrastRatio underlies every search: DarkenedFor
 * bisects one scale factor applied to all three RGB channels, ReadableOn walks HSL lightness one
 * step at a time, first away from the background and then the other way, and TextColorOn falls
 * back to black or white.
 */
#include "common/drawing/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

double linearChannel(int c)
{
    // Channels are turned into linear light by the sRGB transfer curve, which is a straight line
    // at 0.04045 and below.
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

QColor scaled(const QColor& color, double factor)
{
    // Each channel is truncated toward zero, so factor 0 gives black and 1 the colour itself; the
    // input's alpha is not carried over.
    return QColor(static_cast<int>(color.red() * factor), static_cast<int>(color.green() * factor),
                  static_cast<int>(color.blue() * factor));
}

// The first lightness from the colour's own towards `end` (0 black, 1 white)
// that reaches the ratio, or the colour at `end` when none does.
QColor lightnessTowards(const QColor& color, const QColor& background, double ratio, int end);

} // namespace

double RelativeLuminance(const QColor& color)
{
    return 0.2126 * linearChannel(color.red()) + 0.7152 * linearChannel(color.green()) +
           0.0722 * linearChannel(color.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DarkenedFor(const QColor& color, const QColor& ground, double ratio)
{
    if (ContrastRatio(color, ground) >= ratio ||
        RelativeLuminance(color) > RelativeLuminance(ground))
        return color;
    // The channels scaled alike keep the hue; the largest factor that still
    // reaches the ratio keeps the shade as light as it can be.
    double enough = 0;
    double tooLight = 1;
    // Twenty halvings shrink the interval to about a millionth; when even black falls short of the
    // ratio, enough stays 0 and black is returned.
    for (int i = 0; i < 20; ++i) {
        const double mid = (enough + tooLight) / 2;
        (ContrastRatio(scaled(color, mid), ground) >= ratio ? enough : tooLight) = mid;
    }
    return scaled(color, enough);
}

QColor TextColorOn(const QColor& ground, const QColor& preferred)
{
    if (ContrastRatio(preferred, ground) >= TextContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

namespace {

QColor lightnessTowards(const QColor& color, const QColor& background, double ratio, int end)
{
    const QColor hsl = color.toHsl();
    const int step = end == 0 ? -1 : 1;
    // Lightness moves by one per step and the loop stops at 0 or 255 at the latest, so it returns
    // on every path.
    for (int l = hsl.lightness();; l += step) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb();
        if (ContrastRatio(c, background) >= ratio || l == end * 255)
            return c;
    }
}

} // namespace

QColor ReadableOn(const QColor& color, const QColor& background, double ratio)
{
    if (ContrastRatio(color, background) >= ratio)
        return color;
    const bool darker = RelativeLuminance(background) > RelativeLuminance(color);
    const QColor first = lightnessTowards(color, background, ratio, darker ? 0 : 1);
    if (ContrastRatio(first, background) >= ratio)
        return first;
    const QColor second = lightnessTowards(color, background, ratio, darker ? 1 : 0);
    // Neither direction reached the ratio, so the one standing further off wins, the first on a
    // tie.
    return ContrastRatio(second, background) > ContrastRatio(first, background) ? second : first;
}

} // namespace drawing
