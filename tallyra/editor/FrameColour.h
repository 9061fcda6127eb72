#pragma once

#include <QColor>
#include <QPalette>

namespace tallyra {

// The colour a receipt.ini frame colour number stands for: &Hbbggrr, or a
// negative system colour (&H8000000F button face, &H80000005 window background).
QColor frameColour(qint32 value, const QPalette& palette);
// The number receipt.ini stores for a chosen colour.
qint32 frameColourNumber(const QColor& colour);
// The system's button face, the frame's default.
inline constexpr qint32 ButtonFaceColour = qint32(0x8000000F);

} // namespace tallyra
