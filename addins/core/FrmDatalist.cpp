/*
 * Shows the data range's rows in a list of fixed-height rows, with the rows the filter marks drawn
 * by the model in the list's highlight colours, and puts the range's total in status panel 1.
 * fillDataList rebuilds the list and the total for a new range, while marksChanged only redraws
 * the marks. The highlight colours are handed to the model again whenever the palette or style
 * changes.
 */
#include "addins/core/FrmDatalist.h"

#include "addins/core/AddinSession.h"
#include "addins/core/AddinStatusBar.h"
#include "addins/core/ChildWindow.h"
#include "addins/core/ListTexts.h"
#include "addins/core/RangeListModel.h"
#include "common/text/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace addins {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

} // namespace

FrmDatalist::FrmDatalist(const AddinSession& session, AddinStatusBar& status, QWidget* parent)
    : QWidget(parent), m_session(session), m_status(status)
{
    setObjectName(QStringLiteral("frmDatalist"));
    setWindowTitle(QStringLiteral("データリスト"));

    m_model = new RangeListModel(session, this);
    m_list = makeRowList(m_model, this);
    // The highlight shows the filter's marks, so the user's own clicks select nothing.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // One sample per column, giving the width each column needs: store, date with weekday, time,
    // item, category and amount.
    fitColumns(*m_list, {u"スーパー店名", u"2000/00/00 (土)", u"00:00", u"明細の名前です",
                         u"分類名", u"000,000"});
    takeHighlight();

    resize(twipsToPixels(6000), twipsToPixels(4000));
}

void FrmDatalist::fillDataList()
{
    m_model->rangeChanged();
    m_status.setPanelText(1, ListTotalText(m_session.listTotal()));
}

void FrmDatalist::marksChanged()
{
    m_model->marksChanged();
}

void FrmDatalist::takeHighlight()
{
    const QPalette& p = m_list->palette();
    m_model->setHighlight(p.color(QPalette::Active, QPalette::Highlight),
                          p.color(QPalette::Active, QPalette::HighlightedText));
}

void FrmDatalist::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette or style change can bring new highlight colours, so the model is handed them
    // again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        takeHighlight();
}

void FrmDatalist::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (shownMinimized(*this))
        return;
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    // The list is 15 twips in from the top-left and 150 narrower and 450 shorter than the window,
    // never below zero: a 6000 by 4000 window gives a 5850 by 3550 list.
    m_list->setGeometry(twipsToPixels(QRect(15, 15, std::max(w - 150, 0), std::max(h - 450, 0))));
}

} // namespace addins
