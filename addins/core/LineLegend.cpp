#include "LineLegend.h"

#include "BarFrame.h"
#include "Twips.h"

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
        const int end = kTextOffset + std::max(width, 0); // from the entry's column edge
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
    const std::size_t n = std::min(entries.size(), layout.places.size());
    for (std::size_t k = 0; k < n; ++k) {
        const QPoint at = layout.places[k];
        surface.filledBox(at.x() + 30, at.y() + 30, at.x() + 300, at.y() + 120, entries[k].color);
        PrintAt(surface, at.x() + kTextOffset, at.y() + 30, entries[k].text);
    }
}

} // namespace addins::graphs
