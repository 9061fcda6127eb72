/*
 * A resizable window that shows a scene in a picture beside a tool panel of view boxes, with a
 * zoom bar, a move bar and, when the options ask for it, a rotation panel and drag rotation. The
 * options give the start texts, the bar ranges and the callbacks that draw and measure the scene;
 * every place is laid out in twips and turned into pixels. The zoom, magnification, move and drag
 * handlers rewrite the boxes and then call drawScene, which reads every box. DrawBatch counts
 * nested handlers so that a chain of them draws once, when the outermost one ends.
 */
#include "addins/threed/FrmThreeDView.h"

#include "common/drawing/PictureSurface.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "common/widgets/InvalidInput.h"
#include "common/widgets/PictureBox.h"
#include "common/widgets/TwipsWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace threed {

using text::twipsToPixels;

namespace {

// The client area at start, and the least one that still shows the whole
// tool panel (its axis key ends 8040 twips down it) and a picture beside it.
constexpr int StartWidth = 9900;
constexpr int StartHeight = 8385;
constexpr int LeastWidth = 6000;
constexpr int LeastHeight = ToolbarTop + 8100;

} // namespace

// Opens a batch: while the count is above zero, drawScene only notes that a draw is wanted.
FrmThreeDView::DrawBatch::DrawBatch(FrmThreeDView& frame) : m_frame(frame)
{
    ++m_frame.m_batch;
}

FrmThreeDView::DrawBatch::~DrawBatch()
{
    // Only the batch that brings the count to zero draws, and only if a draw was asked for; the
    // flag is cleared before drawing. For example, a zoom step opens one batch, setting the
    // magnification text opens a second inside it, and a changed move value opens a third; every
    // draw asked for inside them runs as one draw when the zoom batch closes.
    if (--m_frame.m_batch == 0 && std::exchange(m_frame.m_drawPending, false))
        m_frame.drawScene();
}

FrmThreeDView::FrmThreeDView(FrameOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)),
      m_previousMagnification(m_options.previousMagnification)
{
    setObjectName(QStringLiteral("frmthreeDview"));
    setWindowTitle(m_options.caption);
    // Controls are built before the size is set, and layoutFrame is called directly so the
    // controls and the surface have their geometry before any resize event reaches the window.
    buildControls();
    setMinimumSize(twipsToPixels(LeastWidth), twipsToPixels(LeastHeight));
    resize(twipsToPixels(StartWidth), twipsToPixels(StartHeight));
    layoutFrame();
}

FrmThreeDView::~FrmThreeDView() = default;

void FrmThreeDView::buildControls()
{
    const ViewTexts& s = m_options.start;

    m_graphbase = new QWidget(this);
    m_graphbase->setObjectName(QStringLiteral("graphbase"));
    m_graphdsp = new widgets::PictureBox(m_graphbase);
    m_graphdsp->setObjectName(QStringLiteral("graphdsp"));
    drawing::PictureSurface& surface = m_graphdsp->surface();
    PreparePicture(surface);
    surface.setFillColor(QColor(192, 255, 255));
    surface.setFillStyle(drawing::FillStyle::Solid);
    // The filter lets the window see the picture's mouse presses and moves for drag rotation.
    m_graphdsp->installEventFilter(this);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    QWidget* t = m_toolbar;

    if (m_options.rotation) {
        // The view button exists only with rotation; it redraws from the boxes as they stand.
        m_Command15 = new QPushButton(QStringLiteral("view"), t);
        m_Command15->setObjectName(QStringLiteral("Command15"));
        widgets::placeInTwips(m_Command15, 345, 465, 1110, 375);
        connect(m_Command15, &QPushButton::clicked, this, &FrmThreeDView::drawScene);
    }

    widgets::labelInTwips(t, QStringLiteral("視点座標"), 120, 960);
    widgets::labelInTwips(t, QStringLiteral("x"), 120, 1320);
    widgets::labelInTwips(t, QStringLiteral("y"), 120, 1800);
    widgets::labelInTwips(t, QStringLiteral("z"), 120, 2400);
    m_xval = widgets::numberBoxInTwips(t, "xval", s.xval, 240, 1200, 1095, 375);
    m_Yval = widgets::numberBoxInTwips(t, "Yval", s.Yval, 240, 1680, 1095, 375);
    m_Zval = widgets::numberBoxInTwips(t, "Zval", s.Zval, 240, 2280, 1095, 375);
    widgets::labelInTwips(t, QStringLiteral("x"), 120, 3120);
    widgets::labelInTwips(t, QStringLiteral("y"), 120, 3600);
    m_mxval = widgets::numberBoxInTwips(t, "mxval", s.mxval, 360, 3000, 975, 375);
    m_myval = widgets::numberBoxInTwips(t, "myval", s.myval, 360, 3600, 975, 375);
    widgets::labelInTwips(t, QStringLiteral("倍率"), 120, 4560);
    m_magnifytext = widgets::numberBoxInTwips(t, "magnifytext", s.magnifytext, 240, 4800, 855, 270);

    m_VScroll1 = new QScrollBar(Qt::Vertical, t);
    m_VScroll1->setObjectName(QStringLiteral("VScroll1"));
    m_VScroll1->setRange(1, 500);
    m_VScroll1->setSingleStep(10);
    m_VScroll1->setPageStep(50);
    // Start values are set before the handlers are connected at the end, so none of the handlers
    // fires here.
    m_VScroll1->setValue(m_options.zoomStart);
    widgets::placeInTwips(m_VScroll1, 1080, 4320, 255, 855);

    if (m_options.rotation) {
        m_rotationPanel = new QWidget(t);
        m_rotationPanel->setObjectName(QStringLiteral("rotationpanel"));
        widgets::placeInTwips(m_rotationPanel, 555, 5280, 1020, 1470);
        widgets::labelInTwips(m_rotationPanel, QStringLiteral("回転"), 60, 0);
        const char* names[3] = {"RotateXval", "RotateYval", "RotateZval"};
        const char* axes[3] = {"X", "Y", "Z"};
        const QString texts[3] = {s.RotateXval, s.RotateYval, s.RotateZval};
        for (int i = 0; i < 3; ++i) {
            widgets::labelInTwips(m_rotationPanel, QString::fromLatin1(axes[i]), 60, 330 + 390 * i);
            m_rotate[i] = widgets::numberBoxInTwips(m_rotationPanel, names[i], texts[i], 300,
                                                    270 + 390 * i, 690, 330);
            connect(m_rotate[i], &QLineEdit::textChanged, this,
                    &FrmThreeDView::showRotationValidity);
        }
    }

    auto* key = new QLabel(t);
    key->setObjectName(QStringLiteral("axiskey"));
    key->setPixmap(QPixmap::fromImage(AxisKeyImage(m_options.axisZName)));
    key->setGeometry(twipsToPixels(120), twipsToPixels(7080), 91, 64);

    m_HScroll1 = new QScrollBar(Qt::Horizontal, this);
    m_HScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_HScroll1->setRange(m_options.moveMinimum, m_options.moveMaximum);
    m_HScroll1->setSingleStep(10);
    m_HScroll1->setPageStep(50);
    // 0 is brought into the options' range, so a range of 100 to 500 starts at 100; std::clamp
    // needs moveMinimum to be no greater than moveMaximum.
    m_HScroll1->setValue(std::clamp(0, m_options.moveMinimum, m_options.moveMaximum));
    m_moveLabel = new QLabel(QStringLiteral("移動"), this);
    m_moveLabel->adjustSize();
    if (m_options.rotation) {
        // The hint exists only with rotation; layoutFrame moves it only when it is there.
        m_dragHint = new QLabel(QStringLiteral("マウスドラッグで回転移動"), this);
        m_dragHint->adjustSize();
    }

    for (QLineEdit* box : {m_xval, m_Yval, m_Zval, m_mxval, m_myval, m_magnifytext})
        connect(box, &QLineEdit::textChanged, this, [this, box] { showNumberValidity(*box); });

    // Connected once every start value is in, so building draws nothing.
    connect(m_VScroll1, &QScrollBar::valueChanged, this, &FrmThreeDView::zoomChanged);
    connect(m_magnifytext, &QLineEdit::textChanged, this, &FrmThreeDView::magnificationChanged);
    connect(m_HScroll1, &QScrollBar::valueChanged, this, &FrmThreeDView::moveChanged);
}

void FrmThreeDView::layoutFrame()
{
    // The layout is worked out in twips from the current pixel size, and each rectangle is turned
    // back into pixels.
    const FrameLayout l = LayoutFrame(text::pixelsToTwips(width()), text::pixelsToTwips(height()));
    m_toolbar->setGeometry(twipsToPixels(l.toolbar));
    m_HScroll1->setGeometry(twipsToPixels(l.moveBar));
    const QRect picture = twipsToPixels(l.picture);
    m_graphbase->setGeometry(picture);
    // The picture fills its base widget, which carries the position.
    m_graphdsp->setGeometry(0, 0, picture.width(), picture.height());
    m_moveLabel->move(twipsToPixels(120), m_HScroll1->y() + twipsToPixels(m_options.moveLabelDrop));
    // The hint sits in the strip between the picture and the move bar, where
    // it stays whole at any window height.
    if (m_dragHint)
        m_dragHint->move(twipsToPixels(105), picture.bottom() + 3);
    // The surface is given the picture's size in twips, so later drawings use the whole picture at
    // its new size.
    m_graphdsp->surface().resize(text::pixelsToTwips(picture.width()),
                                 text::pixelsToTwips(picture.height()));
}

void FrmThreeDView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The image size taken before layout tells a real change of picture size apart from a resize
    // that leaves it as it was.
    const QSize before = m_graphdsp->surface().image().size();
    layoutFrame();
    // Showing the window sends a resize of the size it was built with: the
    // scene drawn before it is shown stays.
    if (m_graphdsp->surface().image().size() == before)
        return;
    if (m_options.redrawOnResize) {
        drawScene();
    } else {
        // Otherwise the old scene, drawn for another size, is wiped and the blank picture is
        // shown.
        m_graphdsp->surface().clear();
        m_graphdsp->updateFromSurface();
    }
}

ViewParameters FrmThreeDView::readView()
{
    // ReadViewTexts is given the last parameters read, which is how an angle that is no number
    // keeps its last value; the new result replaces them for the next read.
    ViewTexts t;
    t.xval = m_xval->text();
    t.Yval = m_Yval->text();
    t.Zval = m_Zval->text();
    t.mxval = m_mxval->text();
    t.myval = m_myval->text();
    t.magnifytext = m_magnifytext->text();
    if (m_options.rotation) {
        t.RotateXval = m_rotate[0]->text();
        t.RotateYval = m_rotate[1]->text();
        t.RotateZval = m_rotate[2]->text();
    } else {
        // Without a rotation panel, the three angles read as "0".
        t.RotateXval = t.RotateYval = t.RotateZval = QStringLiteral("0");
    }
    const ReadView r = ReadViewTexts(t, m_lastView);
    m_lastView = r.view;
    return r.view;
}

void FrmThreeDView::showRotationValidity()
{
    // Red until the text is a number again; the view keeps the last angle.
    for (QLineEdit* box : m_rotate)
        if (box)
            widgets::MarkInvalidInput(*box, !StrictNumber(box->text()));
}

void FrmThreeDView::showNumberValidity(QLineEdit& box)
{
    // A box with no number reads as 0: shown red, like an angle that is no number.
    widgets::MarkInvalidInput(box, !HasLeadingNumber(box.text()));
}

void FrmThreeDView::drawScene()
{
    // Inside a batch the draw is only noted; the end of the batch draws once, with the boxes as
    // they are then.
    if (m_batch > 0) {
        m_drawPending = true;
        return;
    }
    const ViewParameters view = readView();
    drawing::PictureSurface& surface = m_graphdsp->surface();
    // With no draw callback, the picture is still refreshed from the surface as it stands.
    if (m_options.drawScene)
        m_options.drawScene(surface, view);
    m_graphdsp->updateFromSurface();
}

void FrmThreeDView::zoomChanged(int value)
{
    DrawBatch batch(*this);
    m_magnifytext->setText(MagnifyText(value));
    drawScene();
}

void FrmThreeDView::magnificationChanged(const QString& text)
{
    // A text with no number reads as 0, and that value goes into the range and the rescaling
    // below.
    const double next = text::readNumber(text);
    DrawBatch batch(*this);
    int minimum = m_HScroll1->minimum(), maximum = m_HScroll1->maximum();
    // Without a scene-width callback the bar keeps its current range.
    if (m_options.sceneWidth) {
        const MoveRange range = MoveBarRange(m_options.sceneWidth(), next, m_options.moveMinimum);
        minimum = range.minimum;
        maximum = range.maximum;
    }
    // The move value is rescaled from the previous magnification to the new one within the new
    // range; when nothing comes back, only setRange can change the value, by bringing it into the
    // new range.
    const std::optional<int> v =
        RescaledMove(m_HScroll1->value(), m_previousMagnification, next, minimum, maximum);
    m_HScroll1->setRange(minimum, maximum);
    if (v)
        m_HScroll1->setValue(*v);
    // Stored last, so the next change rescales from this magnification.
    m_previousMagnification = next;
}

void FrmThreeDView::fitMoveRange()
{
    if (!m_options.sceneWidth)
        return;
    // The range comes from the scene width and the magnification now in the box; the value moves
    // only as far as setRange brings it into range.
    const MoveRange range = MoveBarRange(
        m_options.sceneWidth(), text::readNumber(m_magnifytext->text()), m_options.moveMinimum);
    m_HScroll1->setRange(range.minimum, range.maximum);
}

void FrmThreeDView::moveChanged(int value)
{
    const MoveTexts t = MoveBarTexts(value);
    // Within the batch, the drawScene below becomes one draw when this handler returns, or when an
    // enclosing handler's batch ends.
    DrawBatch batch(*this);
    m_mxval->setText(t.mxval);
    m_xval->setText(t.xval);
    drawScene();
}

bool FrmThreeDView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the picture's events are handled, and only with rotation; every event still goes to the
    // base filter, whose answer is returned, so the picture keeps receiving it.
    if (watched == m_graphdsp && m_options.rotation) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The press point stays the start of the drag: every move is measured from it, not
            // from the move before.
            m_press = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Moves with no button held only pass through.
            if (e->buttons() != Qt::NoButton) {
                const DragTexts t = DragAngles(m_press, e->position().toPoint());
                // Only the X and Y angles follow the drag, and Z keeps its text; each setText also
                // marks the angle boxes' validity again.
                m_rotate[0]->setText(t.RotateXval);
                m_rotate[1]->setText(t.RotateYval);
                drawScene();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace threed
