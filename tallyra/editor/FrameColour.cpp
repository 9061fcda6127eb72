/*
 * Converts between receipt.ini frame colour numbers and QColor, resolving negative numbers to
 * palette colours.
 */
#include "tallyra/editor/FrameColour.h"

namespace tallyra {

QColor frameColour(qint32 value, const QPalette& palette)
{
    if (value < 0) {
        switch (value & 0xFF) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x0F: return palette.color(QPalette::Button);
        default: return palette.color(QPalette::Window);
        }
    }
    // The low byte is red and the third byte blue, so 0x0000FF is pure red.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 frameColourNumber(const QColor& colour)
{
    return qint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

} // namespace tallyra
