#pragma once
// One piece of text as it was drawn on a surface, kept so the reports' layout
// can be checked without reading glyphs back from pixels.

#include <QColor>
#include <QString>

namespace drawing {

struct PrintedText {
    QString text;
    int xTwips = 0; // top-left of the text
    int yTwips = 0;
    QString fontName;
    double size = 0; // points
    bool bold = false;
    QColor color;
};

} // namespace drawing
