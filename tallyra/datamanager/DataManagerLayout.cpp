/*
 * Places the data manager's controls for an inner window size and the top row's measured sizes.
 * While the list total is shown and cannot fit beside the tabs, it moves into a row of its own and
 * the pages start below it.
 */
#include "tallyra/datamanager/DataManagerLayout.h"

#include <algorithm>

namespace tallyra {

namespace {

constexpr int SumWidth = 220;
constexpr int SumHeight = 22;
constexpr int Gap = 4;
constexpr int TabsLeft = 6;
constexpr int BaseTop = 29;

} // namespace

DataManagerLayout layoutDataManager(QSize inner, const TopRowSizes& top)
{
    const int sw = inner.width(), sh = inner.height();
    DataManagerLayout l;
    l.tabs = QRect(TabsLeft, 6, sw - 5, top.tabsHeight);
    l.filterButton = QRect(QPoint(sw - top.filterButton.width(), 4), top.filterButton);

    int baseTop = BaseTop;
    const int sumRight = l.filterButton.left() - Gap;
    // Example: a width of 640, an 80-pixel button and 300 pixels of tabs give sumRight 556 and
    // room 556 - 310 = 246, so a 150-pixel text gets the full 220.
    const int room = sumRight - (TabsLeft + top.tabsWidth + Gap);
    if (!top.sumShown || room >= top.sumTextWidth) {
        const int width = std::max(top.sumTextWidth, std::min(room, SumWidth));
        l.sumPrice = QRect(sumRight - width, 4, width, SumHeight);
    } else {
        const int width = std::min(SumWidth, sw - 2 * Gap);
        l.sumPrice = QRect(sw - Gap - width, BaseTop, width, SumHeight);
        baseTop += SumHeight + Gap;
    }
    const int baseHeight = sh - 3 - baseTop;
    l.base = QRect(7, baseTop, sw - 8, baseHeight);
    l.page = QRect(4, 0, sw - 16, baseHeight);
    l.totalsList = QRect(4, 28, sw - 26, baseHeight - 36);
    return l;
}

} // namespace tallyra
