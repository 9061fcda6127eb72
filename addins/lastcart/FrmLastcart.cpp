/*
 * The window of four graphs: a white GraphBase frame holds the picture and two scroll bars, with
 * the tab strip below it and the menus above. Changing tabs rebuilds the graph menu's option items
 * for the trend tabs and then draws from the start. draw() asks drawTab for the current tab at the
 * bars' values, shows the surface on the picture and sets the bars from the returned frame, with
 * their signals blocked so that setting them does not draw again. The option items' checks reach
 * the trends through shownEntries, and the copy draws anew on its own surface as large as the last
 * frame.
 */
#include "addins/lastcart/FrmLastcart.h"

#include "addins/core/AddinSession.h"
#include "addins/core/ChildWindow.h"
#include "addins/core/GraphPicture.h"
#include "addins/lastcart/LastcartTables.h"
#include "common/text/Twips.h"
#include "common/widgets/FrmAbout.h"
#include "common/widgets/PageKeys.h"
#include "common/widgets/ProgramVersion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>

namespace lastcart {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

constexpr int ScrollBarSize = 16; // pixels
// Twips of a sizable window with a menu bar outside its client area: the
// borders, and above the client the caption and the menu bar.
constexpr int NonClientWidth = 120;
constexpr int NonClientHeight = 765;

// Rounds up, so a part of a pixel still counts as a whole one: where a pixel is 15 twips, 16 twips
// give 2 pixels, not 1.
int pixelsUp(int twips)
{
    return (twips + text::TwipsPerPixel - 1) / text::TwipsPerPixel;
}

// A menu caption shows the name as it is: "&" would otherwise mark a key.
QString menuCaption(QString name)
{
    // For example "A&B" becomes "A&&B", which the menu shows as "A&B".
    return name.replace(u'&', QStringLiteral("&&"));
}

} // namespace

QString LastcartTitle()
{
    return QStringLiteral("Lastcart");
}

QString LastcartDescription()
{
    return QStringLiteral("買い物をした最新日についての内容を検討するためのプログラムです。");
}

FrmLastcart::FrmLastcart(const addins::AddinSession& session, QWidget* parent)
    : QMainWindow(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(LastcartTitle());

    auto* client = new QWidget(this);
    setCentralWidget(client);

    m_graphBase = new QFrame(client);
    m_graphBase->setObjectName(QStringLiteral("GraphBase"));
    m_graphBase->setAutoFillBackground(true);
    QPalette white = m_graphBase->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_graphBase->setPalette(white);

    m_picture = new addins::GraphPicture(m_graphBase);
    m_picture->setObjectName(QStringLiteral("GraphDsp"));
    m_picture->setRangeSelection(false);

    m_hScroll = new QScrollBar(Qt::Horizontal, m_graphBase);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    // No range and hidden until a drawing reports that it needs to scroll.
    m_hScroll->setRange(0, 0);
    m_hScroll->setSingleStep(10);
    m_hScroll->hide();
    // The list of tab 2 can run past the bottom.
    m_vScroll = new QScrollBar(Qt::Vertical, m_graphBase);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setRange(0, 0);
    m_vScroll->setSingleStep(10);
    m_vScroll->hide();

    // The tab headers show in a strip below the graph.
    m_tabStrip = new QTabBar(client);
    m_tabStrip->setObjectName(QStringLiteral("TabStrip1"));
    m_tabStrip->setShape(QTabBar::RoundedSouth);
    m_tabStrip->setExpanding(false);
    m_tabStrip->setDrawBase(false);
    for (const char* caption :
         {"一日分分析", "一か月分の中の一日購入分", "分類別支出額推移", "店名別支出額推移"})
        m_tabStrip->addTab(QString::fromUtf8(caption));

    buildMenus();

    // A tab change rebuilds the option items and then draws from scroll 0; the scroll bars'
    // changes redraw at their new value.
    connect(m_tabStrip, &QTabBar::currentChanged, this, &FrmLastcart::tabChanged);
    connect(m_hScroll, &QScrollBar::valueChanged, this, &FrmLastcart::draw);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &FrmLastcart::draw);
    // Both are watched for the wheel, so that it scrolls wherever over the graph it turns.
    m_picture->installEventFilter(this);
    m_graphBase->installEventFilter(this);
    // The keys page the way the wheel scrolls: down the list of tab 2, else sideways.
    widgets::PageWithKeys(*m_picture,
                          [this] { return m_vScroll->isVisible() ? m_vScroll : m_hScroll; });

    // Without a screen the window keeps Qt's default size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        resize(free.width() * 4 / 5, free.height() * 4 / 5);
        move(free.center() - rect().center());
    }
    // The layout comes before the first drawing, because draw reads GraphBase's size. Tab 1 is
    // current here, so no option items are needed yet.
    layoutControls();
    drawFromStart();
}

void FrmLastcart::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("終了(&X)"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_graphMenu = menuBar()->addMenu(QStringLiteral("ｸﾞﾗﾌ(&G)"));
    m_graphMenu->setObjectName(QStringLiteral("mnuGraph"));
    QAction* copy = m_graphMenu->addAction(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("mnuCopy"));
    connect(copy, &QAction::triggered, this, &FrmLastcart::copyDrawing);
    // The option items follow it, made for each tab.
    m_graphMenu->addSeparator();

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(QStringLiteral("バージョン情報"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &FrmLastcart::showAbout);
}

void FrmLastcart::showAbout()
{
    widgets::FrmAbout about(LastcartTitle(), LastcartDescription(), widgets::ProgramVersion(),
                            this);
    about.exec();
}

FrmLastcart::Tab FrmLastcart::currentTab() const
{
    // The index is -1 when no tab exists; the clamp maps it to DayShares, and StoreTrend is the
    // last tab.
    return static_cast<Tab>(std::clamp(m_tabStrip->currentIndex(), 0, int(StoreTrend)));
}

void FrmLastcart::tabChanged()
{
    // The items come first, because the drawing reads their checks through shownEntries.
    rebuildOptionItems();
    drawFromStart();
}

void FrmLastcart::rebuildOptionItems()
{
    // Each item is taken out of the menu and then deleted; the list is left empty for the tabs
    // without lines.
    for (QAction* item : m_options) {
        m_graphMenu->removeAction(item);
        delete item;
    }
    m_options.clear();
    const Tab tab = currentTab();
    if (tab != CategoryTrend && tab != StoreTrend)
        return;
    // Every category's line at first; of the stores only the first, as
    // the many stores' lines would hide each other.
    const QStringList names =
        EntryNames(m_session, tab == CategoryTrend ? EntryKind::Category : EntryKind::Store);
    for (qsizetype k = 0; k < names.size(); ++k) {
        QAction* item = m_graphMenu->addAction(menuCaption(names[k]));
        item->setObjectName(QStringLiteral("mnuGraphoptions_%1").arg(k));
        item->setCheckable(true);
        // Every category is checked at first, but of the stores only the first.
        item->setChecked(tab == CategoryTrend || k == 0);
        // A toggle redraws at the current scroll values rather than from the start.
        connect(item, &QAction::toggled, this, &FrmLastcart::draw);
        m_options.push_back(item);
    }
}

void FrmLastcart::rowsReplaced()
{
    // The checks are keyed by caption; the captions are escaped the same way before and after, so
    // a name still present matches. Where two names are the same, the later check wins.
    QHash<QString, bool> picked;
    for (const QAction* item : m_options)
        picked.insert(item->text(), item->isChecked());
    rebuildOptionItems();
    for (QAction* item : m_options) {
        const QSignalBlocker quiet(item);
        // A name that is new keeps the check the rebuild gave it. The blocker stops each change
        // from drawing, so a single draw follows.
        item->setChecked(picked.value(item->text(), item->isChecked()));
    }
    draw();
}

std::vector<bool> FrmLastcart::shownEntries() const
{
    std::vector<bool> shown;
    // The order of the items is the order of the entries, so flag k belongs to entry k, as the
    // trends expect.
    shown.reserve(m_options.size());
    for (const QAction* item : m_options)
        shown.push_back(item->isChecked());
    return shown;
}

ListFrame FrmLastcart::drawTab(Tab tab, const ListView& view,
                               drawing::PictureSurface& surface) const
{
    ListFrame frame;
    // Copies the GraphFrame part and gives the list the view's height, so vScrollVisible stays
    // false for every tab but tab 2.
    auto asList = [&](const addins::GraphFrame& f) {
        static_cast<addins::GraphFrame&>(frame) = f;
        frame.heightTwips = pixelsToTwips(view.graph.baseHeight);
        return frame;
    };
    switch (tab) {
    case DayShares: return asList(DrawDayShares(m_session, view.graph, surface));
    // Tab 2 returns its own list frame, with the height and vertical scroll it needs.
    case DayInMonth: return DrawDayInMonth(m_session, view, surface);
    case CategoryTrend:
        return asList(DrawCategoryTrend(m_session, view.graph, shownEntries(), surface));
    case StoreTrend: return asList(DrawStoreTrend(m_session, view.graph, shownEntries(), surface));
    }
    return frame;
}

void FrmLastcart::drawFromStart()
{
    {
        const QSignalBlocker quietH(m_hScroll);
        const QSignalBlocker quietV(m_vScroll);
        m_hScroll->setValue(0);
        m_vScroll->setValue(0);
    }
    draw();
}

void FrmLastcart::draw()
{
    // The view is GraphBase's size in pixels with both bars' values.
    const ListView view{{m_graphBase->width(), m_graphBase->height(), m_hScroll->value()},
                        m_vScroll->value()};
    m_frame = drawTab(currentTab(), view, m_picture->surface());
    m_picture->move(0, 0);
    m_picture->updateFromSurface();
    {
        const QSignalBlocker quietH(m_hScroll);
        const QSignalBlocker quietV(m_vScroll);
        m_hScroll->setMaximum(m_frame.scrollVisible ? m_frame.scrollMax : 0);
        // The horizontal value is taken back from the surface's viewport origin after drawing
        // rather than kept as it was.
        m_hScroll->setValue(m_picture->surface().viewportOriginPixels());
        // One page is a whole view, never less than 1 pixel.
        m_hScroll->setPageStep(std::max(view.graph.baseWidth, 1));
        m_vScroll->setMaximum(m_frame.vScrollVisible ? m_frame.vScrollMax : 0);
        m_vScroll->setPageStep(std::max(view.graph.baseHeight, 1));
    }
    // Visibility follows the ranges, so a bar is shown with its range already set.
    m_hScroll->setVisible(m_frame.scrollVisible);
    m_vScroll->setVisible(m_frame.vScrollVisible);
    // Keeps the bars above the picture, which shares GraphBase with them.
    m_hScroll->raise();
    m_vScroll->raise();
}

QImage FrmLastcart::wholeDrawing() const
{
    // Drawn anew as wide (and for the list as high) as the whole drawing,
    // so nothing is left out where the window shows only part of it.
    drawing::PictureSurface whole;
    // The same font, so the texts measure as they did in the window.
    whole.setFontName(m_picture->surface().fontName());
    // Takes the larger of GraphBase and the last drawing's size, with both scrolls at 0, so the
    // copy follows whatever was last drawn.
    const ListView view{{std::max(m_graphBase->width(), pixelsUp(m_frame.widthTwips)),
                         std::max(m_graphBase->height(), pixelsUp(m_frame.heightTwips)), 0},
                        0};
    drawTab(currentTab(), view, whole);
    return whole.image();
}

void FrmLastcart::copyDrawing()
{
    QClipboard* clipboard = QApplication::clipboard();
    // Clears the clipboard first, so only the image is left on it.
    clipboard->clear();
    clipboard->setImage(wholeDrawing());
}

void FrmLastcart::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimized window is skipped: its client size gives no layout.
    if (addins::shownMinimized(*this))
        return;
    layoutControls();
    // Only what can be seen is drawn, so a new size needs a new drawing.
    draw();
}

bool FrmLastcart::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over the graph moves the list of tab 2, or the trends sideways.
    if (event->type() == QEvent::Wheel && (watched == m_picture || watched == m_graphBase)) {
        // The list of tab 2 takes the wheel before the sideways bar does.
        QScrollBar* bar = m_vScroll->isVisible()   ? m_vScroll
                          : m_hScroll->isVisible() ? m_hScroll
                                                   : nullptr;
        // A bar with nothing to scroll lets the event go on as usual.
        if (bar && bar->maximum() > 0) {
            // The bar scrolls and its valueChanged signal redraws the graph; returning true keeps
            // the event from going further.
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmLastcart::layoutControls()
{
    // The offsets count the window's caption, menu bar and borders; here
    // the client area is measured, so those are added back.
    const QWidget* client = centralWidget();
    // For example, a client 12000 twips wide gives w = 12120, and GraphBase is then 11970 twips
    // wide.
    const int w = pixelsToTwips(client->width()) + NonClientWidth;
    const int h = pixelsToTwips(client->height()) + NonClientHeight;
    // GraphBase stands 15 twips in, 150 narrower and 1440 lower than the window; a tiny window
    // gives it no size rather than a negative one.
    const QRect base = twipsToPixels(QRect(15, 15, std::max(w - 150, 0), std::max(h - 1440, 0)));
    m_graphBase->setGeometry(base);
    const int baseW = pixelsToTwips(base.width());
    const int baseH = pixelsToTwips(base.height());
    m_hScroll->setGeometry(1, (baseH - 300) / 15, std::max((baseW - 90) / 15, 0), ScrollBarSize);
    // Down the right edge, as far in as the horizontal one ends.
    m_vScroll->setGeometry(std::max((baseW - 90) / 15 + 1 - ScrollBarSize, 0), 1, ScrollBarSize,
                           std::max(base.height() - 5, 0));
    // The strip sits right under GraphBase, as high as its size hint, but it never reaches below
    // 840 twips above the window's bottom, and its height never goes below 0.
    const int stripHeight = m_tabStrip->sizeHint().height();
    const int stripBottom = twipsToPixels(15 + std::max(h - 840, 0));
    m_tabStrip->setGeometry(base.left(), base.bottom() + 1, base.width(),
                            std::max(std::min(stripHeight, stripBottom - base.bottom()), 0));
}

} // namespace lastcart
