/*
 * Builds Quartan's window in twips and switches its right-hand area between three contents: a
 * chart on graphdsp, a view's explanation on kaisetudsp, or the software information on
 * kaisetudsp. The option buttons, month combo, explanation check box and info button each go
 * through showView, drawChart, showSelected or infoClicked. These read the checked option, the
 * chosen month and m_infoShown to decide what to draw. m_infoShown is set only by infoClicked and
 * cleared by showView and showSelected, so resizes and table replacements do not draw a chart over
 * the information. The menu panel and pictures are built before the month combo is filled, because
 * filling it can reach monthChanged, which reads the options and draws on graphdsp.
 */
#include "addins/quartan/FrmQuartan.h"

#include "addins/common/AddinMessages.h"
#include "addins/quartan/ImageButton.h"
#include "addins/quartan/QuartanCharts.h"
#include "addins/threemonths/MonthCombo.h"
#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "common/widgets/TwipsWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quartan {
namespace {

using namespace Qt::StringLiterals;
using text::pixelsToTwips;
using text::twipsToPixels;

const QString FontName = u"ＭＳ Ｐゴシック"_s;
const QColor MenuGrey(128, 128, 128);
const QColor SelectorYellow(255, 255, 128);

// The design's window is 8520 x 6000 twips with its frame and caption; the
// client is a little taller than that leaves, so the menu panel keeps its
// margin below, and the window is not made smaller than that: every text of
// the panels and charts fits from there on.
constexpr int ClientWidth = 8520 - 120;
// The menu panel's top, its least height and its margin below, as layoutControls places it: at
// this height the panel is exactly 4875 high.
constexpr int ClientHeight = 945 + 4875 + 210;

// Point sizes at the twips' 96 pixels to the inch, whatever the screen says,
// so texts keep their places in the twips layout.
QFont gothic(double points, bool bold = false)
{
    QFont font(FontName);
    // Twenty twips to a point: 9.75 points is 195 twips, which at 15 twips a pixel is 13 pixels;
    // 12 points is 16 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 20 / text::TwipsPerPixel)));
    font.setBold(bold);
    return font;
}

// Both text roles are set so labels and buttons alike take the colour. A background is set only
// when given, with auto-fill turned on so it is painted.
void setColors(QWidget* w, const QColor& text, std::optional<QColor> back = std::nullopt)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    if (back) {
        p.setColor(QPalette::Window, *back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QLabel* label(const QString& text, const QString& name, QWidget* parent, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The information button: a blue "i" on a grey key, standing out when
// raised and sunk one pixel when pressed. 30 x 28 pixels.
QPixmap infoButtonImage(bool pressed)
{
    // The button's placed size, 450 x 420 twips, so the image fills it without scaling.
    const QSize size = twipsToPixels(QRect(0, 0, 450, 420)).size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(MenuGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset so the 2-pixel bevel lines drawn on the key's edge stay inside the image.
    const QRectF key = QRectF(image.rect()).adjusted(2.5, 1.5, -2.5, -1.5);
    const QColor light(230, 230, 230), dark(60, 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(key, 4, 4);
    // Bevel: light above and left when raised, dark when pressed.
    QPainterPath upper;
    upper.moveTo(key.bottomLeft());
    upper.lineTo(key.topLeft());
    upper.lineTo(key.topRight());
    QPainterPath lower;
    lower.moveTo(key.topRight());
    lower.lineTo(key.bottomRight());
    lower.lineTo(key.bottomLeft());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pressed ? dark : light, 2));
    p.drawPath(upper);
    p.setPen(QPen(pressed ? light : dark, 2));
    p.drawPath(lower);

    // When pressed, the face moves one pixel down and right and the bevel colours swap, so the key
    // looks sunk.
    const QPointF centre = key.center() + (pressed ? QPointF(1, 1) : QPointF(0, 0));
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.setBrush(QColor(0, 0, 200));
    p.drawEllipse(centre, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // The dot and the stem of the "i", in white on the blue disc.
    p.drawEllipse(centre + QPointF(0, -4.5), 1.6, 1.6);
    p.drawRoundedRect(QRectF(centre.x() - 1.4, centre.y() - 1.5, 2.8, 7.5), 1, 1);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QString QuartanTitle()
{
    return u"Quartan"_s;
}

FrmQuartan::FrmQuartan(const addins::DataTable& table, addins::AddinMessages& messages,
                       QWidget* parent)
    : QWidget(parent), m_table(table), m_messages(messages)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(QuartanTitle());
    setFont(gothic(9.75));

    m_termLabel = label(addins::TermText(table), u"termlabel"_s, this, gothic(12));
    widgets::placeInTwips(m_termLabel, 135, 135, 3195, 270);

    m_monthCombo = new QComboBox(this);
    m_monthCombo->setObjectName(u"MonthCombo"_s);
    m_monthCombo->setFont(gothic(9.75));
    widgets::placeInTwips(m_monthCombo, 60, 480, 2385, 315);

    m_titleLabel = label(QString(), u"Titlelabel"_s, this, gothic(18));
    widgets::placeInTwips(m_titleLabel, 3360, 390, 4815, 435);

    auto* underline = new QFrame(this);
    underline->setObjectName(u"Line1"_s);
    setColors(underline, Qt::black, QColor(Qt::black));
    // Two pixels high, starting one pixel above 780 twips, so the line straddles the designed
    // position at any scale.
    underline->setGeometry(twipsToPixels(3075), twipsToPixels(780) - 1, twipsToPixels(8355 - 3075),
                           2);

    // Creates m_options and m_kaisetuCheck, which every later handler reads, so it must come
    // before any signal is connected.
    buildMenuPanel(this);

    // kaisetudsp first, so Graphbase lies above it.
    m_kaisetuDsp = new widgets::PictureBox(this);
    m_kaisetuDsp->setObjectName(u"kaisetudsp"_s);
    m_kaisetuDsp->surface().setFontName(FontName);
    m_kaisetuDsp->surface().setFontSize(14.25);
    m_kaisetuDsp->surface().setBackColor(palette().color(QPalette::Window));
    // Zero size here; layoutControls gives it Graphbase's rectangle.
    widgets::placeInTwips(m_kaisetuDsp, 2340, 1035, 0, 0);

    m_graphBase = new QFrame(this);
    m_graphBase->setObjectName(u"Graphbase"_s);
    // Hidden until a view is shown without the explanation tick.
    m_graphBase->hide();
    m_graphDsp = new widgets::PictureBox(m_graphBase);
    m_graphDsp->setObjectName(u"graphdsp"_s);
    m_graphDsp->surface().setFontName(FontName);
    m_graphDsp->surface().setFontSize(9.75);
    m_graphDsp->surface().setBackColor(palette().color(QPalette::Window));

    // Connected before filling, so an index change that the filling causes goes through
    // monthChanged; with no option checked yet, that draws nothing.
    connect(m_monthCombo, &QComboBox::currentIndexChanged, this, &FrmQuartan::monthChanged);
    addins::FillMonthCombo(*m_monthCombo, table);

    // 8400 x 6030 twips, which is 560 x 402 pixels at 15 twips a pixel.
    const QSize client = twipsToPixels(QRect(0, 0, ClientWidth, ClientHeight)).size();
    setMinimumSize(client);
    resize(client);
    // Centred on the primary screen's free area; the window stays where it is if there is no
    // screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Places the graph and menu panels for this first size.
    layoutControls();
}

void FrmQuartan::buildMenuPanel(QWidget* client)
{
    m_menuBar = new QFrame(client);
    m_menuBar->setObjectName(u"Menubar"_s);
    setColors(m_menuBar, Qt::white, MenuGrey);

    QLabel* menu = label(u"メニュー"_s, u"lblMenu"_s, m_menuBar, gothic(12, true));
    widgets::placeInTwips(menu, 15, 270, 1215, 300);
    QLabel* info = label(u"ｿﾌﾄｳｪｱ情報"_s, u"Label3"_s, m_menuBar, gothic(8.25));
    widgets::placeInTwips(info, 1035, 30, 1200, 210);

    // Both images are made once; the mouse signals below only swap which one the button shows.
    m_pressedImage = infoButtonImage(true);
    m_raisedImage = infoButtonImage(false);
    // Picture1(0) and Picture1(1) hold the two images, never shown themselves.
    for (const auto& [image, name] : {std::pair{&m_pressedImage, u"Picture1_0"_s},
                                      std::pair{&m_raisedImage, u"Picture1_1"_s}}) {
        auto* holder = new QLabel(m_menuBar);
        holder->setObjectName(name);
        holder->setPixmap(*image);
        holder->hide();
    }
    m_infoButton = new ImageButton(m_menuBar);
    m_infoButton->setObjectName(u"button1_2"_s);
    m_infoButton->setPixmap(m_raisedImage);
    m_infoButton->setToolTip(u"ｿﾌﾄｳｪｱ情報"_s);
    widgets::placeInTwips(m_infoButton, 1515, 210, 450, 420);
    // A press and a double click show the sunk key, and a release raises it again, so a double
    // click looks like one more press.
    connect(m_infoButton, &ImageButton::mouseDown, this,
            [this] { m_infoButton->setPixmap(m_pressedImage); });
    connect(m_infoButton, &ImageButton::doubleClicked, this,
            [this] { m_infoButton->setPixmap(m_pressedImage); });
    connect(m_infoButton, &ImageButton::mouseUp, this,
            [this] { m_infoButton->setPixmap(m_raisedImage); });
    // Emitted only for a left press released inside the button.
    connect(m_infoButton, &ImageButton::clicked, this, &FrmQuartan::infoClicked);

    auto* menuWhite = new QFrame(m_menuBar);
    menuWhite->setObjectName(u"menuwhite"_s);
    setColors(menuWhite, Qt::black, QColor(Qt::white));
    widgets::placeInTwips(menuWhite, 105, 600, 1800, 2955);

    // The selector lies under the headings, which let it show through.
    m_selector = new QFrame(menuWhite);
    m_selector->setObjectName(u"selector"_s);
    m_selector->setFrameShape(QFrame::Box);
    m_selector->setLineWidth(1);
    setColors(m_selector, Qt::black, SelectorYellow);
    m_selector->resize(twipsToPixels(QRect(0, 0, 1605, 300)).size());
    m_selector->hide();

    const struct {
        const char16_t* text;
        const char16_t* name;
        int x, y;
    } headings[] = {{u"総合", u"Label1", 105, 240}, {u"曜日別", u"Label2", 120, 1800}};
    for (int i = 0; i < 2; ++i) {
        m_headings[i] = label(QString::fromUtf16(headings[i].text),
                              QString::fromUtf16(headings[i].name), menuWhite, gothic(9.75));
        // Sized to the text, so the selector moved to a heading's position frames it.
        m_headings[i]->move(twipsToPixels(headings[i].x), twipsToPixels(headings[i].y));
        m_headings[i]->adjustSize();
    }

    const int optionTops[ViewCount] = {540, 900, 1215, 2100, 2430};
    for (int i = 0; i < ViewCount; ++i) {
        // View values start at 1: option 0 shows View 1.
        const View view = static_cast<View>(i + 1);
        auto* option = new QRadioButton(TextsOf(view).option, menuWhite);
        option->setObjectName(u"Option%1"_s.arg(i + 1));
        option->setFont(gothic(9.75));
        widgets::placeInTwips(option, 45, optionTops[i], 1755 - 60, 300);
        // Connected to clicked rather than toggled, so clicking the option already checked shows
        // its view again.
        connect(option, &QRadioButton::clicked, this, [this, view] { showView(view); });
        m_options[i] = option;
    }

    m_kaisetuCheck = new QCheckBox(u"解説"_s, m_menuBar);
    m_kaisetuCheck->setObjectName(u"KaisetuCheck"_s);
    m_kaisetuCheck->setFont(gothic(12, true));
    setColors(m_kaisetuCheck, Qt::white);
    widgets::placeInTwips(m_kaisetuCheck, 510, 3645, 1080, 240);
    connect(m_kaisetuCheck, &QCheckBox::clicked, this, &FrmQuartan::showSelected);
}

std::optional<View> FrmQuartan::selectedView() const
{
    // The radio buttons share menuWhite as parent, so Qt's auto-exclusivity leaves at most one
    // checked.
    for (int i = 0; i < ViewCount; ++i) {
        if (m_options[i]->isChecked())
            return static_cast<View>(i + 1);
    }
    return std::nullopt;
}

std::optional<addins::CalendarMonth> FrmQuartan::selectedMonth() const
{
    // Read from the combo's text, not its index.
    return addins::ReadMonthItem(m_monthCombo->currentText());
}

void FrmQuartan::layoutControls()
{
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    // Starts at (2355, 1035) twips and keeps 300 twips free to the right and below; max with 0
    // stops a tiny window giving a negative size. At 8400 x 6030 the area is 5745 x 4695.
    const QRect base(2355, 1035, std::max(w - 2355 - 300, 0), std::max(h - 1035 - 300, 0));
    widgets::placeInTwips(m_graphBase, base.x(), base.y(), base.width(), base.height());
    m_graphDsp->setGeometry(QRect(QPoint(0, 0), m_graphBase->size()));
    // The same rectangle in the window's coordinates, so the two pictures coincide, and a shown
    // Graphbase covers the explanation.
    m_kaisetuDsp->setGeometry(m_graphBase->geometry());
    // The pictures are as large as they show, in whole pixels.
    for (widgets::PictureBox* picture : {m_graphDsp, m_kaisetuDsp}) {
        // The surface size is the picture's whole pixels converted to twips, so twips drawing maps
        // onto the widget exactly.
        picture->surface().resize(pixelsToTwips(m_graphBase->width()),
                                  pixelsToTwips(m_graphBase->height()));
        picture->update();
    }
    // At least 4875 twips high; in a taller window it reaches 210 twips above the bottom.
    widgets::placeInTwips(m_menuBar, 60, 945, 2040, std::max(h - 945 - 210, 4875));
}

void FrmQuartan::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A minimized window has no useful size to lay out or draw for.
    if (isMinimized())
        return;
    layoutControls();
    // A resize keeps what is shown. Dragging the frame redraws many times:
    // a month without data was told when it was chosen, not again each time.
    if (m_infoShown) {
        printInformation();
    } else if (const std::optional<View> view = selectedView()) {
        // With the tick, showView prints the explanation again; without it, only the chart is
        // redrawn, and tell is false.
        if (m_kaisetuCheck->isChecked())
            showView(*view);
        else
            drawChart(*view, false);
    }
}

void FrmQuartan::showView(View view)
{
    // Showing a view always leaves the information mode.
    m_infoShown = false;
    // Weekday views highlight the second heading; the selector sits 30 twips up and to the left of
    // it.
    QLabel* heading = m_headings[IsWeekdayView(view) ? 1 : 0];
    m_selector->move(heading->pos() - QPoint(twipsToPixels(30), twipsToPixels(30)));
    m_selector->show();
    m_titleLabel->setText(TextsOf(view).title);
    // Chart path: Graphbase is shown over the explanation picture.
    if (!m_kaisetuCheck->isChecked()) {
        m_graphBase->show();
        drawChart(view, true);
        return;
    }
    // Explanation path: the chart is cleared and Graphbase hidden, so kaisetudsp beneath shows.
    m_graphDsp->surface().clear();
    m_graphDsp->update();
    m_graphBase->hide();
    PrintExplanation(view, m_kaisetuDsp->surface());
    m_kaisetuDsp->update();
}

void FrmQuartan::showSelected()
{
    if (const std::optional<View> view = selectedView()) {
        showView(*view);
        return;
    }
    // Nothing chosen yet: the blank panel the window opened with.
    m_infoShown = false;
    m_kaisetuDsp->surface().clear();
    m_kaisetuDsp->update();
}

void FrmQuartan::drawChart(View view, bool tell)
{
    const std::optional<addins::CalendarMonth> month = selectedMonth();
    // Not drawn when no month is read or when DrawView finds nothing to sum for that month.
    const bool drawn = month && DrawView(view, m_table, *month, m_graphDsp->surface());
    if (!drawn)
        m_graphDsp->surface().clear();
    m_graphDsp->update();
    // The message is shown only when tell is true.
    if (!drawn && tell)
        m_messages.message(this, QMessageBox::Information, QuartanTitle(),
                           u"読み込むデータがありません。"_s, QMessageBox::Ok);
}

void FrmQuartan::rowsReplaced()
{
    m_termLabel->setText(addins::TermText(m_table));
    addins::FillMonthCombo(*m_monthCombo, m_table);
    const std::optional<View> view = selectedView();
    // A chart is redrawn only when one is on show: no information, a view chosen and the tick off.
    // Replacing the table shows no message.
    if (!m_infoShown && view && !m_kaisetuCheck->isChecked())
        drawChart(*view, false);
}

void FrmQuartan::monthChanged()
{
    // The chart only: title, selector and explanation stay as they are.
    if (const std::optional<View> view = selectedView())
        drawChart(*view, true);
}

void FrmQuartan::infoClicked()
{
    // A second click on the info button returns to the selected view, or to the blank panel if
    // none is chosen.
    if (m_infoShown) {
        showSelected();
        return;
    }
    m_infoShown = true;
    // Graphbase is hidden so the information printed on kaisetudsp is visible.
    m_selector->hide();
    m_graphBase->hide();
    printInformation();
}

void FrmQuartan::printInformation()
{
    PrintInformation(m_kaisetuDsp->surface());
    m_kaisetuDsp->update();
}

} // namespace quartan
