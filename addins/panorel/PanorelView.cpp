/*
 * Sets up Panorel's window on a shared three-D frame and keeps the box scene in step with its
 * controls. The constructor fills FrameOptions with starting view values and with callbacks that
 * draw m_boxes and report their width. It then adds the mode buttons, size box and presets, plus a
 * settings panel that stays hidden until asked for. BuildBoxes rebuilds m_boxes from four number
 * boxes and, outside a batch, shows them as a wire frame. Mode changes, the OK button and the
 * presets then call DrawBoxes, and DrawBatch scopes gather several changes into one final draw.
 * m_receipts is rebuilt from the table whenever rows are replaced.
 */
#include "addins/panorel/PanorelView.h"

#include "addins/common/AddinRun.h"
#include "common/drawing/PictureSurface.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "common/widgets/TwipsWidgets.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace panorel {

using text::twipsToPixels;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                    int height)
{
    // The parent widget owns the button and deletes it with itself.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    widgets::placeInTwips(b, x, y, width, height);
    return b;
}

constexpr int SettingbaseWidth = 2175;
constexpr int SettingbaseHeight = 2415;

} // namespace

QString PanorelTitle()
{
    return QStringLiteral("Panorel");
}

PanorelView::PanorelView(const addins::DataTable& table)
    : m_table(table), m_receipts(ReceiptList(table))
{
    threed::FrameOptions o;
    o.caption = PanorelTitle();
    o.axisZName = QStringLiteral("receipt");
    o.rotation = false;
    o.moveMinimum = -50;
    o.moveMaximum = 30000;
    o.moveLabelDrop = 120;
    o.redrawOnResize = true;
    o.start.xval = QStringLiteral("200");
    o.start.Yval = QStringLiteral("200");
    o.start.Zval = QStringLiteral("-100");
    o.start.mxval = QStringLiteral("50");
    o.start.myval = QStringLiteral("50");
    o.start.magnifytext = QStringLiteral("0.1");
    o.zoomStart = 100;
    o.previousMagnification = 0.1;
    // The callbacks read m_boxes, m_receipts and m_colour at each draw, so they always see the
    // latest rebuild and mode.
    o.drawScene = [this](drawing::PictureSurface& surface, const threed::ViewParameters& view) {
        panorel::DrawBoxes(surface, m_boxes, m_receipts, view, m_colour);
    };
    o.sceneWidth = [this] { return SceneWidth(m_boxes); };
    m_frame = std::make_unique<threed::FrmThreeDView>(std::move(o));
    // The controls have to exist before BuildBoxes reads their text.
    buildControls();
    BuildBoxes();
    DrawBoxes();
}

PanorelView::~PanorelView() = default;

void PanorelView::show()
{
    m_frame->show();
}

void PanorelView::buildControls()
{
    QWidget* t = m_frame->toolbar();
    m_cmdWire = button(t, "cmdWire", QStringLiteral("> wire"), 165, 15, 1230, 405);
    m_cmdColor = button(t, "cmdColor", QStringLiteral("  color"), 180, 540, 1215, 405);
    connect(m_cmdWire, &QPushButton::clicked, this, [this] { chooseMode(false); });
    connect(m_cmdColor, &QPushButton::clicked, this, [this] { chooseMode(true); });

    widgets::labelInTwips(t, QStringLiteral("size"), 240, 4200);
    // Narrowed by a pixel so it clears the zoom bar beside it.
    m_Sizeval = widgets::numberBoxInTwips(t, "Sizeval", QStringLiteral("50"), 600, 4080, 465, 375);
    widgets::labelInTwips(t, QStringLiteral("preset"), 120, 5280);
    QPushButton* normal = button(t, "Command7", QStringLiteral("normal"), 360, 5520, 975, 375);
    QPushButton* large = button(t, "Command8", QStringLiteral("large"), 360, 6000, 975, 375);
    QPushButton* setting = button(t, "Command9", QStringLiteral("setting"), 0, 6600, 975, 375);

    auto* panel = new QFrame(m_frame.get());
    panel->setObjectName(QStringLiteral("Settingbase"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    m_Settingbase = panel;
    widgets::labelInTwips(panel, QStringLiteral("X width"), 120, 360);
    widgets::labelInTwips(panel, QStringLiteral("Z length"), 120, 840);
    widgets::labelInTwips(panel, QStringLiteral("Y tall"), 120, 1440);
    // The box named Yfixsize sits beside the Z length label and Zfixsize beside Y tall; BuildBoxes
    // reads them in that sense.
    m_Xfixsize =
        widgets::numberBoxInTwips(panel, "Xfixsize", QStringLiteral("100"), 960, 240, 855, 270);
    m_Yfixsize =
        widgets::numberBoxInTwips(panel, "Yfixsize", QStringLiteral("100"), 960, 840, 855, 270);
    m_Zfixsize =
        widgets::numberBoxInTwips(panel, "Zfixsize", QStringLiteral("5000"), 960, 1440, 855, 270);
    QPushButton* ok = button(panel, "Command10", QStringLiteral("OK"), 720, 1920, 1095, 375);
    // Hidden until the setting button is pressed; placed now and again on every resize, through
    // the event filter.
    panel->hide();
    placeSettingbase();
    m_frame->installEventFilter(this);

    // Every edit of the size box rebuilds the boxes and, outside a batch, redraws the wire frame
    // at once.
    connect(m_Sizeval, &QLineEdit::textChanged, this, &PanorelView::BuildBoxes);
    connect(normal, &QPushButton::clicked, this, [this] {
        preset(QStringLiteral("200"), QStringLiteral("-100"), QStringLiteral("50"));
    });
    connect(large, &QPushButton::clicked, this,
            [this] { preset(QStringLiteral("300"), QStringLiteral("-50"), QStringLiteral("80")); });
    connect(setting, &QPushButton::clicked, this, [this] {
        m_Settingbase->show();
        m_Settingbase->raise();
    });
    // OK rebuilds the boxes from the panel's values before hiding the panel and drawing.
    connect(ok, &QPushButton::clicked, this, [this] {
        BuildBoxes();
        m_Settingbase->hide();
        DrawBoxes();
    });
}

void PanorelView::placeSettingbase()
{
    // Beside the tool panel, as it was laid out, wherever the window's edge is.
    // From the window's width: the tool panel itself moves only after the
    // resize event this runs on.
    const int x = m_frame->width() - twipsToPixels(threed::ToolbarWidth + SettingbaseWidth - 15);
    // Held at 0 or more, so in a narrow window the panel's left edge stays in view.
    m_Settingbase->setGeometry(std::max(x, 0), twipsToPixels(4800), twipsToPixels(SettingbaseWidth),
                               twipsToPixels(SettingbaseHeight));
}

bool PanorelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame.get() && event->type() == QEvent::Resize)
        placeSettingbase();
    // The event is passed on, so the frame still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void PanorelView::chooseMode(bool colour)
{
    m_colour = colour;
    // The chosen mode's button is marked with a leading ">".
    m_cmdWire->setText(colour ? QStringLiteral("  wire") : QStringLiteral("> wire"));
    m_cmdColor->setText(colour ? QStringLiteral("> color") : QStringLiteral("  color"));
    DrawBoxes();
}

void PanorelView::rowsReplaced()
{
    m_receipts = ReceiptList(m_table);
    // The batch is held to the end of the function, so BuildBoxes skips its wire draw and the
    // scene is drawn once, when the batch ends.
    threed::FrmThreeDView::DrawBatch batch(*m_frame);
    BuildBoxes();
}

void PanorelView::showDataNotice(const QString& text)
{
    addins::ShowTitleNotice(*m_frame, text);
}

void PanorelView::BuildBoxes()
{
    BoxSizes sizes;
    sizes.xWidth = text::readNumber(m_Xfixsize->text());
    sizes.zLength = text::readNumber(m_Yfixsize->text());
    sizes.yTall = text::readNumber(m_Zfixsize->text());
    sizes.size = text::readNumber(m_Sizeval->text());
    m_boxes = BuildBoxScene(m_receipts, sizes);
    // The move range is refitted because SceneWidth changes with the boxes.
    m_frame->fitMoveRange();
    // A batch ends with the whole scene drawn over these frames.
    if (m_frame->batching())
        return;
    widgets::PictureBox& picture = m_frame->picture();
    DrawWires(picture.surface(), m_boxes, m_frame->readView());
    picture.updateFromSurface();
}

void PanorelView::preset(const QString& y, const QString& z, const QString& size)
{
    // Each box runs its own handler on the way (the size rebuilds the boxes,
    // the magnification rescales the move bar); the scene is drawn once at the end.
    threed::FrmThreeDView::DrawBatch batch(*m_frame);
    // Along with the chosen Y, Z and size, myval is reset to 50, the magnification to 0.1 and the
    // zoom bar to 100.
    m_frame->Yval()->setText(y);
    m_frame->Zval()->setText(z);
    m_frame->myval()->setText(QStringLiteral("50"));
    m_Sizeval->setText(size);
    m_frame->magnifytext()->setText(QStringLiteral("0.1"));
    m_frame->VScroll1()->setValue(100);
    DrawBoxes();
}

} // namespace panorel
