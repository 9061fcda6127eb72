#pragma once
// Controls placed as the window layouts give them: in twips from the
// parent's top left corner.

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace widgets {

void placeInTwips(QWidget* w, const QRect& twips);
void placeInTwips(QWidget* w, int x, int y, int width, int height);

// A label as wide as its text, its top left at (x, y).
QLabel* labelInTwips(QWidget* parent, const QString& text, int x, int y);

// A box for a number, the number to the right, named `name`.
QLineEdit* numberBoxInTwips(QWidget* parent, const char* name, const QString& text, int x, int y,
                            int width, int height);

} // namespace widgets
