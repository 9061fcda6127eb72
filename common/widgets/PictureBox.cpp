/*
 * Repaints only the exposed rectangle, background colour first and then that part of the surface
 * image; every pixel is painted, hence the opaque-paint attribute.
 */
#include "common/widgets/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace widgets {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::updateFromSurface()
{
    resize(m_surface.image().size());
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), m_surface.backColor());
    p.drawImage(event->rect().topLeft(), m_surface.image(), event->rect());
}

} // namespace widgets
