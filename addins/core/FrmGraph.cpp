/*
 * Shows the bar and pie graphs of the session in GraphBase, with a horizontal scroll bar and a tab
 * strip below that chooses the graph kind. draw asks DrawGraph for the chosen kind at the given
 * scroll position, or draws a blank surface when there are no rows, and keeps the returned
 * GraphFrame. The mouse handlers turn drawing pixels into twips and look up dates against that
 * last frame, so they always read what is on screen. A drop puts the chosen period into status
 * panels 3 and 4 and emits periodSelected.
 */
#include "addins/core/FrmGraph.h"

#include "addins/core/AddinSession.h"
#include "addins/core/AddinStatusBar.h"
#include "addins/core/ChildWindow.h"
#include "addins/core/GraphPicture.h"
#include "common/text/Twips.h"
#include "common/widgets/PageKeys.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

namespace addins {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

const QString HintText = QStringLiteral("範囲をマウスで指定");
constexpr int ScrollHeight = 16; // pixels

QString panelDate(QDate date)
{
    // No leading zeros: 12 May 2003 shows as "2003/5/12".
    return date.toString(QStringLiteral("yyyy/M/d"));
}

int toTwips(int drawingX)
{
    // The picture's x in pixels becomes twips of the whole drawing, the unit HoverDate and
    // DragPeriod work in.
    return pixelsToTwips(drawingX);
}

} // namespace

FrmGraph::FrmGraph(AddinSession& session, const AddinProgram& program, AddinStatusBar& status,
                   QWidget* parent)
    : QWidget(parent), m_session(session), m_status(status), m_tabs(program.graphTabs),
      m_rangeSelection(program.rangeSelection)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("グラフ"));

    m_graphBase = new QFrame(this);
    m_graphBase->setObjectName(QStringLiteral("GraphBase"));
    m_graphBase->setAutoFillBackground(true);
    QPalette white = m_graphBase->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_graphBase->setPalette(white);

    m_picture = new GraphPicture(m_graphBase);
    m_picture->setObjectName(QStringLiteral("GraphDsp"));
    m_picture->setRangeSelection(m_rangeSelection);
    if (m_rangeSelection)
        m_picture->setToolTip(HintText);

    m_scroll = new QScrollBar(Qt::Horizontal, m_graphBase);
    m_scroll->setObjectName(QStringLiteral("HScroll1"));
    // Empty and hidden until draw has a frame that needs scrolling.
    m_scroll->setRange(0, 0);
    m_scroll->setSingleStep(10);
    m_scroll->hide();

    // The tab headers show in a strip below the graph.
    m_tabStrip = new QTabBar(this);
    m_tabStrip->setObjectName(QStringLiteral("TabStrip1"));
    m_tabStrip->setShape(QTabBar::RoundedSouth);
    m_tabStrip->setExpanding(false);
    m_tabStrip->setDrawBase(false);
    for (const GraphTab& tab : m_tabs)
        m_tabStrip->addTab(tab.caption);

    if (m_rangeSelection) {
        m_hint = new QLabel(HintText, this);
        m_hint->setObjectName(QStringLiteral("HintText"));
        m_hint->setAlignment(Qt::AlignCenter);
        m_hint->setEnabled(false);
    }

    // A new tab clears any drag, whose slots belong to the old graph, and redraws from the left
    // edge.
    connect(m_tabStrip, &QTabBar::currentChanged, this, [this] {
        m_picture->clearDrag();
        draw(0);
    });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) { draw(value); });
    // Page keys on the picture move the scroll bar, which redraws through valueChanged.
    widgets::PageWithKeys(*m_picture, [this] { return m_scroll; });
    connect(m_picture, &GraphPicture::hovered, this, &FrmGraph::showHover);
    connect(m_picture, &GraphPicture::draggedTo, this, &FrmGraph::showDragEnd);
    connect(m_picture, &GraphPicture::dropped, this, &FrmGraph::drop);

    resize(twipsToPixels(9000), twipsToPixels(6000));
    layoutControls();
}

GraphKind FrmGraph::currentKind() const
{
    const int i = m_tabStrip->currentIndex();
    // No current tab (index -1, or no tabs at all) falls back to the first tab's kind, or Monthly
    // when there are none.
    if (i < 0 || i >= int(m_tabs.size()))
        return m_tabs.empty() ? GraphKind::Monthly : m_tabs.front().kind;
    return m_tabs[std::size_t(i)].kind;
}

void FrmGraph::refreshGraph(const FilterRecord& filter)
{
    // With no rows there is nothing to mark, so refilter is skipped; draw still runs to blank the
    // picture.
    if (m_session.rowCount() > 0)
        m_session.refilter(filter);
    draw(0);
}

void FrmGraph::rangeChanged()
{
    m_picture->clearDrag();
}

void FrmGraph::draw(int scroll)
{
    // Nothing is dragged over a graph without range selection, so its slots need not be listed.
    const GraphView view{m_graphBase->width(), m_graphBase->height(), std::max(scroll, 0),
                         m_rangeSelection};
    // Stored whole, since showHover, showDragEnd and drop look up slots in it later.
    m_frame = m_session.rowCount() == 0
                  ? GraphFrame{}
                  : DrawGraph(currentKind(), m_session, view, m_picture->surface());
    if (m_session.rowCount() == 0) {
        // Nothing to show: a blank picture, no scroll bar.
        drawing::PictureSurface& surface = m_picture->surface();
        surface.clearViewport();
        surface.resize(pixelsToTwips(view.baseWidth), pixelsToTwips(view.baseHeight));
        surface.clear();
    }
    // The total pie's square stands in the middle of GraphBase; every other
    // graph at its top-left.
    m_picture->move(m_frame.dspOffset);
    m_picture->updateFromSurface();
    {
        // Blocked so that setting the value does not emit valueChanged and call draw again.
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setMaximum(m_frame.scrollVisible ? m_frame.scrollMax : 0);
        // The value comes from the surface's viewport, so a scroll position the drawing moved
        // comes back to the bar.
        m_scroll->setValue(m_picture->surface().viewportOriginPixels());
        m_scroll->setPageStep(std::max(view.baseWidth, 1));
    }
    m_scroll->setVisible(m_frame.scrollVisible);
    m_scroll->raise();
    // The shown area depends on the picture's new position and on whether the bar is visible, so
    // it is set after both.
    showDragInside();
}

void FrmGraph::showDragInside()
{
    // What GraphBase shows of the picture, down to the scroll bar when there is one.
    QRect shown = m_graphBase->rect();
    if (!m_scroll->isHidden())
        shown.setBottom(m_scroll->geometry().top() - 1);
    // Translated into the picture's own coordinates, by the picture's offset inside GraphBase.
    m_picture->setShownArea(shown.translated(-m_picture->pos()));
}

void FrmGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (shownMinimized(*this))
        return;
    layoutControls();
    // Only what can be seen is drawn, so a larger window needs a new drawing.
    draw(m_scroll->value());
}

void FrmGraph::layoutControls()
{
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    // GraphBase stands 15 twips in, 150 narrower and 1200 shorter than the window, leaving room
    // below for the tab strip.
    const QRect base = twipsToPixels(QRect(15, 15, std::max(w - 150, 0), std::max(h - 1200, 0)));
    m_graphBase->setGeometry(base);
    // The bar's top and width come from GraphBase's size in twips, divided by 15 here, and its
    // height is fixed in pixels.
    m_scroll->setGeometry(1, (pixelsToTwips(base.height()) - 300) / 15,
                          std::max((pixelsToTwips(base.width()) - 90) / 15, 0), ScrollHeight);
    const int stripHeight = m_tabStrip->sizeHint().height();
    m_tabStrip->setGeometry(base.left(), base.bottom() + 1, base.width(), stripHeight);
    if (!m_hint)
        return;
    // The hint stands beside the tab headers, right of the last one.
    const int tabsRight =
        m_tabStrip->count() > 0 ? m_tabStrip->tabRect(m_tabStrip->count() - 1).right() : 0;
    // The hint never starts left of 3000 twips, and starts further right when the tab headers
    // reach past that.
    const int hintLeft = std::max(twipsToPixels(3000), base.left() + tabsRight + 10);
    m_hint->setGeometry(hintLeft, base.bottom() + 1, twipsToPixels(3000), stripHeight);
}

void FrmGraph::showHover(int drawingX)
{
    if (const std::optional<QDate> date = HoverDate(m_frame, m_session, toTwips(drawingX)))
        m_status.setPanelText(3, panelDate(*date));
    // A plain hover means no drag, so an end date left from an earlier drag is cleared, and only
    // when one is shown.
    if (!m_status.panelText(4).isEmpty())
        m_status.setPanelText(4, QString());
}

void FrmGraph::showDragEnd(int drawingX)
{
    if (const std::optional<QDate> date = HoverDate(m_frame, m_session, toTwips(drawingX)))
        m_status.setPanelText(4, panelDate(*date));
}

void FrmGraph::drop(int startX, int endX)
{
    const std::optional<Period> period =
        DragPeriod(m_frame, m_session, toTwips(startX), toTwips(endX));
    if (!period) // a drop beside every slot picks nothing
        return;
    // The dates go into the panels' tags before the signal is emitted, so a receiver can read them
    // from the status bar.
    m_status.setPanelTag(3, period->start);
    m_status.setPanelTag(4, period->end);
    emit periodSelected(period->start, period->end);
}

} // namespace addins
