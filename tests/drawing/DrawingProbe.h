#pragma once
// Pixel probes that print as colour names, so a failed check says what was
// there instead of a raw number.

#include <QColor>
#include <QImage>
#include <QString>

inline QString colorAt(const QImage& image, int x, int y)
{
    if (!image.rect().contains(x, y))
        return QStringLiteral("outside");
    return image.pixelColor(x, y).name();
}

inline QString nameOf(const QColor& color)
{
    return color.name();
}
