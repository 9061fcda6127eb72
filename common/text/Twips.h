#pragma once
// Window and drawing geometry is given in twips; the screen works in pixels.

#include <QRect>
#include <QtMath>

namespace text {

inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

inline QRect twipsToPixels(const QRect& twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace text
