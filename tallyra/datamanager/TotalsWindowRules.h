#pragma once
// How the totals window fits a drawing into its frame when it is resized.

#include <QSize>

namespace tallyra {

struct TotalsWindowRanges {
    int graphWidthTwips = -1; // -1: the drawing keeps its width
    int vScrollMax = 0;
    int hScrollMax = -1; // -1: the scroll bar keeps its maximum
};

// For the report on show (`report`), a drawing of `graphTwips` in a frame of
// `frameTwips`; `days` is the number of calendar days the rows span. A
// per-date graph is 120 twips a day plus its margins, the hour graphs 7650
// twips; either takes the frame's width when the frame is wider.
TotalsWindowRanges totalsWindowRanges(int report, int days, QSize graphTwips, QSize frameTwips);

// The widest drawing the window scrolls through: 30990 twips, 2066 units.
inline constexpr int MaxHorizontalScroll = 2066;

} // namespace tallyra
