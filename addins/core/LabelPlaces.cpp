/*
 * Places labels greedily, first fit: each label's candidates are tried in the order given, and
 * every accepted rectangle joins `taken`, so earlier labels win over later ones.
 */
#include "addins/core/LabelPlaces.h"

#include <algorithm>

namespace addins::graphs {

std::vector<std::optional<QRect>> PlaceLabels(const std::vector<std::vector<QRect>>& candidates,
                                              const QRect& bounds, std::vector<QRect> taken,
                                              int gap)
{
    std::vector<std::optional<QRect>> places;
    places.reserve(candidates.size());
    for (const std::vector<QRect>& options : candidates) {
        std::optional<QRect> chosen;
        for (const QRect& r : options) {
            if (!bounds.contains(r))
                continue;
            // The gap widens a candidate only sideways, so labels may touch above and below; with
            // gap 2, a candidate spanning x 10 to 19 is checked as 8 to 21.
            const QRect clearance = r.adjusted(-gap, 0, gap, 0);
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QRect& t) { return t.intersects(clearance); }))
                continue;
            chosen = r;
            break;
        }
        // A label left out reserves nothing, so later labels may still use its places.
        if (chosen)
            taken.push_back(*chosen);
        places.push_back(chosen);
    }
    return places;
}

} // namespace addins::graphs
