#pragma once
// Lastcart's four graphs, drawn on the graph picture of its one window:
// the latest day's shares by category against its month, year and all data
// (tab 1), the latest day within its month by category and store (tab 2),
// and the latest month day by day per category (tab 3) and per store (tab 4).

#include "addins/core/AddinSession.h"
#include "addins/core/GraphDraws.h"
#include "common/drawing/PictureSurface.h"

#include <vector>

namespace lastcart {

// Tab 2 lists every category and store one under the other; where they run
// past GraphBase's height the drawing grows downwards and scrolls.
struct ListView {
    addins::GraphView graph;
    int vScroll = 0; // the vertical scroll bar's value, pixels; kept within 0 ... vScrollMax
};
struct ListFrame : addins::GraphFrame {
    int heightTwips = 0; // the whole list
    int vScrollMax = 0;  // pixels
    bool vScrollVisible = false;
};

// Each clears `surface` and draws the whole graph. A session without rows
// clears the surface and draws nothing.
addins::GraphFrame DrawDayShares(const addins::AddinSession& s, const addins::GraphView& view,
                                 drawing::PictureSurface& surface);
// The surface holds GraphBase's height from `view.vScroll` on; a view as
// high as the whole list gets all of it.
ListFrame DrawDayInMonth(const addins::AddinSession& s, const ListView& view,
                         drawing::PictureSurface& surface);
// `shown`: one flag per category (CategorySums order) or store (StoreSums
// order), the lines to draw; missing flags count as not shown.
addins::GraphFrame DrawCategoryTrend(const addins::AddinSession& s, const addins::GraphView& view,
                                     const std::vector<bool>& shown,
                                     drawing::PictureSurface& surface);
addins::GraphFrame DrawStoreTrend(const addins::AddinSession& s, const addins::GraphView& view,
                                  const std::vector<bool>& shown, drawing::PictureSurface& surface);

} // namespace lastcart
