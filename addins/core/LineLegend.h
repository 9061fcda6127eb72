#pragma once
// The legend of a graph with one line per entry: a swatch in the line's
// colour and the entry's name, entries 2000 twips apart from the left. Where
// the names do not fit one row of the drawing they go on in further rows, and
// the plot moves down by as much as the further rows take.

#include "addins/core/BarFrame.h"
#include "common/drawing/PictureSurface.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace addins::graphs {

struct LegendEntry {
    QString text;
    QColor color;
};

// Where the entries go, in twips of the whole drawing.
struct LegendLayout {
    // Each entry's place: the left edge of its 2000-twip column and the top
    // of its row. The swatch covers (x + 30, y + 30) to (x + 300, y + 120),
    // the name starts at (x + 330, y + 30).
    std::vector<QPoint> places;
    int rows = 0;
    // How far below its usual top (390) the plot must start so that the rows
    // after the first stay clear of it; 0 for a legend of one row.
    int plotDrop = 0;
};

// Lays out entries whose names are `textWidths` twips wide on a drawing
// `drawingWidth` twips wide, rows `rowPitch` apart. An entry keeps to the
// 2000-twip columns and takes as many of them as its name needs; one that
// would run past the right edge starts the next row (alone on a row, it
// stays there however long it is).
LegendLayout LayOutLegend(const std::vector<int>& textWidths, int drawingWidth, int rowPitch);

// The same for the names in the surface's current font, rows one text line
// and a little apart.
LegendLayout LayOutLegend(const drawing::PictureSurface& surface,
                          const std::vector<LegendEntry>& entries, int drawingWidth);

// The legend of a frame's lines: laid out over the frame's width, and where
// its rows would take more than half the plot's height the drawing widens
// (it scrolls) until they do not, so the plot always keeps room. Sets
// shape.minWidth and shape.plotDrop for DrawFrame.
LegendLayout LayOutLegendKeepingPlot(const drawing::PictureSurface& surface,
                                     const std::vector<LegendEntry>& entries, FrameShape& shape,
                                     const GraphView& view);

// Draws the swatches and names where `layout` puts them; names in the fore
// colour, which is left as it was.
void DrawLegend(drawing::PictureSurface& surface, const std::vector<LegendEntry>& entries,
                const LegendLayout& layout);

// A line's name printed at its end, for a line whose colour another line of
// the drawing shares, so that the two are told apart where they are drawn.
struct LineName {
    QString text;
    QPoint end; // the line's last point, twips of the whole drawing
    QColor color;
};

// How far right of its line's end a name starts (twips): room for the thin
// line that joins the two, which fans out where names stack.
constexpr int kLineNameOffset = 300;

// The names `lines` (a drawing's legend) need at their ends, `ends` their
// last points: those of the lines whose colour another line has too.
std::vector<LineName> NamesOfSharedColors(const std::vector<LegendEntry>& lines,
                                          const std::vector<QPoint>& ends);

// The room the names take right of the rightmost end: a drawing at least
// this wide (twips) keeps them all inside. 0 without names.
int LineNamesReach(const drawing::PictureSurface& surface, const std::vector<LineName>& names);

// Prints each name in black on a white ground right of its line's end, or,
// where it would meet a name placed before it, as few lines up or down as
// it finds room, and joins it to the end by a thin line in the line's
// colour; a name with no room within `bounds` (twips) is left out.
void DrawLineNames(drawing::PictureSurface& surface, const std::vector<LineName>& names,
                   const QRect& bounds);

} // namespace addins::graphs
