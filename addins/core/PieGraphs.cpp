/*
 * Draws the share pies: every function first clears the surface with startDrawing (or draws
 * nothing on an empty range), then paints each disc in its dark colour, puts the light part over
 * it with DrawLightPart, and prints the black labels last so text stays on top. The grid pies lay
 * out cells with GridCell, cell 0 holding the legend and the entries from cell 1. The row pies
 * measure their labels first, add up the cells' left edges from them, set the scroll, and draw
 * only the cells inside the view. The grand total's pie works in pixels and places its label from
 * the wedge's angle, widening the picture when needed.
 */
#include "addins/core/PieGraphs.h"

#include "addins/core/BarFrame.h"
#include "addins/core/SharePie.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace addins {

using namespace graphs;
using text::TwipsPerPixel;

namespace {

// The room a label keeps to the next cell's label when a long name widens
// its cell; the pies keep as much to their cell's edges.
constexpr int kLabelGap = 450;
// As the bar graphs: wider than this a drawing could not be scrolled by pixels.
constexpr std::int64_t kWidestDrawing = std::numeric_limits<int>::max() / 2;

// One grid cell's caption and the pair of sums its pie is drawn from.
struct Entry {
    QString name;
    PairSum sums;
};

// The surface over `widthTwips` x `heightTwips` from its left end, cleared,
// with the text settings every graph starts from.
void startDrawing(drawing::PictureSurface& surface, int widthTwips, int heightTwips,
                  int originTwips = 0, int viewTwips = -1)
{
    // A negative viewTwips makes the view as wide as the whole drawing, as the grid and total pies
    // need; only the row pies pass a narrower view and an origin.
    surface.setViewport(originTwips, viewTwips < 0 ? widthTwips : viewTwips);
    surface.resize(widthTwips, heightTwips);
    surface.setForeColor(Qt::black);
    surface.setFontBold(false);
    surface.setLineWidth(1);
    surface.clear();
}

// A box too small to hold a disc inside its 20-pixel margin draws nothing.
bool holdsAPie(const QRect& box)
{
    // Both comparisons are strict, so a box of no width or height is skipped: in drawPieRow a side
    // of exactly 40 pixels gives right == left after the 20-pixel insets, and that cell keeps only
    // its label.
    return box.right() > box.left() && box.bottom() > box.top();
}

QString shareLabel(const QString& name, const PairSum& p)
{
    // Two spaces keep the name apart from the share text that follows it.
    return text::shownText(name) + QStringLiteral("  ") + ShareText(p.total, p.filtered);
}

// Whether the box (pixels) comes within the pen's reach of the disc.
bool touchesDisc(const QRectF& block, QPointF centre, double radius)
{
    // The point of the block nearest the centre is found by clamping; touching means it lies less
    // than radius + 3 from the centre. Example: centre (100, 100), radius 50, block from x 152
    // gives a nearest point (152, 100), distance 52 < 53, so it touches.
    const double nx = std::clamp(centre.x(), block.left(), block.right());
    const double ny = std::clamp(centre.y(), block.top(), block.bottom());
    return std::hypot(nx - centre.x(), ny - centre.y()) < radius + 3;
}

GraphFrame drawPieGrid(const AddinSession& s, const GraphView& view,
                       drawing::PictureSurface& surface, int rows,
                       const std::vector<Entry>& entries)
{
    // An empty data range gives the empty picture and no legend.
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    // GraphBase's pixel size, with negative sizes taken as 0, turned into twips for the surface.
    const int W = text::pixelsToTwips(std::max(view.baseWidth, 0));
    const int H = text::pixelsToTwips(std::max(view.baseHeight, 0));
    startDrawing(surface, W, H);
    GraphFrame frame;
    frame.widthTwips = W;

    const PieCell legend = GridCell(W, H, rows, 0);
    // The legend is drawn from a white dot at the legend cell's left edge, halfway down it; the
    // swatch is printed in the dark share colour, then the text in black.
    surface.dot(legend.left * TwipsPerPixel, (legend.top + legend.side / 2) * TwipsPerPixel,
                Qt::white);
    surface.setForeColor(kSharePieDark);
    surface.print({"■"}, false);
    surface.setForeColor(Qt::black);
    surface.printLine({"フィルター分割合"});

    // The cells are computed once, so the disc, light part and label passes all use the same
    // boxes.
    std::vector<PieCell> cells;
    for (std::size_t i = 0; i < entries.size(); ++i)
        cells.push_back(GridCell(W, H, rows, static_cast<int>(i) + 1));
    // All discs are drawn before any light part, and every light part before any label.
    for (const PieCell& c : cells)
        if (holdsAPie(c.pieBox))
            DrawDisc(surface, c.pieBox, kSharePieDark);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (holdsAPie(cells[i].pieBox))
            DrawLightPart(surface, cells[i].pieBox, cells[i].twelveOClock, entries[i].sums.total,
                          entries[i].sums.filtered, kSharePieLight);
    surface.setForeColor(Qt::black);
    // Every cell gets its label, even one whose box is too small for a pie.
    for (std::size_t i = 0; i < entries.size(); ++i)
        PrintAt(surface, cells[i].left * TwipsPerPixel, cells[i].top * TwipsPerPixel,
                shareLabel(entries[i].name, entries[i].sums));
    return frame;
}

GraphFrame drawPieRow(const AddinSession& s, const GraphView& view,
                      drawing::PictureSurface& surface, const std::vector<NamedSum>& sums,
                      const text::StringPool& names)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const int W = text::pixelsToTwips(std::max(view.baseWidth, 0));
    const int H = text::pixelsToTwips(std::max(view.baseHeight, 0));
    // Each cell's square side c is two thirds of the height, and top centres it: H 3000 twips
    // gives c 2000 and top 500.
    const int c = 2 * H / 3;
    const int top = (H - c) / 2;

    // The labels decide the cells' widths, so they are measured in the font
    // they will be printed in before anything is laid out.
    surface.setFontBold(false);
    const std::size_t n = sums.size();
    std::vector<QString> labels(n);
    // left[k] is cell k's left edge in twips and left[n] the end of the last cell; 64-bit sums
    // keep thousands of wide labels from overflowing.
    std::vector<std::int64_t> left(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        labels[k] = shareLabel(names.text(sums[k].name), sums[k]);
        // A cell is the square's side or its label plus kLabelGap, whichever is wider: with c 2000
        // and a label 2600 wide, the cell takes 3050.
        left[k + 1] = left[k] + std::max<std::int64_t>(c, surface.textWidth(labels[k]) + kLabelGap);
    }
    // 300 twips of room are added after the last cell, and the total is capped at kWidestDrawing.
    const auto T = static_cast<int>(std::min<std::int64_t>(300 + left[n], kWidestDrawing));

    GraphFrame frame;
    frame.scrollVisible = true;
    frame.widthTwips = std::max(T, W);
    // The scroll runs over the part beyond the view, in pixels: T 9000 and W 6000 give (9000 −
    // 6000) / TwipsPerPixel.
    frame.scrollMax = T > W ? (T - W) / TwipsPerPixel : 0;
    // A stale scroll past the new maximum is pulled back into 0 ... scrollMax.
    const int scroll = std::clamp(view.scroll, 0, frame.scrollMax);
    startDrawing(surface, frame.widthTwips, H, text::pixelsToTwips(scroll), W);

    // Only the cells that reach into the view are drawn.
    const std::int64_t viewLeft = surface.viewLeftTwips();
    const std::int64_t viewRight = surface.viewRightTwips();
    // first is the last cell whose left edge is at or before the view's left; end is the first
    // cell starting at or past its right. With left edges 0, 3000, 6000, 9000 and a view over 4000
    // ... 7000, first is 1 and end is 3, so cells 1 and 2 are drawn.
    const auto first = static_cast<std::size_t>(
        std::upper_bound(left.begin() + 1, left.end(), viewLeft) - left.begin() - 1);
    const auto end = static_cast<std::size_t>(
        std::lower_bound(left.begin(), left.end() - 1, viewRight) - left.begin());

    // Each pie's box is its cell's square, in pixels, inset by 20 pixels on every side.
    const int sidePx = c / TwipsPerPixel;
    const int topPx = top / TwipsPerPixel;
    auto boxOf = [&](std::size_t k) {
        const int leftPx = static_cast<int>(left[k] / TwipsPerPixel);
        return QRect(QPoint(leftPx + 20, topPx + 20),
                     QPoint(leftPx + sidePx - 20, topPx + sidePx - 20));
    };
    for (std::size_t k = first; k < end; ++k)
        if (holdsAPie(boxOf(k)))
            DrawDisc(surface, boxOf(k), kSharePieDark);
    // The legend swatch and its text sit at a fixed place in the drawing's twips, not in a cell.
    surface.filledBox(2030, 30, 2300, 120, kSharePieDark);
    PrintAt(surface, 2330, 30, QStringLiteral("フィルター分割合"));
    for (std::size_t k = first; k < end; ++k) {
        const QRect box = boxOf(k);
        if (holdsAPie(box))
            DrawLightPart(surface, box, TwelveOClock(box), sums[k].total, sums[k].filtered,
                          kSharePieLight);
    }
    surface.setForeColor(Qt::black);
    // Labels are printed at each drawn cell's top-left corner, in twips, over the pies.
    for (std::size_t k = first; k < end; ++k)
        PrintAt(surface, static_cast<int>(left[k]), top, labels[k]);
    return frame;
}

} // namespace

// Unlike the other pies this one lays out in pixels and turns the sizes into twips only for the
// surface.
GraphFrame DrawTotalPie(const AddinSession& s, const GraphView& view,
                        drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const int W = std::max(view.baseWidth, 0);
    const int H = std::max(view.baseHeight, 0);
    // The picture is a square of the smaller side; the disc is its middle half, radius D / 4.
    const int D = std::min(W, H);
    const double T = s.totals().GrandTotal;
    const double F = s.totals().FilteredTotal;

    // The share's label stands 30 pixels out from the middle of the dark
    // wedge; a wedge of nothing puts it over twelve o'clock.
    surface.setFontBold(false);
    // half is half the dark wedge's angle, so it also points at the wedge's middle clockwise from
    // twelve o'clock. A share of 0.25 gives π/4; with D 400, reach is 130, x 291.9 and y 93.1
    // pixels. A zero total gives 0, over twelve o'clock.
    const double half = PiePi * (T != 0 ? std::clamp(F / T, 0.0, 1.0) : 0.0);
    const double reach = D / 4.0 + 30;
    double x = D / 2.0 + std::sin(half) * reach;
    double y = D / 2.0 - 15 - std::cos(half) * reach;
    // The three lines are measured in the font they are printed in; the label's width is that of
    // the widest line.
    const QString lines[] = {QStringLiteral("フィルター分 "),
                             text::formatNumber(F, u"###,###,###") + QStringLiteral("円"),
                             ShareText(T, F)};
    int labelWidth = 0;
    for (const QString& line : lines)
        labelWidth = std::max(labelWidth, surface.textWidth(line));
    const double labelWidthPx = double(labelWidth) / TwipsPerPixel;
    // The label block is three line heights tall, in pixels.
    const double labelHeightPx = 3.0 * surface.lineHeight() / TwipsPerPixel;

    // The picture is the square; where the label would run off its right
    // edge it takes the room it needs from GraphBase. Only when GraphBase has
    // none does the label move in, and below the disc if that is where it fits.
    int width = D;
    // Example: D 400, x 291.9 and a label 150 wide need 443.9 pixels. With W 600 the picture
    // becomes 444 wide. With W 420 it becomes 420, x moves in to 268, and if the block then
    // touches the disc, y drops to 306, below the disc.
    if (x + labelWidthPx + 2 > D) {
        width = std::min(W, static_cast<int>(std::ceil(x + labelWidthPx + 2)));
        if (x + labelWidthPx + 2 > width) {
            x = std::max(width - labelWidthPx - 2, 0.0);
            const QRectF block(x, y, labelWidthPx, labelHeightPx);
            if (touchesDisc(block, QPointF(D / 2.0, D / 2.0), D / 4.0))
                y = 3 * D / 4.0 + 6;
        }
    }

    GraphFrame frame;
    frame.widthTwips = text::pixelsToTwips(width);
    // The square is centred in GraphBase, but never so far right that the widened picture would
    // run past it: W 600, D 400 and width 444 give 100, while width 520 caps it at 80.
    frame.dspOffset = QPoint(std::clamp((W - D) / 2, 0, std::max(W - width, 0)), (H - D) / 2);
    startDrawing(surface, frame.widthTwips, text::pixelsToTwips(D));

    const QRect box(QPoint(D / 4, D / 4), QPoint(3 * D / 4, 3 * D / 4));
    if (holdsAPie(box)) {
        DrawDisc(surface, box, kTotalPieDark);
        DrawLightPart(surface, box, TwelveOClock(box), T, F, kTotalPieLight);
    }
    surface.setForeColor(Qt::black);

    // The label's pixel place is rounded to twips, and each line goes one line height below the
    // one before.
    const int lineX = static_cast<int>(std::lround(x * TwipsPerPixel));
    int lineY = static_cast<int>(std::lround(y * TwipsPerPixel));
    for (const QString& line : lines) {
        PrintAt(surface, lineX, lineY, line);
        lineY += surface.lineHeight();
    }
    // The grand total's line is printed from a white dot 60 pixels left of the square's middle and
    // 60 pixels above the disc's top.
    surface.dot((D / 2 - 60) * TwipsPerPixel, (D / 4 - 60) * TwipsPerPixel, Qt::white);
    surface.printLine({"総計 ", text::formatNumber(T, u"###,###,###"), "円"});
    return frame;
}

GraphFrame DrawWeekdayPies(const AddinSession& s, const GraphView& view,
                           drawing::PictureSurface& surface)
{
    // Sunday first: entry d takes WeekdaySums[d].
    static const char16_t* const names[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    std::vector<Entry> entries;
    for (std::size_t d = 0; d < 7; ++d)
        entries.push_back({QString::fromUtf16(names[d]), s.totals().WeekdaySums[d]});
    // Four rows of two columns give eight cells: the legend and the seven days.
    return drawPieGrid(s, view, surface, 4, entries);
}

GraphFrame DrawPriceBandPies(const AddinSession& s, const GraphView& view,
                             drawing::PictureSurface& surface)
{
    std::vector<Entry> entries;
    for (int band = 0; band < PriceBandCount; ++band)
        entries.push_back(
            {PriceBandLabel(band), s.totals().PriceBandSums[static_cast<std::size_t>(band)]});
    // The price bands are laid out in three rows.
    return drawPieGrid(s, view, surface, 3, entries);
}

GraphFrame DrawStorePies(const AddinSession& s, const GraphView& view,
                         drawing::PictureSurface& surface)
{
    // Stores and categories take their names from the table's string pools, one pie per sum in the
    // order given.
    return drawPieRow(s, view, surface, s.totals().StoreSums, s.table().stores);
}

GraphFrame DrawCategoryPies(const AddinSession& s, const GraphView& view,
                            drawing::PictureSurface& surface)
{
    return drawPieRow(s, view, surface, s.totals().CategorySums, s.table().categories);
}

} // namespace addins
