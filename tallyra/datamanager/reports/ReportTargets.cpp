/*
 * Maps a point in twips of the whole drawing back to the entry drawn there. addArea records
 * rectangles and setPie records one pie, replacing any earlier one. entryAt tries the rectangles
 * first, in the order they were added, then the pie, so an area overlapping the pie wins.
 */
#include "tallyra/datamanager/reports/ReportTargets.h"

#include <cmath>
#include <numbers>

namespace tallyra {

void ReportTargets::addArea(const QRect& twips, ReportEntry entry)
{
    m_areas.emplace_back(twips, std::move(entry));
}

void ReportTargets::setPie(QPoint centre, int radius, double total,
                           std::vector<std::pair<double, std::optional<ReportEntry>>> sectors)
{
    m_centre = centre;
    m_radius = radius;
    m_total = total;
    m_sectors = std::move(sectors);
}

const ReportEntry* ReportTargets::entryAt(QPoint twips) const
{
    for (const auto& [area, entry] : m_areas) {
        if (area.contains(twips))
            return &entry;
    }
    const double dx = twips.x() - m_centre.x();
    const double dy = twips.y() - m_centre.y();
    // Nothing is hit outside the circle, when there are no sectors, or when the total is zero,
    // negative or NaN; the last case also keeps the share division below from dividing by zero.
    if (m_sectors.empty() || !(m_total > 0) || std::hypot(dx, dy) > m_radius)
        return nullptr;
    // Clockwise from twelve o'clock, as the sectors are drawn.
    double angle = std::atan2(dx, -dy);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    double end = 0;
    for (const auto& [value, entry] : m_sectors) {
        if (!(value > 0))
            continue;
        // Each positive value ends its sector its share of a full turn further on: values 30 and
        // 10 of total 80 end at 3/8 and 1/2 of a turn, and the other half of the pie hits nothing.
        end += 2 * std::numbers::pi * value / m_total;
        if (angle < end)
            return entry ? &*entry : nullptr;
    }
    return nullptr; // the open rest of a pie that falls short of its total
}

} // namespace tallyra
