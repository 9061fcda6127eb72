#include "Palette.h"

#include <algorithm>

namespace addins {

QColor PaletteColor(int n)
{
    static const QRgb colors[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    return QColor(colors[std::clamp(n, 0, 15)]);
}

QColor LineColor(int m)
{
    if (m < 15)
        return PaletteColor(std::max(m, 0));
    return PaletteColor(1 + (m - 15) % 14);
}

} // namespace addins
