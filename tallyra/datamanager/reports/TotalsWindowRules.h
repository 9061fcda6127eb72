#pragma once
// How the totals window fits a drawing into its frame when it is resized.

#include <QPoint>
#include <QSize>
#include <Qt>

#include <optional>

namespace tallyra {

struct TotalsWindowRanges {
    int graphWidthTwips = -1; // -1: the drawing keeps its width
    int vScrollMax = 0;
    int hScrollMax = -1; // -1: the scroll bar keeps its maximum
};

// How wide a time-axis graph is drawn before it fills a wider frame: a
// per-date graph 120 twips a day plus its margins, the hour graphs 7650
// twips; 0 for the other reports, which keep their own width.
int timeAxisGraphWidthTwips(int report, int days);

// For the report on show (`report`), a drawing of `graphTwips` in a frame of
// `frameTwips`; `days` is the number of calendar days the rows span. A
// time-axis graph takes the frame's width when the frame is wider.
TotalsWindowRanges totalsWindowRanges(int report, int days, QSize graphTwips, QSize frameTwips);

// The widest drawing the window scrolls through: 30990 twips, 2066 units.
inline constexpr int MaxHorizontalScroll = 2066;

// The widest and tallest drawing (pixels) copied whole to the clipboard: a
// bitmap's width and height are 16-bit numbers to many programs that paste it.
inline constexpr int LargestCopiedSide = 32767;

// One of the window's scroll bars as the wheel and the keys move it, in
// scroll units (one unit is a pixel of the drawing).
struct ScrollAxis {
    bool shown = false;
    int value = 0;
    int maximum = 0;
    int step = 0; // the bar's small change: a line, a few days
    int page = 0; // what the frame shows of the drawing, less a step kept in view
    bool scrolls() const { return shown && maximum > 0; }
};

// Where a key or the wheel sends one of the scroll bars.
struct ScrollMove {
    Qt::Orientation bar = Qt::Vertical;
    int value = 0;
};

// Page Up and Page Down a page, Home and End to either end: down the
// drawing, or sideways on a drawing that only scrolls sideways. Nothing for
// other keys or a drawing that does not scroll. Values stay within the bar's
// range and, sideways, within the window's limit MaxHorizontalScroll.
std::optional<ScrollMove> scrollForKey(int key, const ScrollAxis& horizontal,
                                       const ScrollAxis& vertical);

// The wheel turned by `angleDelta` (eighths of a degree, 120 a notch, positive
// away from the user or to the left); a notch moves `linesPerNotch` steps. The
// wheel scrolls down, or sideways on a drawing that only scrolls sideways; a
// wheel turned sideways, or with Shift held, scrolls sideways (with Shift, down
// when the drawing does not scroll sideways). Same limits as the keys.
std::optional<ScrollMove> scrollForWheel(QPoint angleDelta, bool shift, int linesPerNotch,
                                         const ScrollAxis& horizontal, const ScrollAxis& vertical);

} // namespace tallyra
