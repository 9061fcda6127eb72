#pragma once

#include <QLabel>

namespace quartan {

// A borderless picture that acts as a button: the owner swaps its image on
// mouse down and up. A double click counts as one more mouse down, not as a
// second click.
class ImageButton : public QLabel {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);

signals:
    void mouseDown();
    void mouseUp();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_clicking = false; // a left press that a release inside completes
};

} // namespace quartan
