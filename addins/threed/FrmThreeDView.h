#pragma once
// The 3-D viewing frame `frmthreeDview` of Cyclora and Panorel: the picture,
// the tool panel with the eye, offset, magnification and rotation boxes, the
// zoom and move scroll bars and the axis key. What it shows is the drawing
// it is given; the programs' differences are its options.

#include "addins/threed/ThreeDView.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace drawing {
class PictureSurface;
}
namespace widgets {
class PictureBox;
}

namespace threed {

// Draws the whole scene on a cleared-or-not picture for the given view.
using SceneDrawing = std::function<void(drawing::PictureSurface&, const ViewParameters&)>;

struct FrameOptions {
    QString caption;
    // The axis key's z label: "month" or "receipt".
    QString axisZName;
    // The rotation panel, the "view" button, the drag on the picture and its hint.
    bool rotation = true;
    int moveMinimum = -5000;
    int moveMaximum = 10000;
    // How far the scene reaches along x, in scene units: given, the move
    // bar's range follows it and the magnification (moveMinimum then only
    // bounds how far below 0 it goes).
    std::function<double()> sceneWidth;
    // How far below the move bar's top its "移動" label stands, in twips.
    int moveLabelDrop = 90;
    // Panorel redraws after a resize; Cyclora leaves the picture cleared
    // until the next view action.
    bool redrawOnResize = false;
    ViewTexts start;
    int zoomStart = 300;
    double previousMagnification = 0.1;
    SceneDrawing drawScene;
};

class FrmThreeDView : public QWidget {
    Q_OBJECT
public:
    explicit FrmThreeDView(FrameOptions options, QWidget* parent = nullptr);
    ~FrmThreeDView() override;

    // Reads the boxes (marking a rotation box that holds no number) and draws
    // the scene. Inside a DrawBatch the drawing waits for the batch's end.
    void drawScene();
    // The scene's reach changed: the move bar's range follows it.
    void fitMoveRange();
    // Whether a batch is open, so a drawing of its own would be drawn over.
    bool batching() const { return m_batch > 0; }
    // The view as the boxes stand now.
    ViewParameters readView();

    // Changes made inside one batch draw once, at its end.
    class DrawBatch {
    public:
        explicit DrawBatch(FrmThreeDView& frame);
        ~DrawBatch();
        DrawBatch(const DrawBatch&) = delete;
        DrawBatch& operator=(const DrawBatch&) = delete;

    private:
        FrmThreeDView& m_frame;
    };

    widgets::PictureBox& picture() { return *m_graphdsp; }
    // The tool panel, for a program's own controls.
    QWidget* toolbar() { return m_toolbar; }
    QLineEdit* xval() { return m_xval; }
    QLineEdit* Yval() { return m_Yval; }
    QLineEdit* Zval() { return m_Zval; }
    QLineEdit* mxval() { return m_mxval; }
    QLineEdit* myval() { return m_myval; }
    QLineEdit* magnifytext() { return m_magnifytext; }
    QLineEdit* rotateBox(int axis) { return m_rotate[axis]; }
    QScrollBar* VScroll1() { return m_VScroll1; }
    QScrollBar* HScroll1() { return m_HScroll1; }
    QPushButton* viewButton() { return m_Command15; }
    double previousMagnification() const { return m_previousMagnification; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutFrame();
    void showRotationValidity();
    void showNumberValidity(QLineEdit& box);
    void zoomChanged(int value);
    void magnificationChanged(const QString& text);
    void moveChanged(int value);

    FrameOptions m_options;
    ViewParameters m_lastView;
    double m_previousMagnification = 0.1;
    int m_batch = 0;
    bool m_drawPending = false;
    QPoint m_press;

    QWidget* m_graphbase = nullptr;
    widgets::PictureBox* m_graphdsp = nullptr;
    QWidget* m_toolbar = nullptr;
    QPushButton* m_Command15 = nullptr;
    QLineEdit* m_xval = nullptr;
    QLineEdit* m_Yval = nullptr;
    QLineEdit* m_Zval = nullptr;
    QLineEdit* m_mxval = nullptr;
    QLineEdit* m_myval = nullptr;
    QLineEdit* m_magnifytext = nullptr;
    QScrollBar* m_VScroll1 = nullptr;
    QWidget* m_rotationPanel = nullptr;
    QLineEdit* m_rotate[3] = {};
    QScrollBar* m_HScroll1 = nullptr;
    QLabel* m_moveLabel = nullptr;
    QLabel* m_dragHint = nullptr;
};

} // namespace threed
