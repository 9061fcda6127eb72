#include "addins/core/Palette.h"

#include "common/drawing/ColorContrast.h"

#include <QHash>

#include <algorithm>
#include <array>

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

namespace {

// Colours for lines 15 ... 29: hues and shades the palette lacks, each
// clear of white by 2:1 and of the palette's colours by eye.
constexpr std::array<QRgb, DistinctLineColors - 15> kFurtherColors = {
    qRgb(255, 140, 0),   // orange
    qRgb(0, 140, 255),   // sky blue
    qRgb(255, 100, 180), // pink
    qRgb(140, 70, 20),   // brown
    qRgb(150, 90, 255),  // violet
    qRgb(200, 160, 0),   // gold
    qRgb(0, 175, 120),   // sea green
    qRgb(200, 0, 90),    // crimson
    qRgb(80, 100, 170),  // slate blue
    qRgb(240, 110, 90),  // salmon
    qRgb(100, 140, 40),  // moss
    qRgb(190, 120, 60),  // tan
    qRgb(60, 60, 60),    // charcoal
    qRgb(170, 130, 220), // lavender
    qRgb(0, 100, 150),   // steel blue
};

} // namespace

QColor LineColor(int m)
{
    static const std::array<QColor, DistinctLineColors> colors = [] {
        std::array<QColor, DistinctLineColors> c;
        for (int n = 0; n < DistinctLineColors; ++n) {
            const QColor base = n < 15 ? PaletteColor(n) : QColor(kFurtherColors[n - 15]);
            c[static_cast<std::size_t>(n)] =
                drawing::DarkenedFor(base, Qt::white, drawing::LineContrast);
        }
        return c;
    }();
    const int n = m < DistinctLineColors ? std::max(m, 0) : 1 + (m - 1) % (DistinctLineColors - 1);
    return colors[static_cast<std::size_t>(n)];
}

std::vector<bool> SharedColors(const std::vector<QColor>& colors)
{
    QHash<QRgb, int> uses;
    for (const QColor& c : colors)
        ++uses[c.rgb()];
    std::vector<bool> shared;
    shared.reserve(colors.size());
    for (const QColor& c : colors)
        shared.push_back(uses.value(c.rgb()) > 1);
    return shared;
}

} // namespace addins
