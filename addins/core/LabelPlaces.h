#pragma once
// Where labels go so that none is drawn over another.

#include <QRect>

#include <optional>
#include <vector>

namespace addins::graphs {

// Each label, in turn, goes to the first of its candidate places that lies
// within `bounds` and clear of `taken` and of the labels placed before it,
// at least `gap` pixels from them side by side; a label with no such place
// is left out (nothing). Rectangles in pixels.
std::vector<std::optional<QRect>> PlaceLabels(const std::vector<std::vector<QRect>>& candidates,
                                              const QRect& bounds, std::vector<QRect> taken,
                                              int gap = 0);

} // namespace addins::graphs
