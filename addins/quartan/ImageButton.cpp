/*
 * Makes a borderless label act as a button by emitting its own mouse signals. m_clicking ties a
 * left press to the release that completes it.
 */
#include "addins/quartan/ImageButton.h"

#include <QMouseEvent>

namespace quartan {

ImageButton::ImageButton(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    m_clicking = event->button() == Qt::LeftButton;
    emit mouseDown();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_clicking && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_clicking = false;
    emit mouseUp();
    if (click)
        emit clicked();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click drops any pending press, so the release that follows emits no second clicked.
    m_clicking = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace quartan
