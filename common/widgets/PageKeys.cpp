/*
 * An event filter owned by the drawing widget takes PageUp and PageDown key presses and turns them
 * into a page step on whatever scroll bar the callback returns at that moment, so the bar may be
 * created or replaced after installation.
 */
#include "common/widgets/PageKeys.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>

namespace widgets {
namespace {

class PageKeyFilter : public QObject {
public:
    PageKeyFilter(QObject* parent, std::function<QScrollBar*()> bar)
        : QObject(parent), m_bar(std::move(bar))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return QObject::eventFilter(watched, event);
        QScrollBar* bar = m_bar();
        if (!bar || bar->isHidden() || !bar->isEnabled())
            return QObject::eventFilter(watched, event);
        bar->triggerAction(key == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                   : QAbstractSlider::SliderPageStepSub);
        // Consumed, so the widget does not also act on the key; in every other case the key passes
        // on.
        return true;
    }

private:
    std::function<QScrollBar*()> m_bar;
};

} // namespace

void PageWithKeys(QWidget& drawing, std::function<QScrollBar*()> bar)
{
    // A widget with NoFocus would never receive key events; any other policy is kept as it is.
    if (drawing.focusPolicy() == Qt::NoFocus)
        drawing.setFocusPolicy(Qt::StrongFocus);
    drawing.installEventFilter(new PageKeyFilter(&drawing, std::move(bar)));
}

} // namespace widgets
