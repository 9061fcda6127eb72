/*
 * Works out the scroll maxima and the drawing width of the totals window from the report number,
 * the day count, the drawing size and the frame size.
 */
#include "TotalsWindowRules.h"

#include "Twips.h"

#include <algorithm>

namespace tallyra {

TotalsWindowRanges totalsWindowRanges(int report, int days, QSize graphTwips, QSize frameTwips)
{
    TotalsWindowRanges r;
    r.vScrollMax = std::max(0, text::twipsToPixels(graphTwips.height() - frameTwips.height()));
    int width = 0;
    if (report == 5 || report == 6)
        width = 120 * days + 1020;
    else if (report == 7 || report == 8)
        width = 270 + 270 * 24 + 900;
    else
        return r;
    r.graphWidthTwips = std::max(width, frameTwips.width());
    // When a per-date graph fits its frame, hScrollMax stays -1 and the bar keeps its maximum; an
    // hour graph that fits resets it to 0.
    const int units = text::twipsToPixels(width - frameTwips.width());
    if (units > 0)
        r.hScrollMax = units;
    else if (report == 7 || report == 8)
        r.hScrollMax = 0;
    return r;
}

} // namespace tallyra
