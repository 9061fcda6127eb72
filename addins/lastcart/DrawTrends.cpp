// Tabs 3 and 4: the latest month day by day, one smoothed line per shown
// category or store, ending at the latest day.

#include "addins/lastcart/LastcartDraws.h"

#include "addins/core/BarFrame.h"
#include "addins/core/LineLegend.h"
#include "addins/core/Palette.h"
#include "addins/lastcart/LastcartTables.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/text/Twips.h"

#include <QList>
#include <QPoint>

#include <algorithm>

namespace lastcart {

using addins::GraphFrame;
using addins::GraphView;
using namespace addins::graphs;
using namespace Qt::StringLiterals;

namespace {

constexpr int kLineWidth = 3; // pixels

GraphFrame drawTrend(const addins::AddinSession& s, const GraphView& view,
                     const std::vector<bool>& shown, drawing::PictureSurface& surface,
                     EntryKind kind)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const LatestDay latest = LatestDayOf(s);
    const QStringList names = EntryNames(s, kind);
    const auto isShown = [&](qsizetype k) {
        return k < static_cast<qsizetype>(shown.size()) && shown[static_cast<std::size_t>(k)];
    };

    // Entry k keeps colour k whichever others are shown; the legend lists
    // the shown ones side by side.
    std::vector<LegendEntry> legend;
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (isShown(k))
            legend.push_back({names[k] + u"　"_s, addins::LineColor(static_cast<int>(k))});
    }

    // The shown lines, smoothed, as far as the latest day: the days after it
    // are still to come and get no line.
    std::vector<MonthDays> days = BuildTrendDays(s, latest, kind);
    double highest = 0;
    for (std::size_t k = 0; k < days.size(); ++k) {
        if (!isShown(static_cast<qsizetype>(k)))
            continue;
        SmoothDays(days[k], kind);
        for (int d = 0; d <= std::min(latest.day, 31); ++d)
            highest = std::max(highest, days[k][static_cast<std::size_t>(d)]);
    }

    // The scale reaches a seventh of the largest day, and further where a
    // line would otherwise run out of the plot and through the legend.
    FrameShape shape{.slotWidth = 210,
                     .barWidth = 120, // for the tick positions only
                     .slotCount = 31,
                     .title = {}, // the legend of the lines
                     .rowNames = {u" 日"_s, u" "_s},
                     .largest = std::max(addins::LargestDayTotal(s.totals()) / 7, highest)};
    surface.setFontBold(false);
    // Lines past the colours' count share a colour: those get their name
    // right of their end at the latest day, where no line runs.
    const int lastDay = std::min(latest.day, 31);
    const int lastX = 990 + 210 * std::max(lastDay - 1, 0);
    const auto lineEnds = [&](const SlotGeometry* g) {
        std::vector<QPoint> ends;
        for (std::size_t k = 0; k < days.size(); ++k) {
            if (isShown(static_cast<qsizetype>(k)))
                ends.emplace_back(lastX,
                                  g ? g->yOf(days[k][static_cast<std::size_t>(lastDay)]) : 0);
        }
        return ends;
    };
    shape.minWidth = LineNamesReach(surface, NamesOfSharedColors(legend, lineEnds(nullptr)));
    const LegendLayout layout = LayOutLegendKeepingPlot(surface, legend, shape, view);
    GraphFrame frame;
    const SlotGeometry g = DrawFrame(shape, view, surface, frame);
    DrawLegend(surface, legend, layout);

    surface.setLineWidth(kLineWidth);
    for (std::size_t k = 0; k < days.size(); ++k) {
        if (!isShown(static_cast<qsizetype>(k)))
            continue;
        const MonthDays& v = days[k];
        // Day 0 and day 1 share the first x.
        QList<QPoint> points;
        for (int d = 0; d <= std::min(latest.day, 31); ++d)
            points.append(QPoint(text::twipsToPixels(990 + 210 * std::max(d - 1, 0)),
                                 text::twipsToPixels(g.yOf(v[static_cast<std::size_t>(d)]))));
        surface.setForeColor(addins::LineColor(static_cast<int>(k)));
        drawing::polyline(surface, points);
    }
    surface.setLineWidth(1);
    surface.setForeColor(Qt::black);

    // The same for every line, so drawn once, over them.
    DrawDayOfMonthAxis(surface, g);
    DrawLineNames(surface, NamesOfSharedColors(legend, lineEnds(&g)),
                  PlotBounds(g, frame.widthTwips));
    return frame;
}

} // namespace

GraphFrame DrawCategoryTrend(const addins::AddinSession& s, const GraphView& view,
                             const std::vector<bool>& shown, drawing::PictureSurface& surface)
{
    return drawTrend(s, view, shown, surface, EntryKind::Category);
}

GraphFrame DrawStoreTrend(const addins::AddinSession& s, const GraphView& view,
                          const std::vector<bool>& shown, drawing::PictureSurface& surface)
{
    return drawTrend(s, view, shown, surface, EntryKind::Store);
}

} // namespace lastcart
