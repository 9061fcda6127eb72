#pragma once

#include <QFrame>
#include <QPoint>

class QToolButton;

namespace tallyra {

// The movable strip of mouse input buttons, one per kind of receipt line.
// Dragged by its background; let go near the toolbar it docks under it.
class InputStrip : public QFrame {
    Q_OBJECT
public:
    explicit InputStrip(QWidget* parent);

    // Its place in twips, as the settings keep it.
    QPoint topLeftTwips() const;
    void moveToTwips(QPoint topLeft);
    // Under the toolbar, as wide as the client area.
    void dock(int clientWidthTwips);
    bool isDocked() const;
    // Sets every button back to unpressed.
    void releaseButtons();

Q_SIGNALS:
    void dragFinished();
    // A button was clicked: the kind of line to put in ("店名", ... "ﾘﾀｰﾝ").
    void pageRequested(const QString& page);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame* m_toolbar;
    std::vector<QToolButton*> m_buttons;
    QPoint m_grab; // where the mouse went down on the strip, in pixels
};

} // namespace tallyra
