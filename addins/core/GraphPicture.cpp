#include "addins/core/GraphPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace addins {
namespace {

const QColor DragColour(255, 128, 128);
constexpr int DragLineWidth = 3;

} // namespace

GraphPicture::GraphPicture(QWidget* parent) : widgets::PictureBox(parent) {}

void GraphPicture::setRangeSelection(bool on)
{
    m_rangeSelection = on;
    setMouseTracking(on);
    if (!on)
        clearDrag();
}

void GraphPicture::clearDrag()
{
    m_dragging = false;
    if (m_dragShown) {
        m_dragShown = false;
        update();
    }
}

void GraphPicture::setShownArea(const QRect& area)
{
    if (area == m_shownArea)
        return;
    m_shownArea = area;
    if (m_dragShown)
        update();
}

int GraphPicture::drawingX(int x) const
{
    return x + surface().viewportOriginPixels();
}

QPoint GraphPicture::toDrawing(QPoint widgetPoint) const
{
    return QPoint(drawingX(widgetPoint.x()), widgetPoint.y());
}

void GraphPicture::paintEvent(QPaintEvent* event)
{
    widgets::PictureBox::paintEvent(event);
    if (!m_dragShown)
        return;
    const int origin = surface().viewportOriginPixels();
    QPainter p(this);
    // Never under the scroll bar or below it, where the window shows no drawing.
    const QRect shown = m_shownArea.isNull() ? rect() : m_shownArea & rect();
    p.setClipRect(shown);
    const int left = std::min(m_start.x(), m_end.x()) - origin;
    const int right = std::max(m_start.x(), m_end.x()) - origin;
    p.setPen(DragColour);
    p.setBrush(QBrush(DragColour, Qt::BDiagPattern));
    p.drawRect(QRect(QPoint(left, shown.top()), QPoint(right, shown.bottom())));
    p.setPen(QPen(Qt::black, DragLineWidth));
    p.drawLine(m_start - QPoint(origin, 0), m_end - QPoint(origin, 0));
}

void GraphPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_rangeSelection)
        return widgets::PictureBox::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    if (!m_dragging) {
        if (event->buttons() == Qt::NoButton)
            emit hovered(drawingX(at.x()));
        return;
    }
    // Over the picture only, as a drag is only seen where it can be dropped.
    if (!rect().contains(at))
        return;
    m_end = toDrawing(at);
    update();
    emit draggedTo(m_end.x());
}

void GraphPicture::mousePressEvent(QMouseEvent* event)
{
    if (!m_rangeSelection)
        return widgets::PictureBox::mousePressEvent(event);
    if (m_dragging) // a second button during a drag
        return;
    m_dragging = true;
    m_dragShown = true;
    m_start = m_end = toDrawing(event->position().toPoint());
    update();
    emit dragStarted(m_start.x());
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_rangeSelection || !m_dragging)
        return widgets::PictureBox::mouseReleaseEvent(event);
    if (event->buttons() != Qt::NoButton) // other buttons still held: the drag goes on
        return;
    m_dragging = false;
    // Let go outside the picture, the drag ends without a period; the line stays.
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at))
        return;
    m_end = toDrawing(at);
    update();
    emit dropped(m_start.x(), m_end.x());
}

} // namespace addins
