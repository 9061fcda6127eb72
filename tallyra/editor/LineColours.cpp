#include "LineColours.h"

#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The first lightness from the colour's own towards `end` (0 black, 1 white)
// that reaches the ratio, or the colour at `end` when none does.
QColor towards(const QColor& colour, const QColor& background, double ratio, int end)
{
    const QColor hsl = colour.toHsl();
    const int step = end == 0 ? -1 : 1;
    for (int l = hsl.lightness();; l += step) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb();
        if (contrastRatio(c, background) >= ratio || l == end * 255)
            return c;
    }
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio)
{
    if (contrastRatio(colour, background) >= ratio)
        return colour;
    // Away from the background first: darker on a light one, lighter on a
    // dark one; a middling background may leave room only on the other side.
    const bool darker = luminance(background) > luminance(colour);
    const QColor first = towards(colour, background, ratio, darker ? 0 : 1);
    if (contrastRatio(first, background) >= ratio)
        return first;
    const QColor second = towards(colour, background, ratio, darker ? 1 : 0);
    return contrastRatio(second, background) > contrastRatio(first, background) ? second : first;
}

LineColours LineColours::on(const QColor& background)
{
    // The colours were chosen on white. Each keeps the contrast it has there
    // (within 4.5 and 7 : 1), so that on a dark background, too, the greys of
    // comments, tax labels and the carry-over line stay apart.
    const auto readable = [&](int r, int g, int b) {
        const QColor designed(r, g, b);
        const double ratio = std::clamp(contrastRatio(designed, Qt::white), MinContrast, 7.0);
        return readableOn(designed, background, ratio);
    };
    LineColours c;
    c.store = readable(0, 0, 160);
    c.date = readable(0, 110, 0);
    c.time = readable(0, 120, 120);
    c.income = readable(0, 130, 60);
    c.discount = readable(200, 0, 100);
    c.category = readable(128, 0, 128);
    c.amount = readable(170, 0, 0);
    c.quantity = readable(176, 96, 0);
    c.taxLabel = readable(90, 90, 90);
    c.comment = readable(128, 128, 128);
    c.carryOver = readable(100, 100, 100);
    c.unread = readable(140, 140, 140);
    return c;
}

} // namespace tallyra
