#include "addins/hebdora/ReceiptThreeDGraph.h"

#include "addins/common/AddinMessages.h"
#include "addins/hebdora/ControlTexts.h"
#include "addins/hebdora/HebdoraScene.h"
#include "addins/hebdora/ZeroAnimation.h"
#include "addins/threemonths/MonthCombo.h"
#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "common/widgets/TwipsWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace hebdora {

namespace {

using text::twipsToPixels;

// The picture's margins: left and right 120 twips, top 1140 (below the
// controls), bottom 120.
constexpr int PictureLeft = 120;
constexpr int PictureTop = 1140;
constexpr int PictureMargin = 120;
// The window is 9000 x 6000 twips with its borders and caption; these are
// what they take.
constexpr int NonClientWidth = 120;
constexpr int NonClientHeight = 405;
// The rightmost control, threedZCenterText, ends at 9195 twips, beyond the
// design's client width: the window is made that much wider so it is not cut.
constexpr int ControlsRight = 8460 + 735;
// The least picture the window is let shrink to, in twips.
constexpr int LeastPictureHeight = 1500;

const char* const AxisNames[3] = {"X", "Y", "Z"};
constexpr int StartAngles[3] = {15, 0, 0}; // hundredths of a radian

// A label as wide as its text, at (x, y) twips.
void placeLabel(QLabel* label, int x, int y)
{
    label->adjustSize();
    label->move(twipsToPixels(x), twipsToPixels(y));
}

QString noDataText()
{
    return QStringLiteral("読み込むデータがありません。");
}

} // namespace

ReceiptThreeDGraph::ReceiptThreeDGraph(const addins::DataTable& table,
                                       addins::AddinMessages& messages, QWidget* parent)
    : QWidget(parent), m_table(table), m_messages(messages)
{
    setObjectName(QStringLiteral("ReceiptThreeDGraph"));
    setWindowTitle(WindowCaption());
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(9);
    setFont(font);
    buildControls();

    // Load: the month list ends with the latest month, which is shown first.
    addins::FillMonthCombo(*m_monthcombo, m_table);
    m_termlabel->setText(addins::TermText(m_table));
    m_termlabel->adjustSize();

    const int clientWidth = std::max(9000 - NonClientWidth, ControlsRight + PictureMargin);
    const int clientHeight = 6000 - NonClientHeight;
    setMinimumSize(twipsToPixels(ControlsRight + PictureMargin),
                   twipsToPixels(PictureTop + LeastPictureHeight + PictureMargin));
    resize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    layoutPicture();

    week01();
    m_programselector->setCurrentIndex(0);
    programChosen();
    m_magnify_reduceChanger->setCurrentIndex(StartZoomItem);
    zoomChosen();
    // The least picture holds the whole room and the weekday names at the start view.
    const int leastPicture =
        std::max(LeastPictureHeight, SceneHeightTwips(m_view, m_graphdsp->surface().lineHeight()));
    setMinimumSize(twipsToPixels(ControlsRight + PictureMargin),
                   twipsToPixels(PictureTop + leastPicture + PictureMargin));
}

ReceiptThreeDGraph::~ReceiptThreeDGraph() = default;

void ReceiptThreeDGraph::buildControls()
{
    m_monthcombo = new QComboBox(this);
    m_monthcombo->setObjectName(QStringLiteral("monthcombo"));
    widgets::placeInTwips(m_monthcombo, 180, 60, 1695, 300);

    m_termlabel = new QLabel(this);
    m_termlabel->setObjectName(QStringLiteral("termlabel"));
    QFont termFont = font();
    termFont.setPointSizeF(9.75);
    termFont.setBold(true);
    m_termlabel->setFont(termFont);
    m_termlabel->move(twipsToPixels(180), twipsToPixels(360));

    m_programselector = new QComboBox(this);
    m_programselector->setObjectName(QStringLiteral("programselector"));
    // Ends short of the zero buttons (the design let it run 15 twips into them).
    widgets::placeInTwips(m_programselector, 360, 660, 3000 - 60 - 360, 300);

    // The graphs offered, held by a list that is never shown; its selection
    // says which graph the scene draws.
    m_ProgramList = new QListWidget(this);
    m_ProgramList->setObjectName(QStringLiteral("ProgramList"));
    m_ProgramList->hide();
    for (const QString& item : ProgramListItems()) {
        m_ProgramList->addItem(item);
        m_programselector->addItem(item);
    }

    for (int axis = 0; axis < 3; ++axis) {
        const int y = 60 + 360 * axis;
        const QString name = QString::fromLatin1(AxisNames[axis]);

        m_zero[axis] = new QPushButton(name + QStringLiteral("→0"), this);
        m_zero[axis]->setObjectName(name + QStringLiteral("radzero"));
        widgets::placeInTwips(m_zero[axis], 3000, y, 615, 255);

        QScrollBar* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(name + QStringLiteral("radscroll"));
        bar->setRange(-628, 628);
        bar->setSingleStep(3);
        bar->setPageStep(25);
        bar->setValue(StartAngles[axis]);
        widgets::placeInTwips(bar, 3720, y, 1875, 255);
        m_radscroll[axis] = bar;

        m_radtext[axis] = new QLineEdit(this);
        m_radtext[axis]->setObjectName(name + QStringLiteral("radtext"));
        m_radtext[axis]->setAlignment(Qt::AlignRight);
        // Typing an angle moves nothing, so the box only shows it.
        m_radtext[axis]->setReadOnly(true);
        // The angle in degrees from the start, not the bar's raw value.
        m_radtext[axis]->setText(DegreeText(StartAngles[axis]));
        widgets::placeInTwips(m_radtext[axis], 5700, y, 675, 270);

        m_zeroAnimation[axis] = new ZeroAnimation([bar] { return bar->value(); },
                                                  [bar](int v) { bar->setValue(v); }, this);
        connect(m_zero[axis], &QPushButton::clicked, m_zeroAnimation[axis], &ZeroAnimation::start);
        // Taking hold of the bar ends the walk back, so the two do not fight.
        connect(bar, &QScrollBar::sliderPressed, m_zeroAnimation[axis], &ZeroAnimation::stop);
        connect(bar, &QScrollBar::valueChanged, this,
                [this, axis](int value) { angleMoved(axis, value); });
    }
    m_view.angleX = StartAngles[0] / 100.0;
    m_view.angleY = StartAngles[1] / 100.0;
    m_view.angleZ = StartAngles[2] / 100.0;

    auto* label2 = new QLabel(QStringLiteral("視点"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    placeLabel(label2, 6660, 180);

    m_threedZCenterscroll = new QScrollBar(Qt::Horizontal, this);
    m_threedZCenterscroll->setObjectName(QStringLiteral("threedZCenterscroll"));
    m_threedZCenterscroll->setRange(10, 100);
    m_threedZCenterscroll->setSingleStep(2);
    m_threedZCenterscroll->setPageStep(10);
    m_threedZCenterscroll->setValue(100);
    widgets::placeInTwips(m_threedZCenterscroll, 7200, 120, 1215, 315);

    m_threedZCenterText = new QLineEdit(QStringLiteral("100000"), this);
    m_threedZCenterText->setObjectName(QStringLiteral("threedZCenterText"));
    m_threedZCenterText->setAlignment(Qt::AlignRight);
    m_threedZCenterText->setReadOnly(true);
    widgets::placeInTwips(m_threedZCenterText, 8460, 120, 735, 315);
    m_view.ViewDistance = NumberOf(m_threedZCenterText->text());

    auto* label3 = new QLabel(QStringLiteral("拡縮"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    placeLabel(label3, 6660, 540);

    m_magnify_reduceChanger = new QComboBox(this);
    m_magnify_reduceChanger->setObjectName(QStringLiteral("magnify_reduceChanger"));
    m_magnify_reduceChanger->addItems(ZoomItems());
    widgets::placeInTwips(m_magnify_reduceChanger, 7200, 480, 915, 300);

    m_graphdsp = new widgets::PictureBox(this);
    m_graphdsp->setObjectName(QStringLiteral("graphdsp"));
    m_graphdsp->surface().setBackColor(SceneColor::Back);

    connect(m_monthcombo, &QComboBox::activated, this, &ReceiptThreeDGraph::monthChosen);
    connect(m_programselector, &QComboBox::activated, this, &ReceiptThreeDGraph::programChosen);
    connect(m_magnify_reduceChanger, &QComboBox::activated, this, &ReceiptThreeDGraph::zoomChosen);
    connect(m_threedZCenterscroll, &QScrollBar::valueChanged, this,
            &ReceiptThreeDGraph::distanceMoved);
    connect(m_threedZCenterText, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_view.ViewDistance = NumberOf(text); });
}

bool ReceiptThreeDGraph::zeroing(int axis) const
{
    return m_zeroAnimation[axis]->isRunning();
}

void ReceiptThreeDGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    layoutPicture();
    redraw();
}

void ReceiptThreeDGraph::layoutPicture()
{
    // Never a negative size, however small the window is made.
    const int w = std::max(width() - twipsToPixels(2 * PictureMargin), 0);
    const int h = std::max(height() - twipsToPixels(PictureTop + PictureMargin), 0);
    m_graphdsp->setGeometry(twipsToPixels(PictureLeft), twipsToPixels(PictureTop), w, h);
    m_graphdsp->surface().resize(text::pixelsToTwips(w), text::pixelsToTwips(h));
}

void ReceiptThreeDGraph::week01()
{
    const std::optional<addins::CalendarMonth> month =
        addins::ReadMonthItem(m_monthcombo->currentText());
    if (!month)
        return;
    if (hebdora::week01(m_table, *month, m_graph) == addins::WalkResult::NoStartRow)
        m_messages.message(this, QMessageBox::NoIcon, HebdoraTitle(), noDataText(),
                           QMessageBox::Ok);
}

bool ReceiptThreeDGraph::weekGraphChosen() const
{
    return m_ProgramList->currentRow() == 0;
}

void ReceiptThreeDGraph::redraw()
{
    framedraw(m_graphdsp->surface(), m_view, weekGraphChosen() ? &m_graph : nullptr);
    m_graphdsp->update();
}

void ReceiptThreeDGraph::rowsReplaced()
{
    addins::FillMonthCombo(*m_monthcombo, m_table);
    m_termlabel->setText(addins::TermText(m_table));
    m_termlabel->adjustSize();
    // The weeks of the month shown, read again, in the view as it stands.
    if (weekGraphChosen())
        week01();
    redraw();
}

void ReceiptThreeDGraph::monthChosen()
{
    week01();
    redraw();
}

void ReceiptThreeDGraph::programChosen()
{
    const int item = m_programselector->currentIndex();
    if (item == 0)
        week01();
    m_ProgramList->setCurrentRow(item);
    redraw();
}

void ReceiptThreeDGraph::zoomChosen()
{
    m_view.Zoom = NumberOf(m_magnify_reduceChanger->currentText());
    redraw();
}

void ReceiptThreeDGraph::angleMoved(int axis, int value)
{
    m_radtext[axis]->setText(DegreeText(value));
    const double radians = value / 100.0;
    switch (axis) {
    case 0: m_view.angleX = radians; break;
    case 1: m_view.angleY = radians; break;
    default: m_view.angleZ = radians; break;
    }
    redraw();
}

void ReceiptThreeDGraph::distanceMoved(int value)
{
    // The box's change sets the distance, as typing into it would.
    m_threedZCenterText->setText(ViewpointText(value));
    redraw();
}

} // namespace hebdora
