#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace widgets {

// Where a window of `size` (its frame) opens beside an open window whose
// frame is `anchor`, on a screen whose free area is `available`: to the
// anchor's right where there is room, else to its left, else over the
// anchor's right edge; always inside the free area, its top level with the
// anchor's where it fits.
QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available);

// Where two windows that open together go (frames `first` and `second`):
// side by side and centred together across the free area where it has room,
// the first on the left at `firstTop`; the second then beside the first as
// besideWindow puts it.
struct PairPlaces {
    QPoint first;
    QPoint second;
};
PairPlaces sideBySide(const QSize& first, int firstTop, const QSize& second,
                      const QRect& available);

} // namespace widgets
