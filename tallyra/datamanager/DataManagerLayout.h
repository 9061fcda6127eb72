#pragma once

#include <QRect>
#include <QSize>

namespace tallyra {

// What the data manager's top row holds, in pixels.
struct TopRowSizes {
    int tabsWidth = 0;     // the three tabs side by side
    int tabsHeight = 0;    // the tab strip
    QSize filterButton;    // cmdFilter
    int sumTextWidth = 0;  // SumPrice's text with the box's margins
    bool sumShown = false; // the list total shows (on the data list page)
};

// Where the data manager's controls stand for an inner size of the window.
struct DataManagerLayout {
    QRect tabs, base;
    QRect page;       // Checkbase, SyuukeiBase and ListView1, in Base
    QRect totalsList; // Syuukeilist, in SyuukeiBase
    QRect filterButton, sumPrice;
};

// The list total stands left of the filter button at its usual width, as
// narrow as its text when the tabs need the room, and in a row of its own
// under the filter button, pushing the pages down, when even that would
// cover a tab: the tabs stay reachable at any width.
DataManagerLayout layoutDataManager(QSize inner, const TopRowSizes& top);

} // namespace tallyra
