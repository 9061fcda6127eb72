#include "addins/core/GraphDraws.h"

#include "addins/core/BarFrame.h"
#include "addins/core/LineLegend.h"
#include "addins/core/Palette.h"
#include "addins/core/PieGraphs.h"
#include "addins/core/TextFit.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>

namespace addins {

using namespace graphs;
using namespace Qt::StringLiterals;

namespace {

// How far right of its slot's left edge a slot's texts can run: a day label
// of four half-width characters from +90, a year " 2003 " from +300.
constexpr int kLabelReach = 1200;

// The DaySums entries hold one run of rows each; two runs can share a date
// when the same day is written two ways ("2003/5/3", "2003/05/03"), so the
// graphs add up every entry of a day.
struct DayRange {
    const std::vector<DaySum>& days;

    // The first entry on or after julian day jd.
    std::size_t firstFrom(std::int32_t jd) const
    {
        return static_cast<std::size_t>(
            std::lower_bound(days.begin(), days.end(), jd,
                             [](const DaySum& d, std::int32_t j) { return d.julianDay < j; }) -
            days.begin());
    }

    // Sums of the entries from julian day `from` to `to`, both included.
    PairSum sum(std::int32_t from, std::int32_t to) const
    {
        PairSum s;
        for (std::size_t i = firstFrom(from); i < days.size() && days[i].julianDay <= to; ++i) {
            s.total += days[i].total;
            s.filtered += days[i].filtered;
        }
        return s;
    }
};

double largestOf(const auto& entries, auto value)
{
    double best = 0;
    bool first = true;
    for (const auto& e : entries) {
        const double v = value(e);
        best = first ? v : std::max(best, v);
        first = false;
    }
    return best;
}

QString twoDigitYear(int year)
{
    return QString::number(year).right(2);
}

void fillHits(GraphFrame& frame, const GraphView& view, const SlotGeometry& g,
              std::int64_t slotCount, auto dayOfSlot)
{
    if (!view.slotHits)
        return;
    frame.slotWidth = g.S;
    frame.hits.resize(static_cast<std::size_t>(slotCount));
    for (std::int64_t k = 0; k < slotCount; ++k) {
        BarHit& hit = frame.hits[static_cast<std::size_t>(k)];
        hit.left = g.centre(k) - g.S / 2;
        const auto [first, last] = dayOfSlot(k);
        hit.firstDay = first;
        hit.lastDay = last;
    }
}

} // namespace

GraphFrame DrawDaily(const AddinSession& s, const GraphView& view, drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const Totals& t = s.totals();
    const DayRange days{t.DaySums};
    const std::int32_t first = s.row(0).julianDay;
    const std::int64_t slotCount = std::int64_t(s.row(s.rowCount() - 1).julianDay) - first + 1;

    GraphFrame frame;
    const SlotGeometry g = DrawFrame({.slotWidth = 180,
                                      .barWidth = 120,
                                      .slotCount = slotCount,
                                      .title = QStringLiteral("日ごと総計"),
                                      .rowNames = {u" 日"_s, u" 月"_s, u" 年"_s},
                                      .largest = LargestDayTotal(t)},
                                     view, surface, frame);
    fillHits(frame, view, g, slotCount, [&](std::int64_t k) {
        const QDate d = QDate::fromJulianDay(first + k);
        return std::pair(d, d);
    });

    const SlotSpan span = VisibleSlots(surface, g, slotCount, kLabelReach);
    std::size_t entry = days.firstFrom(static_cast<std::int32_t>(first + span.first));
    for (std::int64_t k = span.first; k <= span.last; ++k) {
        const std::int32_t jd = static_cast<std::int32_t>(first + k);
        if (entry < t.DaySums.size() && t.DaySums[entry].julianDay == jd) {
            PairSum sum;
            for (; entry < t.DaySums.size() && t.DaySums[entry].julianDay == jd; ++entry) {
                sum.total += t.DaySums[entry].total;
                sum.filtered += t.DaySums[entry].filtered;
            }
            DrawBars(surface, g, k, sum.total, sum.filtered);
        }
        // The second slot's label would run into the first one's.
        const QDate d = QDate::fromJulianDay(jd);
        static constexpr std::array kLabelDays{1, 6, 11, 16, 21, 26};
        const bool labelDay =
            k == 0 || std::find(kLabelDays.begin(), kLabelDays.end(), d.day()) != kLabelDays.end();
        if (k == 1 || !labelDay)
            continue;
        DrawTick(surface, g, k);
        const int x = kLeftMargin + static_cast<int>(g.S * k) + 90;
        PrintAt(surface, x, g.y0 + 120, d.day());
        PrintAt(surface, x, g.y0 + 300, d.month());
        PrintAt(surface, x, g.y0 + 480, twoDigitYear(d.year()));
        PrintAt(surface, x, g.y0 + 660, text::weekdayName(d));
    }
    return frame;
}

GraphFrame DrawWeekly(const AddinSession& s, const GraphView& view,
                      drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const Totals& t = s.totals();
    const DayRange days{t.DaySums};
    const std::int32_t first = s.row(0).julianDay;
    // Every week that holds a day of the range, the last one too when it is cut short.
    const std::int64_t slotCount =
        (std::int64_t(s.row(s.rowCount() - 1).julianDay) - first) / 7 + 1;

    GraphFrame frame;
    const SlotGeometry g = DrawFrame({.slotWidth = 240,
                                      .barWidth = 120,
                                      .slotCount = slotCount,
                                      .title = QStringLiteral("週ごと総計"),
                                      .rowNames = {u" 日"_s, u" 月"_s, u" 年"_s},
                                      .largest = largestOf(t.WeekSums, [](double w) { return w; })},
                                     view, surface, frame);
    fillHits(frame, view, g, slotCount, [&](std::int64_t k) {
        const QDate start = QDate::fromJulianDay(first + 7 * k);
        return std::pair(start, start.addDays(6));
    });

    // A week's slot is narrower than two digits and a gap: the labels go
    // under every second (or further) week, counted from the first, so that
    // they stand the same wherever the drawing is scrolled to.
    const int stride = LabelStride(g.S, WidestTwoDigitNumber(surface), kLabelGap);
    const SlotSpan span = VisibleSlots(surface, g, slotCount, kLabelReach);
    for (std::int64_t k = span.first; k <= span.last; ++k) {
        const std::int32_t start = static_cast<std::int32_t>(first + 7 * k);
        const QDate d = QDate::fromJulianDay(start);
        DrawTick(surface, g, k);
        if (k % stride == 0) {
            const int x = kLeftMargin + static_cast<int>(g.S * k) + 90;
            PrintAt(surface, x, g.y0 + 120, d.day());
            PrintAt(surface, x, g.y0 + 300, d.month());
            PrintAt(surface, x, g.y0 + 480, twoDigitYear(d.year()));
        }
        const PairSum week = days.sum(start, start + 6);
        DrawBars(surface, g, k, week.total, week.filtered);
    }
    return frame;
}

GraphFrame DrawMonthly(const AddinSession& s, const GraphView& view,
                       drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const std::vector<MonthSum>& months = s.totals().MonthSums;
    const auto slotCount = static_cast<std::int64_t>(months.size());

    GraphFrame frame;
    const SlotGeometry g =
        DrawFrame({.slotWidth = 600,
                   .barWidth = 240,
                   .slotCount = slotCount,
                   .title = QStringLiteral("月ごと総計"),
                   .rowNames = {u" 月"_s, u" 年"_s},
                   .largest = largestOf(months, [](const MonthSum& m) { return m.total; })},
                  view, surface, frame);
    fillHits(frame, view, g, slotCount, [&](std::int64_t k) {
        const MonthSum& m = months[static_cast<std::size_t>(k)];
        const QDate start(m.year, m.month, 1);
        return std::pair(start, start.addMonths(1).addDays(-1));
    });

    const SlotSpan span = VisibleSlots(surface, g, slotCount, kLabelReach);
    for (std::int64_t k = span.first; k <= span.last; ++k) {
        const MonthSum& m = months[static_cast<std::size_t>(k)];
        DrawBars(surface, g, k, m.total, m.filtered);
        DrawTick(surface, g, k);
        const int x = kLeftMargin + static_cast<int>(g.S * k) + 300;
        PrintAt(surface, x, g.y0 + 120, m.month);
        PrintAt(surface, x, g.y0 + 300, m.year);
    }
    return frame;
}

GraphFrame DrawHourly(const AddinSession& s, const GraphView& view,
                      drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const auto& hours = s.totals().HourSums;

    GraphFrame frame;
    const SlotGeometry g =
        DrawFrame({.slotWidth = 240,
                   .barWidth = 240,
                   .slotCount = 24,
                   .scrollBar = false,
                   .title = QStringLiteral("時間ごと総計"),
                   .rowNames = {u" 時"_s, u" "_s},
                   .largest = largestOf(hours, [](const PairSum& h) { return h.total; })},
                  view, surface, frame);
    for (int k = 0; k < 24; ++k) {
        const PairSum& h = hours[static_cast<std::size_t>(k)];
        DrawBars(surface, g, k, h.total, h.filtered);
        DrawTick(surface, g, k);
        // Centred under its own bar: the bars fill their slots, so a label
        // set off from the slot's edge would stand under the next hour.
        const drawing::PrintItem label(k);
        const int x = (g.barLeft(k) + g.barRight(k) - surface.textWidth(label.text())) / 2;
        PrintAt(surface, x, g.y0 + 120, label);
    }
    return frame;
}

GraphFrame DrawReceiptsByStore(const AddinSession& s, const GraphView& view,
                               drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const std::vector<StoreReceiptStat>& stats = s.totals().StoreReceiptStats;
    const auto slotCount = static_cast<std::int64_t>(stats.size());

    // A store's name starts 600 twips before its slot's end and must end
    // well before the next one starts: names hold spaces, so the room
    // between two is two full-width characters, wider than any space in
    // them. Long names widen every slot, up to twelve characters; longer
    // ones are shortened with "…".
    const int fullWidth = surface.textWidth(QStringLiteral("　"));
    const int nameGap = 2 * fullWidth;
    const int longestName = 12 * fullWidth;
    int widestName = 0;
    for (const StoreReceiptStat& st : stats)
        widestName = std::max(widestName,
                              surface.textWidth(text::shownText(s.table().stores.text(st.store))));
    const int slotWidth =
        std::max(1200, (std::min(widestName, longestName) + nameGap + 14) / 15 * 15);

    const QColor average(0, 255, 0);
    const QColor averageFiltered(0, 120, 0);
    const std::vector<LegendEntry> legend = {{u"最高レシート値"_s, kTotalColor},
                                             {u"フィルター分最高値"_s, kFilteredColor},
                                             {u"１レシートの平均値"_s, average},
                                             {u"フィルター分平均値"_s, averageFiltered}};
    FrameShape shape{
        .slotWidth = slotWidth,
        .barWidth = 120,
        .slotCount = slotCount,
        .title = {}, // a legend of its own
        .rowNames = {u" 店名"_s, u" レシート枚数計"_s},
        .largest = largestOf(stats, [](const StoreReceiptStat& st) { return st.largestTotal; })};
    // The four names are longer than their 2000-twip places allow: laid out
    // so none runs under the next swatch.
    const LegendLayout layout = LayOutLegendKeepingPlot(surface, legend, shape, view);
    GraphFrame frame;
    const SlotGeometry g = DrawFrame(shape, view, surface, frame);
    DrawLegend(surface, legend, layout);

    // Stores are few, so every slot is drawn and the surface cuts away what
    // lies outside the view.
    for (std::int64_t k = 0; k < slotCount; ++k) {
        const StoreReceiptStat& st = stats[static_cast<std::size_t>(k)];
        DrawBars(surface, g, k, st.largestTotal, st.largestFiltered);
        const int right = g.barRight(k);
        surface.filledBox(right + 180, g.y0, right + 300, g.yOf(st.averageTotal), average);
        surface.filledBox(right + 180, g.y0, right + 300, g.yOf(st.averageFiltered),
                          averageFiltered);
        DrawTick(surface, g, k);
        const int x = right - 600;
        PrintAt(surface, x, g.y0 + 120,
                ElidedText(surface, s.table().stores.text(st.store), slotWidth - nameGap));
        surface.dot(x, g.y0 + 300, Qt::white);
        surface.printLine({st.receiptCount, "枚"});
    }
    return frame;
}

GraphFrame DrawMonthTrend(const AddinSession& s, const GraphView& view,
                          drawing::PictureSurface& surface)
{
    if (s.rowCount() == 0)
        return DrawNothing(view, surface);
    const Totals& t = s.totals();
    const std::vector<MonthSum>& months = t.MonthSums;

    std::vector<LegendEntry> legend;
    legend.reserve(months.size());
    for (std::size_t k = 0; k < months.size(); ++k)
        legend.push_back({QStringLiteral("%1年%2月").arg(months[k].year).arg(months[k].month),
                          LineColor(static_cast<int>(k))});

    // Amounts per day of month, one row of 31 per MonthSums entry: the
    // entries are the runs of one month in the (date-ordered) rows.
    std::vector<std::array<double, 31>> values(months.size(), std::array<double, 31>{});
    std::size_t m = 0;
    for (int i = 0; i < s.rowCount(); ++i) {
        const ReceiptRow& r = s.row(i);
        while (m < months.size() && (months[m].year != r.year || months[m].month != r.month))
            ++m;
        if (m == months.size())
            break;
        values[m][static_cast<std::size_t>(r.day - 1)] += r.amount;
    }
    // A 3-, 5- and 7-day centred average in turn, each divided by its full
    // length also where the month's ends cut the window short.
    double highest = 0;
    for (std::array<double, 31>& v : values) {
        for (int h : {1, 2, 3}) {
            std::array<double, 31> next{};
            for (int j = 0; j < 31; ++j) {
                double sum = 0;
                for (int i = std::max(j - h, 0); i <= std::min(j + h, 30); ++i)
                    sum += v[static_cast<std::size_t>(i)];
                next[static_cast<std::size_t>(j)] = sum / (2 * h + 1);
            }
            v = next;
        }
        highest = std::max(highest, *std::max_element(v.begin(), v.end()));
    }

    // Only the positions of the slots are used: no bars here. The scale
    // reaches a fifth of the largest day, and further where a line would
    // otherwise run out of the plot and through the legend.
    FrameShape shape{.slotWidth = 210,
                     .barWidth = 120,
                     .slotCount = 31,
                     .title = {}, // a legend of its own
                     .rowNames = {u" 日"_s, u" "_s},
                     .largest = std::max(LargestDayTotal(t) / 5, highest)};
    // Months past the colours' count share a colour: those get their name at
    // the end of their line, right of day 31, where the drawing makes room.
    constexpr int kLastX = 990 + 210 * 30;
    const auto lineEnds = [&](const SlotGeometry* g) {
        std::vector<QPoint> ends;
        for (const std::array<double, 31>& v : values)
            ends.emplace_back(kLastX, g ? g->yOf(v[30]) : 0);
        return ends;
    };
    shape.minWidth = LineNamesReach(surface, NamesOfSharedColors(legend, lineEnds(nullptr)));
    const LegendLayout layout = LayOutLegendKeepingPlot(surface, legend, shape, view);
    GraphFrame frame;
    const SlotGeometry g = DrawFrame(shape, view, surface, frame);
    DrawLegend(surface, legend, layout);

    for (std::size_t k = 0; k < months.size(); ++k) {
        const std::array<double, 31>& v = values[k];
        QList<QPoint> points;
        points.reserve(31);
        for (int j = 0; j < 31; ++j)
            points.append(QPoint(text::twipsToPixels(990 + 210 * j),
                                 text::twipsToPixels(g.yOf(v[static_cast<std::size_t>(j)]))));
        surface.setForeColor(LineColor(static_cast<int>(k)));
        drawing::polyline(surface, points);
    }
    surface.setForeColor(Qt::black);
    DrawLineNames(surface, NamesOfSharedColors(legend, lineEnds(&g)),
                  PlotBounds(g, frame.widthTwips));

    // Ticks and day numbers are the same for every month and go over the
    // lines; they are drawn once, after the last.
    DrawDayOfMonthAxis(surface, g);
    return frame;
}

GraphFrame DrawGraph(GraphKind kind, const AddinSession& s, const GraphView& view,
                     drawing::PictureSurface& surface)
{
    switch (kind) {
    case GraphKind::Monthly: return DrawMonthly(s, view, surface);
    case GraphKind::Weekly: return DrawWeekly(s, view, surface);
    case GraphKind::Daily: return DrawDaily(s, view, surface);
    case GraphKind::Hourly: return DrawHourly(s, view, surface);
    case GraphKind::ReceiptsByStore: return DrawReceiptsByStore(s, view, surface);
    case GraphKind::MonthTrend: return DrawMonthTrend(s, view, surface);
    case GraphKind::TotalPie: return DrawTotalPie(s, view, surface);
    case GraphKind::WeekdayPies: return DrawWeekdayPies(s, view, surface);
    case GraphKind::StorePies: return DrawStorePies(s, view, surface);
    case GraphKind::CategoryPies: return DrawCategoryPies(s, view, surface);
    case GraphKind::PriceBandPies: return DrawPriceBandPies(s, view, surface);
    }
    return DrawNothing(view, surface);
}

namespace {

// Where x falls among the hover zones: before the first, in zone k, or past the last.
struct ZonePlace {
    enum Kind { Before, Slot, After } kind = Before;
    std::size_t slot = 0;
};

ZonePlace zoneOf(const GraphFrame& frame, int x)
{
    const std::vector<BarHit>& hits = frame.hits;
    if (hits.empty() || x < hits.front().left)
        return {};
    if (x >= hits.back().left + frame.slotWidth)
        return {ZonePlace::After, hits.size() - 1};
    const auto it = std::upper_bound(hits.begin(), hits.end(), x,
                                     [](int v, const BarHit& h) { return v < h.left; });
    const auto k = static_cast<std::size_t>(it - hits.begin()) - 1;
    return {ZonePlace::Slot, k};
}

QDate lastRowDate(const AddinSession& s)
{
    return s.row(s.rowCount() - 1).date();
}

} // namespace

std::optional<QDate> HoverDate(const GraphFrame& frame, const AddinSession& s, int x)
{
    if (s.rowCount() == 0)
        return std::nullopt;
    const ZonePlace p = zoneOf(frame, x);
    switch (p.kind) {
    case ZonePlace::Before: return std::nullopt;
    case ZonePlace::Slot: return frame.hits[p.slot].firstDay;
    case ZonePlace::After: return lastRowDate(s);
    }
    return std::nullopt;
}

std::optional<Period> DragPeriod(const GraphFrame& frame, const AddinSession& s, int x1, int x2)
{
    if (s.rowCount() == 0 || frame.hits.empty())
        return std::nullopt;
    const ZonePlace left = zoneOf(frame, std::min(x1, x2));
    const ZonePlace right = zoneOf(frame, std::max(x1, x2));
    if (right.kind == ZonePlace::Before)
        return std::nullopt;
    Period p;
    // A drag that starts left of the bars takes them in from the first one.
    if (left.kind == ZonePlace::After)
        p.start = lastRowDate(s);
    else
        p.start = frame.hits[left.kind == ZonePlace::Slot ? left.slot : 0].firstDay;
    p.end = right.kind == ZonePlace::After ? lastRowDate(s) : frame.hits[right.slot].lastDay;
    return p;
}

} // namespace addins
