/*
 * Creates or places child controls from twips coordinates, each converted and rounded to pixels at
 * 15 twips per pixel.
 */
#include "common/widgets/TwipsWidgets.h"

#include "common/text/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace widgets {

using text::twipsToPixels;

void placeInTwips(QWidget* w, const QRect& twips)
{
    w->setGeometry(twipsToPixels(twips));
}

void placeInTwips(QWidget* w, int x, int y, int width, int height)
{
    placeInTwips(w, QRect(x, y, width, height));
}

QLabel* labelInTwips(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    // Only the position comes from twips and adjustSize fits the size to the text, e.g. (1050,
    // 240) twips puts it at (70, 16) pixels.
    l->move(twipsToPixels(x), twipsToPixels(y));
    l->adjustSize();
    return l;
}

QLineEdit* numberBoxInTwips(QWidget* parent, const char* name, const QString& text, int x, int y,
                            int width, int height)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeInTwips(box, x, y, width, height);
    return box;
}

} // namespace widgets
