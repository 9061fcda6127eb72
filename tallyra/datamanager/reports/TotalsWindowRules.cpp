#include "TotalsWindowRules.h"

#include "DrawReport.h"

#include "Twips.h"

#include <algorithm>

namespace tallyra {

int timeAxisGraphWidthTwips(int report, int days)
{
    switch (report) {
    case DailySpendingGraph:
    case DailyReceiptGraph: return 120 * days + 1020;
    case HourlySpendingGraph:
    case HourlyReceiptGraph: return 270 + 270 * 24 + 900;
    default: return 0;
    }
}

TotalsWindowRanges totalsWindowRanges(int report, int days, QSize graphTwips, QSize frameTwips)
{
    TotalsWindowRanges r;
    r.vScrollMax = std::max(0, text::twipsToPixels(graphTwips.height() - frameTwips.height()));
    const int width = timeAxisGraphWidthTwips(report, days);
    if (width == 0)
        return r;
    r.graphWidthTwips = std::max(width, frameTwips.width());
    const int units = text::twipsToPixels(width - frameTwips.width());
    if (units > 0)
        r.hScrollMax = units;
    else if (report == HourlySpendingGraph || report == HourlyReceiptGraph)
        r.hScrollMax = 0;
    return r;
}

} // namespace tallyra
