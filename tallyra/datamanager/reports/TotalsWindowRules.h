#pragma once
// How the totals window fits a drawing into its frame when it is resized.

#include <QSize>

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

// The widest drawing (pixels) copied whole to the clipboard: a bitmap's
// width is a 16-bit number to many programs that paste it.
inline constexpr int WidestCopiedDrawing = 32767;

} // namespace tallyra
