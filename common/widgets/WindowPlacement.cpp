#include "WindowPlacement.h"

#include <algorithm>

namespace widgets {

QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available)
{
    int x;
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

} // namespace widgets
