#include "tallyra/datamanager/DataListView.h"

#include "tallyra/datamanager/DataRowFormat.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>

namespace tallyra {

void setUpDataListView(QTreeView& view)
{
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true); // a million rows must not be measured one by one
    view.setAllColumnsShowFocus(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.header()->setSectionsClickable(true);
    view.header()->setSortIndicatorShown(true);
    view.header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Wide enough for the usual texts; sizing to the contents would measure every row.
    const QFontMetrics m(view.font());
    const int pad = 16;
    const char16_t* samples[DataListColumnCount] = {
        u"スーパーマーケット", u"2026/12/31 (月)", u"00:00",
        u"トイレットペーパー", u"日用品日用品",    u"000,000"};
    for (int c = 0; c < DataListColumnCount; ++c)
        view.setColumnWidth(c, m.horizontalAdvance(QString::fromUtf16(samples[c])) + pad);
}

} // namespace tallyra
