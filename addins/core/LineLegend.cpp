/*
 * Lays out and draws a line graph's legend in twips, and names lines that share a colour at their
 * ends. LayOutLegend turns name widths into column-aligned places, LayOutLegendKeepingPlot repeats
 * it on ever wider drawings until the extra rows fit, and DrawLegend paints from the resulting
 * layout. NamesOfSharedColors picks the lines that need names, LineNamesReach sizes the drawing
 * for them, and DrawLineNames places them with PlaceLabels in pixels before drawing them in twips.
 */
#include "addins/core/LineLegend.h"

#include "addins/core/BarFrame.h"
#include "addins/core/LabelPlaces.h"
#include "addins/core/Palette.h"
#include "common/text/Twips.h"

#include <algorithm>

namespace addins::graphs {
namespace {

constexpr int kColumn = 2000;
constexpr int kTextOffset = 330; // from the column's left edge to the name
// A name ends at least this far before the next entry's swatch.
constexpr int kGap = 60;

} // namespace

LegendLayout LayOutLegend(const std::vector<int>& textWidths, int drawingWidth, int rowPitch)
{
    LegendLayout layout;
    layout.places.reserve(textWidths.size());
    int x = 0;
    int row = 0;
    for (const int width : textWidths) {
        // A negative width counts as 0; `end` is where the name stops, measured from the entry's
        // column edge.
        const int end = kTextOffset + std::max(width, 0); // from the entry's column edge
        // The x > 0 test keeps a row's first entry on that row even when its name alone overflows,
        // so no empty row is ever started.
        if (x > 0 && x + end > drawingWidth) {
            x = 0;
            ++row;
        }
        layout.places.emplace_back(x, row * rowPitch);
        // The next entry starts on the first column its swatch leaves clear.
        const int columns = std::max(1, (end + kGap - 30 + kColumn - 1) / kColumn);
        x += columns * kColumn;
    }
    layout.rows = textWidths.empty() ? 0 : row + 1;
    // Only the rows after the first count: three rows with pitch 300 drop the plot by 600.
    layout.plotDrop = row * rowPitch;
    return layout;
}

LegendLayout LayOutLegend(const drawing::PictureSurface& surface,
                          const std::vector<LegendEntry>& entries, int drawingWidth)
{
    std::vector<int> widths;
    widths.reserve(entries.size());
    for (const LegendEntry& e : entries)
        widths.push_back(surface.textWidth(e.text));
    return LayOutLegend(widths, drawingWidth, surface.lineHeight() + 45);
}

LegendLayout LayOutLegendKeepingPlot(const drawing::PictureSurface& surface,
                                     const std::vector<LegendEntry>& entries, FrameShape& shape,
                                     const GraphView& view)
{
    std::vector<int> widths;
    widths.reserve(entries.size());
    for (const LegendEntry& e : entries)
        widths.push_back(surface.textWidth(e.text));
    const int pitch = surface.lineHeight() + 45;
    // The plot's height is the picture's less 1600 twips of margins.
    const int room = std::max((text::pixelsToTwips(std::max(view.baseHeight, 0)) - 1600) / 2, 0);
    int width = FrameWidth(shape, view);
    LegendLayout layout = LayOutLegend(widths, width, pitch);
    // Each pass adds one column. Once the width holds every entry on one row, plotDrop is 0, so
    // the loop ends whatever room is.
    while (layout.plotDrop > room) {
        width += kColumn;
        layout = LayOutLegend(widths, width, pitch);
    }
    shape.minWidth = width;
    shape.plotDrop = layout.plotDrop;
    return layout;
}

void DrawLegend(drawing::PictureSurface& surface, const std::vector<LegendEntry>& entries,
                const LegendLayout& layout)
{
    // Draws only as many entries as both lists hold.
    const std::size_t n = std::min(entries.size(), layout.places.size());
    for (std::size_t k = 0; k < n; ++k) {
        const QPoint at = layout.places[k];
        surface.filledBox(at.x() + 30, at.y() + 30, at.x() + 300, at.y() + 120, entries[k].color);
        PrintAt(surface, at.x() + kTextOffset, at.y() + 30, entries[k].text);
    }
}

std::vector<LineName> NamesOfSharedColors(const std::vector<LegendEntry>& lines,
                                          const std::vector<QPoint>& ends)
{
    std::vector<QColor> colors;
    colors.reserve(lines.size());
    for (const LegendEntry& l : lines)
        colors.push_back(l.color);
    const std::vector<bool> shared = SharedColors(colors);
    std::vector<LineName> names;
    // Names stop at the shorter of the two lists, so a line without an end point gets no name.
    for (std::size_t i = 0; i < lines.size() && i < ends.size(); ++i) {
        if (shared[i])
            names.push_back({lines[i].text.trimmed(), ends[i], lines[i].color});
    }
    return names;
}

int LineNamesReach(const drawing::PictureSurface& surface, const std::vector<LineName>& names)
{
    int reach = 0;
    for (const LineName& n : names)
        reach = std::max(reach,
                         n.end.x() + kLineNameOffset + surface.textWidth(n.text) + kLineNameOffset);
    return reach;
}

void DrawLineNames(drawing::PictureSurface& surface, const std::vector<LineName>& names,
                   const QRect& bounds)
{
    if (names.empty())
        return;
    using text::pixelsToTwips;
    using text::twipsToPixels;
    // Heights, widths and bounds below are in pixels because PlaceLabels works in pixels; the text
    // width is rounded up to whole pixels.
    const int height = surface.lineHeight() / text::TwipsPerPixel;
    const QRect pixels(QPoint(twipsToPixels(bounds.left()), twipsToPixels(bounds.top())),
                       QPoint(twipsToPixels(bounds.right()), twipsToPixels(bounds.bottom())));
    // Beside the end first, then a line up, a line down, two up ... as far
    // as the plot reaches.
    const int shifts = pixels.height() / std::max(height, 1) + 1;
    std::vector<std::vector<QRect>> candidates;
    candidates.reserve(names.size());
    for (const LineName& n : names) {
        const int x = twipsToPixels(n.end.x() + kLineNameOffset);
        const int y = twipsToPixels(n.end.y()) - height / 2;
        const int width =
            (surface.textWidth(n.text) + text::TwipsPerPixel - 1) / text::TwipsPerPixel;
        std::vector<QRect> options;
        for (int k = 0; k <= 2 * shifts; ++k) {
            // k = 0, 1, 2, 3, 4 gives shifts 0, -1, 1, -2, 2: beside the end first, then
            // alternately up and down, one line farther each time.
            const int shift = (k + 1) / 2 * (k % 2 == 1 ? -1 : 1);
            options.emplace_back(x, y + shift * height, width, height);
        }
        candidates.push_back(std::move(options));
    }
    // Nothing starts as taken; the 2-pixel gap keeps names apart side by side.
    const std::vector<std::optional<QRect>> places = PlaceLabels(candidates, pixels, {}, 2);
    const QColor fore = surface.foreColor();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!places[i])
            continue;
        const QRect& r = *places[i];
        const int x = pixelsToTwips(r.left());
        const int y = pixelsToTwips(r.top());
        const int middle = pixelsToTwips(r.top() + height / 2);
        // The joining line runs from the line's end to two pixels left of the name, at the name's
        // middle height.
        surface.line(names[i].end.x(), names[i].end.y(), x - 2 * text::TwipsPerPixel, middle,
                     names[i].color);
        surface.filledBox(x, y, pixelsToTwips(r.right()), pixelsToTwips(r.bottom()),
                          QColor(Qt::white));
        surface.setForeColor(Qt::black);
        surface.setCurrentX(x);
        surface.setCurrentY(y);
        surface.printLine({names[i].text});
    }
    // The fore colour is set to black for each name and is restored once, after the loop.
    surface.setForeColor(fore);
}

} // namespace addins::graphs
