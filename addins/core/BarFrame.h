#pragma once
// The frame every add-in bar graph shares: size and scroll range, legend,
// left column, value axis and grid, and the geometry of the bar slots.

#include "addins/core/GraphDraws.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace addins::graphs {

inline const QColor kTotalColor(255, 0, 0);
inline const QColor kFilteredColor(120, 0, 0);

constexpr int kLeftMargin = 900;
// The least room between two labels side by side (four pixels), so that
// they never read as one.
constexpr int kLabelGap = 60;

struct FrameShape {
    int slotWidth = 0; // S
    int barWidth = 0;  // B
    std::int64_t slotCount = 0;
    bool scrollBar = true;
    QString title;        // the two-series legend; empty for graphs with their own
    QStringList rowNames; // the left column's names of the label rows
    double largest = 0;   // the value the scale must reach
    // How far the plot's top moves down below 390 to make room for a legend
    // of more than one row (LineLegend's plotDrop); the baseline stays.
    int plotDrop = 0;
    // At least this wide (twips), for a legend that needs more room than the slots.
    int minWidth = 0;
};

// The width of the whole drawing in twips: T, or GraphBase's width when that
// is wider. What a legend can spread over before it wraps.
int FrameWidth(const FrameShape& shape, const GraphView& view);

// Where things go once the frame is drawn. x in twips of the whole drawing.
struct SlotGeometry {
    int S = 0;
    int B = 0;
    int y0 = 0;         // baseline
    int plotHeight = 0; // P
    double scaleMax = 1;

    int barLeft(std::int64_t k) const;
    int barRight(std::int64_t k) const;
    int centre(std::int64_t k) const; // cx(k)
    int yOf(double v) const;
};

// The slots [first, last] whose drawing can reach into the surface's view,
// given that a slot's texts run at most `reach` twips right of the slot's
// left edge. Empty (first > last) when none can.
struct SlotSpan {
    std::int64_t first = 0;
    std::int64_t last = -1;
};
SlotSpan VisibleSlots(const drawing::PictureSurface& surface, const SlotGeometry& g,
                      std::int64_t slotCount, int reach);

// Steps 1 to 6 of every bar graph: sizes the surface to the whole drawing
// with a viewport of GraphBase's width at the scroll position, clears it,
// and draws the legend, left column, axis and grid. Fills the frame's scroll
// fields, width and scale.
SlotGeometry DrawFrame(const FrameShape& shape, const GraphView& view,
                       drawing::PictureSurface& surface, GraphFrame& frame);

// An empty range: the surface cleared to GraphBase's size, nothing drawn.
GraphFrame DrawNothing(const GraphView& view, drawing::PictureSurface& surface);

// Sets the cursor with a white point and prints one line there.
void PrintAt(drawing::PictureSurface& surface, int x, int y, const drawing::PrintItem& item);

// Total bar, then the filtered bar over it, on the bar span of slot k.
void DrawBars(drawing::PictureSurface& surface, const SlotGeometry& g, std::int64_t k, double total,
              double filtered);

// Ticks and the day numbers 1 ... 31 under the 31 slots of a month's day by
// day lines. Two-digit days are wider than a slot: the even days take the row
// below, so no number runs into the next.
void DrawDayOfMonthAxis(drawing::PictureSurface& surface, const SlotGeometry& g);

// The plot of a frame: from the left edge to `widthTwips`, from the top of
// the value axis down to the baseline (twips).
QRect PlotBounds(const SlotGeometry& g, int widthTwips);

// Every how many slots a label can stand when the labels, each `labelWidth`
// twips wide, start at the same place in their slots and must keep `gap`
// twips between them: 1 when every slot has room, more where the slots are
// too narrow, so that no two labels read as one.
int LabelStride(int slotWidth, int labelWidth, int gap);

// The tick mark of slot k on the baseline.
void DrawTick(drawing::PictureSurface& surface, const SlotGeometry& g, std::int64_t k);

} // namespace addins::graphs
