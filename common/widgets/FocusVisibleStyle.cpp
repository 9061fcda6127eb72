/*
 * Lets the proxied platform style draw every control, then adds a dotted one-pixel frame in the
 * button text colour over a push button that has the keyboard focus.
 */
#include "common/widgets/FocusVisibleStyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace widgets {

void FocusVisibleStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    // Three pixels inside the edge, clear of the button's own outline.
    const QRect inner = option->rect.adjusted(3, 3, -4, -4);
    // Each side loses 7 pixels: a 20-pixel-wide button leaves 13, and one under 11 pixels leaves
    // under 4 and gets no frame.
    if (inner.width() < 4 || inner.height() < 4)
        return;
    painter->save();
    QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(inner);
    painter->restore();
}

} // namespace widgets
