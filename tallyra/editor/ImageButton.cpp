/*
 * Paints a fixed 32 x 32 button by hand: a bevelled face in palette colours, then one of three
 * small icons made of rectangles, lines and arcs. The icon shifts while the button is pressed and
 * fades while it is disabled.
 */
#include "tallyra/editor/ImageButton.h"

#include <QPainter>

namespace tallyra {

ImageButton::ImageButton(Icon icon, QWidget* parent) : QAbstractButton(parent), m_icon(icon)
{
    setFixedSize(32, 32);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown();
    // Pulled in one pixel at the right and bottom, so those edge lines fall inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), palette().button());
    // Raised: light top-left, dark bottom-right; sunken the other way round.
    p.setPen(sunken ? palette().dark().color() : palette().light().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? palette().light().color() : palette().shadow().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // The icon sits at the corner + (7, 7) pixels, + (9, 8) while pressed.
    p.translate(sunken ? QPoint(9, 8) : QPoint(7, 7));
    // Only the arcs and slanted arrowheads need smoothing; the other icons are axis-aligned.
    p.setRenderHint(QPainter::Antialiasing, m_icon == Icon::Reload);
    if (!isEnabled())
        p.setOpacity(0.35);
    switch (m_icon) {
    case Icon::Save: // a floppy disk
        p.fillRect(0, 0, 17, 17, QColor(40, 60, 140));
        p.fillRect(3, 0, 11, 6, Qt::white);
        p.fillRect(3, 10, 11, 7, QColor(220, 220, 220));
        p.fillRect(10, 1, 3, 4, QColor(40, 60, 140));
        break;
    case Icon::Data: // a small table
        p.fillRect(0, 1, 17, 15, Qt::white);
        p.setPen(QColor(0, 90, 0));
        p.drawRect(0, 1, 16, 14);
        for (int y = 5; y < 15; y += 4)
            p.drawLine(0, y, 16, y);
        p.drawLine(6, 1, 6, 15);
        break;
    case Icon::Reload: // two turning arrows
        p.setPen(QPen(QColor(0, 100, 180), 2));
        // Angles are in sixteenths of a degree, so each arc spans 150° and the pair leaves two 30°
        // gaps.
        p.drawArc(2, 2, 13, 13, 30 * 16, 150 * 16);
        p.drawArc(2, 2, 13, 13, 210 * 16, 150 * 16);
        p.setBrush(QColor(0, 100, 180));
        p.drawPolygon(QPolygon({QPoint(13, 0), QPoint(17, 6), QPoint(11, 6)}));
        p.drawPolygon(QPolygon({QPoint(4, 17), QPoint(0, 11), QPoint(6, 11)}));
        break;
    }
}

} // namespace tallyra
