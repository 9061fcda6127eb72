/*
 * Lays out and draws the frame shared by the slot-based bar graphs. It covers the total width,
 * scroll limit and visible viewport, the legend and amount scale, the grid, and per-slot bar and
 * tick positions in twips. DrawFrame must run first: it fixes the surface size and viewport and
 * returns the SlotGeometry. VisibleSlots, DrawBars, DrawTick and the axis drawers then take that
 * geometry.
 */
#include "addins/core/BarFrame.h"

#include "common/text/NumberFormat.h"
#include "common/text/Twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace addins::graphs {
namespace {

using text::TwipsPerPixel;

// A drawing wider than this could not be scrolled through by pixels; no
// household's data comes near (a thousand years of days is 66 million).
constexpr std::int64_t kWidestDrawing = std::numeric_limits<int>::max() / 2;

int clampedTwips(std::int64_t v)
{
    // Every derived coordinate is clamped to ±kWidestDrawing, so later int additions of margins
    // and widths cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(v, -kWidestDrawing, kWidestDrawing));
}

// T = S + S·slots + M, or the legend's room when that is wider.
int totalWidth(const FrameShape& shape)
{
    // With slotWidth 210 and 31 slots, the width is 210 + 6510 + kLeftMargin.
    return clampedTwips(std::max<std::int64_t>(
        shape.slotWidth + std::int64_t(shape.slotWidth) * shape.slotCount + kLeftMargin,
        shape.minWidth));
}

} // namespace

int FrameWidth(const FrameShape& shape, const GraphView& view)
{
    // The frame is never narrower than the window's base width in twips.
    return std::max(totalWidth(shape), text::pixelsToTwips(std::max(view.baseWidth, 0)));
}

int SlotGeometry::barLeft(std::int64_t k) const
{
    // A bar of width B is right-aligned in its slot. Slot k's bar spans M + S·(k+1) − B to M +
    // S·(k+1).
    return clampedTwips(kLeftMargin + std::int64_t(S - B) + std::int64_t(S) * k);
}

int SlotGeometry::barRight(std::int64_t k) const
{
    return clampedTwips(kLeftMargin + std::int64_t(S) * (k + 1));
}

int SlotGeometry::centre(std::int64_t k) const
{
    // The centre is the bar's middle, half a bar left of the slot's right edge.
    return clampedTwips(kLeftMargin + std::int64_t(S) * (k + 1) - B / 2);
}

int SlotGeometry::yOf(double v) const
{
    // A value equal to scaleMax lands at the plot's top, y0 − plotHeight; 0 lands on the baseline.
    const double y = y0 - plotHeight * v / scaleMax;
    // A NaN result, as from 0 / 0 on a zero scale, is drawn on the baseline.
    if (std::isnan(y))
        return y0;
    return clampedTwips(
        std::llround(std::clamp(y, -double(kWidestDrawing), double(kWidestDrawing))));
}

SlotSpan VisibleSlots(const drawing::PictureSurface& surface, const SlotGeometry& g,
                      std::int64_t slotCount, int reach)
{
    SlotSpan span;
    if (slotCount <= 0 || g.S <= 0)
        return span;
    // Slot k's drawing lies within [M + S·k, M + S·k + max(S, reach)].
    const std::int64_t left = surface.viewLeftTwips();
    const std::int64_t right = surface.viewRightTwips();
    const std::int64_t extent = std::max(g.S, reach);
    // First k with M + S·k + extent >= left.
    const std::int64_t from = left - kLeftMargin - extent;
    // This is a ceiling division. With S = 210, extent 210 and left − M = 1000, from = 790 and
    // first = 4; slot 4 ends at M + 1050, past the view's left edge.
    span.first = from <= 0 ? 0 : (from + g.S - 1) / g.S;
    // Last k with M + S·k <= right.
    const std::int64_t to = right - kLeftMargin;
    // With right − M = 3000 and S = 210, last = 14, capped at the final slot.
    span.last = to < 0 ? -1 : std::min<std::int64_t>(slotCount - 1, to / g.S);
    return span;
}

void PrintAt(drawing::PictureSurface& surface, int x, int y, const drawing::PrintItem& item)
{
    // The white dot at (x, y) places the print position before the text is printed there.
    surface.dot(x, y, Qt::white);
    surface.printLine({item});
}

void DrawBars(drawing::PictureSurface& surface, const SlotGeometry& g, std::int64_t k, double total,
              double filtered)
{
    const int left = g.barLeft(k);
    const int right = g.barRight(k);
    surface.filledBox(left, g.y0, right, g.yOf(total), kTotalColor);
    // The filtered bar is drawn over the total bar, so the filtered share shows inside it.
    surface.filledBox(left, g.y0, right, g.yOf(filtered), kFilteredColor);
}

QRect PlotBounds(const SlotGeometry& g, int widthTwips)
{
    return QRect(QPoint(0, g.y0 - g.plotHeight), QPoint(widthTwips - 1, g.y0));
}

int LabelStride(int slotWidth, int labelWidth, int gap)
{
    if (slotWidth <= 0)
        return 1;
    const int need = std::max(labelWidth, 0) + std::max(gap, 0);
    // This gives slots per label, rounded up. Slot 210 with label 500 and gap 100 needs 600,
    // giving (600 + 209) / 210 = 3: every third slot is labelled.
    return std::max(1, (need + slotWidth - 1) / slotWidth);
}

void DrawTick(drawing::PictureSurface& surface, const SlotGeometry& g, std::int64_t k)
{
    const int cx = g.centre(k);
    // The tick is 15 twips wide and runs 45 twips above and below the baseline.
    surface.filledBox(cx, g.y0 - 45, cx + 15, g.y0 + 45, QColor(Qt::black));
}

// Draws an empty surface of the base size, with the default frame values except the width.
GraphFrame DrawNothing(const GraphView& view, drawing::PictureSurface& surface)
{
    const int baseWidth = text::pixelsToTwips(std::max(view.baseWidth, 0));
    surface.setViewport(0, baseWidth);
    surface.resize(baseWidth, text::pixelsToTwips(std::max(view.baseHeight, 0)));
    surface.clear();
    GraphFrame frame;
    frame.widthTwips = baseWidth;
    return frame;
}

SlotGeometry DrawFrame(const FrameShape& shape, const GraphView& view,
                       drawing::PictureSurface& surface, GraphFrame& frame)
{
    frame = GraphFrame{};
    frame.scrollVisible = shape.scrollBar;

    const int baseWidth = text::pixelsToTwips(std::max(view.baseWidth, 0));
    const int height = text::pixelsToTwips(std::max(view.baseHeight, 0));
    const int T = totalWidth(shape);
    if (T <= baseWidth) {
        frame.widthTwips = baseWidth;
        frame.scrollMax = 0;
    } else {
        frame.widthTwips = T;
        // scrollMax is in pixels, as the scroll bar counts them.
        frame.scrollMax = (T - baseWidth) / TwipsPerPixel;
    }
    // Only GraphBase's width from the scroll position on is kept: that is all
    // the window can show, and a drawing of decades would not fit in memory.
    const int scroll = shape.scrollBar ? std::clamp(view.scroll, 0, frame.scrollMax) : 0;
    surface.setViewport(text::pixelsToTwips(scroll), baseWidth);
    surface.resize(frame.widthTwips, height);
    surface.setForeColor(Qt::black);
    surface.setFontBold(false);
    surface.setLineWidth(1);
    surface.clear();

    SlotGeometry g;
    g.S = shape.slotWidth;
    g.B = shape.barWidth;
    // y0 is the baseline, leaving 1210 twips below it for axis labels. plotHeight also leaves room
    // above for the legend, plus any plotDrop.
    g.y0 = height - 1210;
    g.plotHeight = height - 1600 - std::max(shape.plotDrop, 0);

    if (!shape.title.isEmpty()) {
        surface.filledBox(30, 30, 300, 120, kTotalColor);
        PrintAt(surface, 330, 30, shape.title);
        surface.filledBox(2030, 30, 2300, 120, kFilteredColor);
        PrintAt(surface, 2330, 30, QStringLiteral("フィルター分"));
    }

    // The unit line and the zero label are printed just above the baseline at the left, followed
    // by the shape's row names.
    surface.dot(0, g.y0 - 240, Qt::white);
    surface.printLine({"      円"});
    surface.printLine({"       0"});
    for (const QString& name : shape.rowNames)
        surface.printLine({name});

    // A value that is no number would leave the scale unset.
    drawing::ChooseAmountScale(frame.scale, std::isnan(shape.largest) ? 0.0 : shape.largest);
    g.scaleMax = frame.scale.ScaleMax;

    surface.line(kLeftMargin, g.y0, T, g.y0);
    const int steps = frame.scale.GridCount;
    for (int i = 1; i <= steps; ++i) {
        // Grid line i is i / steps of the plot height above the baseline, labelled with the
        // scale's label i − 1 in a seven-character field.
        const int yi = static_cast<int>(std::lround(g.y0 - double(i) * g.plotHeight / steps));
        surface.line(kLeftMargin, yi, T, yi);
        PrintAt(surface, 0, yi, text::formatText(frame.scale.GridLabels[i - 1], u"@@@@@@@"));
    }
    return g;
}

void DrawDayOfMonthAxis(drawing::PictureSurface& surface, const SlotGeometry& g)
{
    for (int d = 1; d <= 31; ++d) {
        DrawTick(surface, g, d - 1);
        // Even days are printed one line lower, so neighbouring day numbers 210 twips apart do not
        // overlap.
        const int row = d % 2 == 0 ? surface.lineHeight() : 0;
        PrintAt(surface, 900 + 210 * (d - 1), g.y0 + 120 + row, d);
    }
}

} // namespace addins::graphs
