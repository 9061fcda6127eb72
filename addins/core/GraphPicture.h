#pragma once

#include "common/widgets/PictureBox.h"

#include <QPoint>
#include <QRect>

namespace addins {

// The graph picture `GraphDsp`: the drawing, plus, over it and never in it,
// the line and hatched box of a period being dragged. Positions it reports
// are pixels of the whole drawing, however far it is scrolled.
class GraphPicture : public widgets::PictureBox {
    Q_OBJECT
public:
    explicit GraphPicture(QWidget* parent = nullptr);

    // Whether the pointer selects periods; off, it only shows the drawing.
    void setRangeSelection(bool on);
    bool dragShown() const { return m_dragShown; }
    // The drag line's ends, pixels of the whole drawing.
    QPoint dragStart() const { return m_start; }
    QPoint dragEnd() const { return m_end; }
    // Takes the line and box away (the drawing's scale changed under them).
    void clearDrag();

    // The part of the picture its window shows (widget pixels), where the
    // drag's box and line are drawn; the whole picture until set.
    void setShownArea(const QRect& area);

    // The drawing's pixel under widget column `x`.
    int drawingX(int x) const;

signals:
    void hovered(int drawingX);
    void dragStarted(int drawingX);
    void draggedTo(int drawingX);
    void dropped(int startX, int endX);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint toDrawing(QPoint widgetPoint) const;

    bool m_rangeSelection = false;
    bool m_dragging = false;
    bool m_dragShown = false;
    QPoint m_start;
    QPoint m_end;
    QRect m_shownArea;
};

} // namespace addins
