/*
 * Pure geometry; right() and bottom() are the last pixel inside, so + 1 gives the first pixel past
 * an edge.
 */
#include "common/widgets/WindowPlacement.h"

#include <algorithm>

namespace widgets {

QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available)
{
    int x;
    // Anchor 0–399, width 300, area 0–1023: 400 + 300 ≤ 1024, so x is 400.
    if (anchor.right() + 1 + size.width() <= available.right() + 1)
        x = anchor.right() + 1;
    else if (anchor.left() - size.width() >= available.left())
        x = anchor.left() - size.width();
    else
        x = anchor.right() + 1 - size.width();
    // Inside the free area, the left and top edges winning over a window larger than it.
    x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    const int y =
        std::max(available.top(), std::min(anchor.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

PairPlaces sideBySide(const QSize& first, int firstTop, const QSize& second, const QRect& available)
{
    const int spare = available.width() - first.width() - second.width();
    // Widths 400 and 300 on 1024 leave 324 spare, so the first starts 162 in; a negative spare
    // puts it at the left edge.
    const QPoint at(available.left() + std::max(0, spare / 2), firstTop);
    return {at, besideWindow(QRect(at, first), second, available)};
}

} // namespace widgets
