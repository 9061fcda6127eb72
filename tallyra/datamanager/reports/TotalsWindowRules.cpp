#include "tallyra/datamanager/reports/TotalsWindowRules.h"

#include "tallyra/datamanager/reports/DrawReport.h"

#include "common/text/Twips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

namespace {

// The bar that the page keys and the plain wheel move: the vertical one,
// unless only the horizontal one scrolls.
Qt::Orientation downwardBar(const ScrollAxis& horizontal, const ScrollAxis& vertical)
{
    return vertical.scrolls() || !horizontal.scrolls() ? Qt::Vertical : Qt::Horizontal;
}

// Bar `which` moved `by` units (to 0 with `by` unset), within its range.
std::optional<ScrollMove> moveBar(Qt::Orientation which, const ScrollAxis& horizontal,
                                  const ScrollAxis& vertical, qint64 by)
{
    const ScrollAxis& bar = which == Qt::Vertical ? vertical : horizontal;
    if (!bar.scrolls())
        return std::nullopt;
    // Scrolled past it, the window would start over at the left edge with a
    // message: keys and the wheel stop at the limit instead.
    const int last =
        which == Qt::Horizontal ? std::min(bar.maximum, MaxHorizontalScroll) : bar.maximum;
    return ScrollMove{which, static_cast<int>(std::clamp<qint64>(bar.value + by, 0, last))};
}

} // namespace

std::optional<ScrollMove> scrollForKey(int key, const ScrollAxis& horizontal,
                                       const ScrollAxis& vertical)
{
    const Qt::Orientation which = downwardBar(horizontal, vertical);
    const ScrollAxis& bar = which == Qt::Vertical ? vertical : horizontal;
    switch (key) {
    case Qt::Key_PageUp: return moveBar(which, horizontal, vertical, -qint64(bar.page));
    case Qt::Key_PageDown: return moveBar(which, horizontal, vertical, bar.page);
    case Qt::Key_Home: return moveBar(which, horizontal, vertical, -qint64(bar.value));
    case Qt::Key_End: return moveBar(which, horizontal, vertical, qint64(bar.maximum) - bar.value);
    default: return std::nullopt;
    }
}

std::optional<ScrollMove> scrollForWheel(QPoint angleDelta, bool shift, int linesPerNotch,
                                         const ScrollAxis& horizontal, const ScrollAxis& vertical)
{
    Qt::Orientation which = downwardBar(horizontal, vertical);
    int delta = angleDelta.y();
    if (std::abs(angleDelta.x()) > std::abs(angleDelta.y())) {
        which = Qt::Horizontal;
        delta = angleDelta.x();
    } else if (shift && horizontal.scrolls()) {
        which = Qt::Horizontal;
    }
    if (delta == 0)
        return std::nullopt;
    // A notch moves whole steps; a touchpad's small turns move a pixel at least.
    const int step = (which == Qt::Vertical ? vertical : horizontal).step;
    const double units = std::fabs(double(delta) * linesPerNotch * step / 120);
    const qint64 by = std::max<qint64>(std::llround(units), 1);
    return moveBar(which, horizontal, vertical, delta > 0 ? -by : by);
}

} // namespace tallyra
