#include "TotalsWindowRules.h"

#include "DrawReport.h"

#include "Twips.h"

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
const ScrollAxis* downwardBar(const ScrollAxis& horizontal, const ScrollAxis& vertical,
                              Qt::Orientation& which)
{
    which = vertical.scrolls() || !horizontal.scrolls() ? Qt::Vertical : Qt::Horizontal;
    return which == Qt::Vertical ? &vertical : &horizontal;
}

std::optional<ScrollMove> moveTo(Qt::Orientation which, const ScrollAxis& bar, qint64 value)
{
    if (!bar.scrolls())
        return std::nullopt;
    // Scrolled past it, the window would start over at the left edge with a
    // message: keys and the wheel stop at the limit instead.
    const int last =
        which == Qt::Horizontal ? std::min(bar.maximum, MaxHorizontalScroll) : bar.maximum;
    return ScrollMove{which, static_cast<int>(std::clamp<qint64>(value, 0, last))};
}

} // namespace

std::optional<ScrollMove> scrollForKey(int key, const ScrollAxis& horizontal,
                                       const ScrollAxis& vertical)
{
    Qt::Orientation which;
    const ScrollAxis& down = *downwardBar(horizontal, vertical, which);
    switch (key) {
    case Qt::Key_PageUp: return moveTo(which, down, qint64(down.value) - down.page);
    case Qt::Key_PageDown: return moveTo(which, down, qint64(down.value) + down.page);
    case Qt::Key_Home: return moveTo(which, down, 0);
    case Qt::Key_End: return moveTo(which, down, down.maximum);
    default: return std::nullopt;
    }
}

std::optional<ScrollMove> scrollForWheel(QPoint angleDelta, bool shift, int linesPerNotch,
                                         const ScrollAxis& horizontal, const ScrollAxis& vertical)
{
    Qt::Orientation which;
    const ScrollAxis* bar = downwardBar(horizontal, vertical, which);
    int delta = angleDelta.y();
    if (shift && angleDelta.x() == 0 && horizontal.scrolls()) {
        which = Qt::Horizontal;
        bar = &horizontal;
    } else if (std::abs(angleDelta.x()) > std::abs(angleDelta.y())) {
        which = Qt::Horizontal;
        bar = &horizontal;
        delta = angleDelta.x();
    }
    if (delta == 0)
        return std::nullopt;
    // A notch moves whole steps; a touchpad's small turns move a pixel at least.
    const double units = double(delta) * linesPerNotch * bar->step / 120;
    const qint64 by = std::max<qint64>(std::llround(std::fabs(units)), 1);
    return moveTo(which, *bar, delta > 0 ? qint64(bar->value) - by : qint64(bar->value) + by);
}

} // namespace tallyra
