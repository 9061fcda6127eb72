#pragma once

#include "common/drawing/PictureSurface.h"

#include <QWidget>

namespace widgets {

// A picture box that keeps its image: it shows its surface, which the
// drawing procedures clear and draw whole; covering it loses nothing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    drawing::PictureSurface& surface() { return m_surface; }
    const drawing::PictureSurface& surface() const { return m_surface; }
    // Sizes the widget to the surface after a drawing and shows the result.
    void updateFromSurface();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::PictureSurface m_surface;
};

} // namespace widgets
