#pragma once
// The add-ins' bar graphs, drawn in twips on a picture surface: the total of
// each slot in red with the filtered part in dark red over it.

#include "addins/core/AddinSession.h"
#include "common/drawing/GraphScale.h"
#include "common/drawing/PictureSurface.h"

#include <QDate>
#include <QPoint>

#include <optional>
#include <vector>

namespace addins {

enum class GraphKind {
    Monthly,
    Weekly,
    Daily,
    Hourly,
    ReceiptsByStore,
    MonthTrend,
    TotalPie,
    WeekdayPies,
    StorePies,
    CategoryPies,
    PriceBandPies,
};

// Where a graph is shown: GraphBase's size and how far the drawing is scrolled.
struct GraphView {
    int baseWidth = 0;  // pixels
    int baseHeight = 0; // pixels
    int scroll = 0;     // the scroll bar's value, pixels; kept within 0 ... scrollMax
    // Whether the frame lists the slots for hovering and dragging: a window
    // that selects no periods spares a list of every day of the span.
    bool slotHits = true;
};

// One slot of the daily, weekly or monthly graph: its hover zone starts at
// `left` (twips) and it stands for the days firstDay ... lastDay.
struct BarHit {
    int left = 0;
    QDate firstDay;
    QDate lastDay;
};

// What the window needs to know of the last drawing.
struct GraphFrame {
    bool scrollVisible = false;
    int scrollMax = 0;        // pixels
    int widthTwips = 0;       // the whole drawing
    QPoint dspOffset;         // where GraphDsp stands in GraphBase, pixels
    int slotWidth = 0;        // SlotWidth; 0 for graphs without range selection
    std::vector<BarHit> hits; // BarHitTable
    drawing::GraphScale scale;
};

// Each clears `surface` and draws the whole graph as far as it can be seen:
// the surface holds GraphBase's width from `view.scroll` on, so a daily graph
// of decades costs no more memory than one of a month. An empty range clears
// the surface and draws nothing.
GraphFrame DrawDaily(const AddinSession& s, const GraphView& view,
                     drawing::PictureSurface& surface);
GraphFrame DrawWeekly(const AddinSession& s, const GraphView& view,
                      drawing::PictureSurface& surface);
GraphFrame DrawMonthly(const AddinSession& s, const GraphView& view,
                       drawing::PictureSurface& surface);
GraphFrame DrawHourly(const AddinSession& s, const GraphView& view,
                      drawing::PictureSurface& surface);
GraphFrame DrawReceiptsByStore(const AddinSession& s, const GraphView& view,
                               drawing::PictureSurface& surface);
GraphFrame DrawMonthTrend(const AddinSession& s, const GraphView& view,
                          drawing::PictureSurface& surface);
GraphFrame DrawGraph(GraphKind kind, const AddinSession& s, const GraphView& view,
                     drawing::PictureSurface& surface);

// The date panel 3 shows while the pointer is at `x` (twips of the whole
// drawing): the first day of the slot whose zone holds x, the last row's date
// right of the last zone, nothing left of the first zone.
std::optional<QDate> HoverDate(const GraphFrame& frame, const AddinSession& s, int x);
struct Period {
    QDate start;
    QDate end;
};

// The days under a drag from x1 to x2 (twips), whichever way it went: from the
// first day of the leftmost slot to the last day of the rightmost (a week's
// seventh day, a month's last day), so a drag takes in the whole period under
// the bars. Right of the last zone counts as the last row's date; an end left
// of the first zone takes the bars in from the first. Nothing when both ends
// lie left of the first zone, or the graph has no zones.
std::optional<Period> DragPeriod(const GraphFrame& frame, const AddinSession& s, int x1, int x2);

} // namespace addins
