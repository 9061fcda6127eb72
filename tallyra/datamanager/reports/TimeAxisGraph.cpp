/*
 * Builds one of four bar graphs along a time axis: it picks the bars and scale, prints the value
 * axis on its own surface, and records a clickable column per nonzero bar. It keeps a
 * TimeAxisGraph that can redraw any horizontal slice. drawPart clears the surface, prints the
 * title and grid lines, then paints either the date columns, placed by day offset from the first
 * row's date, or the 24 hour columns. Every x position is in twips of the whole drawing; the view
 * only narrows which date columns get painted.
 */
#include "tallyra/datamanager/reports/TimeAxisGraph.h"

#include "common/drawing/GraphScale.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"
#include "tallyra/datamanager/reports/HourTotals.h"
#include "tallyra/datamanager/reports/ReportRules.h"
#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/datamanager/reports/TotalsWindowRules.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace tallyra {
namespace {

// Left edge of date column 0 and start of the baseline and grid lines; the axis panel is made this
// wide.
constexpr int kLeftMargin = 900;
// Date column c spans 120c+900 to 120c+1020, and its bar is the right half of that span: column 2
// covers 1140 to 1260 and its bar 1200 to 1260.
constexpr int kDatePitch = 120;
constexpr int kDateBarWidth = 60;
// Hour h's bar starts at 270h+1170 and is 135 wide: hour 0 covers 1170 to 1305, and hour 23 covers
// 7380 to 7515.
constexpr int kHourPitch = 270;
constexpr int kHourBarWidth = 135;

struct GraphKind {
    const char* title;
    QColor bar;
    bool perHour;
    bool amounts; // yen rather than receipts
    // The axis panel's lines, ending at the baseline and naming the label rows under it.
    std::vector<const char*> axisLines;
};

// Any report number other than the first three cases gets the hourly receipt kind.
GraphKind kindOf(int report)
{
    switch (report) {
    case DailySpendingGraph:
        return {"日付別支出額",
                QColor(150, 0, 0),
                false,
                true,
                {"      円", "       0", "金額   日", " /日付 月", "　　   年"}};
    case DailyReceiptGraph:
        return {"日付別レシート枚数",
                QColor(255, 30, 30),
                false,
                false,
                {"      枚", "       0", "ﾚｼｰﾄ   日", " /日付 月", "　　   年"}};
    case HourlySpendingGraph:
        return {"時間帯別支出額",
                QColor(30, 70, 70),
                true,
                true,
                {"      円", "       0", "金額   時"}};
    default:
        return {"時間帯別レシート枚数",
                QColor(60, 140, 140),
                true,
                false,
                {"      枚", "       0", "ﾚｼｰﾄ  時"}};
    }
}

int twips(double v)
{
    return static_cast<int>(std::lround(v));
}

int baselineOf(int height)
{
    // The label rows are printed from 120 to 660 twips under this line.
    return height - 1210;
}

int plotHeightOf(int height)
{
    // With height 6000, the baseline is at 4790 and the plot is 4400 high, so the scale's top
    // reaches y 390, below the title.
    return height - 1600;
}

// A label line placed by a white dot at (x, y) and ended.
void printAt(drawing::PictureSurface& g, int x, int y, const drawing::PrintItem& item)
{
    g.dot(x, y, Qt::white);
    g.printLine({item});
}

// One bar per calendar day that has an entry, by day rather than by position,
// so dates standing out of order in the text still get their bar. Days
// outside the first and last row's dates have no column. `dates` gets each
// bar's date text.
std::vector<TimeAxisGraph::Bar> dateBars(const Totals& totals, QDate first, int columns,
                                         bool amounts, std::vector<QString>& dates)
{
    QHash<qint64, std::size_t> entryOfDay;
    for (std::size_t j = 0; j < totals.DateTotals.size(); ++j) {
        // Entries whose date text is no calendar day are dropped; when two entries name the same
        // day, the first one in DateTotals keeps it.
        const QDate d = calendarDate(totals.DateTotals[j].date);
        if (d.isValid() && !entryOfDay.contains(d.toJulianDay()))
            entryOfDay.insert(d.toJulianDay(), j);
    }
    std::vector<std::pair<TimeAxisGraph::Bar, std::size_t>> entryBars;
    entryBars.reserve(static_cast<std::size_t>(entryOfDay.size()));
    for (auto it = entryOfDay.cbegin(); it != entryOfDay.cend(); ++it) {
        const qint64 column = it.key() - first.toJulianDay();
        // A bar's column is its day offset from the first row's date; days before that date, or at
        // or past `columns`, get none.
        if (column < 0 || column >= columns)
            continue;
        const DateTotal& entry = totals.DateTotals[it.value()];
        entryBars.push_back(
            {{static_cast<int>(column), amounts ? entry.sum : double(entry.receiptCount)},
             it.value()});
    }
    // QHash hands the days out in no set order, so the bars are sorted by column: the constructor
    // and lower_bound in drawDateColumns need them that way. `dates` is filled in step, so
    // dates[i] names bars[i].
    std::ranges::sort(entryBars, {}, [](const auto& b) { return b.first.column; });
    std::vector<TimeAxisGraph::Bar> bars;
    bars.reserve(entryBars.size());
    dates.clear();
    for (const auto& [bar, entry] : entryBars) {
        bars.push_back(bar);
        dates.push_back(totals.DateTotals[entry].date);
    }
    return bars;
}

// Each bar's column, from the top of the drawing down to the baseline: a low
// bar is as easy to click as a tall one. `dates` names the bars of a
// per-date graph.
std::shared_ptr<ReportTargets> barTargets(int report, int height,
                                          const std::vector<TimeAxisGraph::Bar>& bars,
                                          const std::vector<QString>& dates)
{
    auto targets = std::make_shared<ReportTargets>();
    const bool perHour = report == HourlySpendingGraph || report == HourlyReceiptGraph;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const TimeAxisGraph::Bar& bar = bars[i];
        // Only a bar of exactly zero goes without a target; negative values still get one.
        if (bar.value == 0)
            continue;
        ReportEntry entry;
        entry.value = bar.value;
        entry.receipts = report == DailyReceiptGraph || report == HourlyReceiptGraph;
        QRect column;
        if (perHour) {
            entry.kind = report == HourlySpendingGraph ? ReportEntry::Kind::SpendingHour
                                                       : ReportEntry::Kind::ReceiptHour;
            entry.number = bar.column;
            // The pitch centred on the bar.
            const int centre = kHourPitch * bar.column + 1170 + kHourBarWidth / 2;
            // Extending to baseline+1 takes in the baseline's own row.
            column = QRect(centre - kHourPitch / 2, 0, kHourPitch, baselineOf(height) + 1);
        } else {
            entry.kind = ReportEntry::Kind::Day;
            entry.key = dates[i];
            column =
                QRect(kDatePitch * bar.column + kLeftMargin, 0, kDatePitch, baselineOf(height) + 1);
        }
        targets->addArea(column, std::move(entry));
    }
    return targets;
}

} // namespace

// A negative column count is clamped to 0; drawDateColumns' range then ends at -1 and paints no
// columns.
TimeAxisGraph::TimeAxisGraph(int report, QString fontName, int height, int linesWidth,
                             QDate firstDay, int columns, std::vector<Bar> bars, double scaleTop,
                             int gridCount)
    : m_report(report), m_fontName(std::move(fontName)), m_height(height), m_linesWidth(linesWidth),
      m_firstDay(firstDay), m_columns(std::max(columns, 0)), m_bars(std::move(bars)),
      m_scaleTop(scaleTop), m_gridCount(gridCount)
{
}

int TimeAxisGraph::yOf(double value) const
{
    // A value equal to m_scaleTop reaches the plot's top. With height 6000, scaleTop 10000 and
    // value 2500, the y is 4790 - 4400 × 0.25 = 3690.
    return twips(baselineOf(m_height) - plotHeightOf(m_height) * value / m_scaleTop);
}

void TimeAxisGraph::drawView(drawing::PictureSurface& g, int wholeWidth, int origin,
                             int viewWidth) const
{
    // Only the horizontal slice is chosen; the full height is always drawn.
    drawPart(g, wholeWidth, QRect(origin, 0, viewWidth, m_height));
}

void TimeAxisGraph::drawPart(drawing::PictureSurface& g, int wholeWidth, const QRect& view) const
{
    const GraphKind kind = kindOf(m_report);
    resetSurface(g, m_fontName);
    // After the reset, the surface is narrowed to the view's x range but sized to the whole
    // drawing, so all coordinates below stay whole-drawing twips.
    g.setViewport(view.x(), view.width());
    g.resize(wholeWidth, m_height);
    g.clear();

    g.setFontBold(true);
    g.printLine({kind.title});
    // The per-hour graphs keep the bold for their hour labels.
    if (!kind.perHour)
        g.setFontBold(false);

    const int z = baselineOf(m_height);
    // Grid line l sits l/gridCount of the plot height above the baseline, the same spacing
    // drawTimeAxisGraph uses for the axis panel's labels.
    g.line(kLeftMargin, z, m_linesWidth, z);
    for (int l = 1; l <= m_gridCount; ++l) {
        const int y = twips(z - double(l) * plotHeightOf(m_height) / m_gridCount);
        g.line(kLeftMargin, y, m_linesWidth, y);
    }
    if (kind.perHour)
        drawHourColumns(g);
    else
        drawDateColumns(g);
}

void TimeAxisGraph::drawDateColumns(drawing::PictureSurface& g) const
{
    const QColor barColour = kindOf(m_report).bar;
    // Column c draws from its left edge 120 c + 900 on: its bar and tick
    // within the pitch, its labels as far as the widest of them reaches.
    const qint64 reach =
        std::max(kDatePitch, g.textWidth(QStringLiteral(" 31 "))) + text::TwipsPerPixel;
    // A column whose left edge lies up to `reach` twips left of the view can still put bar or
    // label pixels inside it, so it is painted too. Integer division truncates toward zero, and
    // the max with 0 covers a view near the left end.
    const qint64 firstSeen = g.viewLeftTwips() - kLeftMargin - reach;
    const qint64 lastSeen = qint64(g.viewRightTwips()) - kLeftMargin;
    const int from = static_cast<int>(std::max<qint64>(0, firstSeen / kDatePitch));
    const int to = static_cast<int>(std::min<qint64>(m_columns - 1, lastSeen / kDatePitch));

    // The bars are in column order, so lower_bound finds the first bar at or after `from`, and the
    // loop advances it in step with c.
    auto bar = std::ranges::lower_bound(m_bars, from, {}, &Bar::column);
    const int z = baselineOf(m_height);
    for (int c = from; c <= to; ++c) {
        if (bar != m_bars.end() && bar->column == c) {
            const int x0 = kDatePitch * c + 960;
            g.filledBox(x0, yOf(bar->value), x0 + kDateBarWidth, z, barColour);
            ++bar;
        }
        const QDate d = m_firstDay.addDays(c);
        // The second column would crowd the first one's label.
        static constexpr int kLabelDays[] = {1, 6, 11, 16, 21, 26};
        // Column 0 and the columns falling on days 1, 6, 11, 16, 21 and 26 of a month get a tick
        // and labels; column 1 never does.
        const bool labelDay =
            c == 0 || std::ranges::find(kLabelDays, d.day()) != std::end(kLabelDays);
        if (c == 1 || !labelDay)
            continue;
        const int q = kDatePitch * c + kLeftMargin;
        // The tick is 15 twips wide and reaches 45 twips above and below the baseline.
        g.filledBox(q + 90, z - 45, q + 105, z + 45);
        printAt(g, q, z + 120, d.day());
        printAt(g, q, z + 300, d.month());
        // Under each tick come the day, the month, the year's last two digits and the weekday
        // name, at 120, 300, 480 and 660 twips below the baseline.
        printAt(g, q, z + 480, QString::number(d.year()).right(2));
        printAt(g, q, z + 660, text::weekdayName(d));
    }
}

void TimeAxisGraph::drawHourColumns(drawing::PictureSurface& g) const
{
    const QColor barColour = kindOf(m_report).bar;
    const int z = baselineOf(m_height);
    // All 24 bars are painted whatever the view, since hour graphs are never culled here.
    for (const Bar& bar : m_bars) {
        const int h = bar.column;
        const int left = kHourPitch * h + 1170;
        g.filledBox(left, yOf(bar.value), left + kHourBarWidth, z, barColour);
        // Tick and hour number centred under their own bar: set off from the
        // column's edge, they stood under the next hour's bar.
        const int centre = left + kHourBarWidth / 2;
        g.filledBox(centre - 7, z - 45, centre + 8, z + 45);
        const QString label = text::printNumber(h, true);
        // The label text is built only to measure its width for centring; printAt itself gets the
        // number h.
        printAt(g, centre - g.textWidth(label) / 2, z + 120, h);
    }
}

ReportOutcome drawTimeAxisGraph(int report, const ReportInput& input, ReportCanvas& canvas)
{
    const GraphKind kind = kindOf(report);
    drawing::PictureSurface& g = canvas.graph;
    drawing::PictureSurface& axis = canvas.axis;
    const int frameWidth = canvas.frame.width();
    const int frameHeight = canvas.frame.height();

    // Every one of the four graphs scrolls sideways and has the axis panel, hour graphs included.
    canvas.layout = ReportLayout{};
    canvas.layout.hScroll = true;
    canvas.layout.axisPanel = true;
    // Until the columns are known, and when they cannot be, the frame shows the title.
    g.resize(frameWidth, frameHeight);
    // The axis panel is kLeftMargin wide and 300 twips shorter than the frame.
    axis.resize(kLeftMargin, frameHeight - 300);
    resetSurface(g, input.fontName);
    resetSurface(axis, input.fontName);
    g.clear();
    axis.clear();
    g.setFontBold(true);
    g.printLine({kind.title});
    g.setFontBold(false);

    const int baseline = baselineOf(frameHeight);
    // The white dot sets the print position 630 twips above the baseline, where the kind's axis
    // lines start.
    axis.dot(0, baseline - 630, Qt::white);
    for (const char* line : kind.axisLines)
        axis.printLine({line});

    int days = 0;
    if (!kind.perHour) {
        // Only per-date graphs need the day count, and a table it cannot be taken from ends the
        // report as a read error; hour graphs keep days at 0.
        const std::optional<int> count = dayCount(input.table);
        if (!count)
            return readError();
        days = *count;
    }
    // The window's own rule for its frame; only a positive range is set at drawing.
    const TotalsWindowRanges ranges =
        totalsWindowRanges(report, days, QSize(0, frameHeight), canvas.frame);
    const int width = ranges.graphWidthTwips;
    if (ranges.hScrollMax > 0)
        canvas.layout.hScrollMax = ranges.hScrollMax;

    std::vector<TimeAxisGraph::Bar> bars;
    std::vector<QString> barDates;
    double top = 0;
    const Totals& totals = input.totals;
    // Reaching this line means dayCount succeeded, so for date graphs row 0 exists and its date is
    // a calendar day.
    const QDate firstDay = kind.perHour ? QDate() : calendarDate(input.table.date(0));
    if (report == DailySpendingGraph) {
        const int i = totals.MaxDateIndex;
        // MaxDateIndex must index DateTotals; the scale's top is the sum of that entry.
        if (i < 0 || i >= static_cast<int>(totals.DateTotals.size()))
            return readError();
        top = totals.DateTotals[static_cast<std::size_t>(i)].sum;
        bars = dateBars(totals, firstDay, days, true, barDates);
    } else if (report == DailyReceiptGraph) {
        for (const DateTotal& d : totals.DateTotals)
            top = std::max(top, double(d.receiptCount));
        bars = dateBars(totals, firstDay, days, false, barDates);
    } else {
        std::array<double, 24> hourValues{};
        if (report == HourlySpendingGraph) {
            const std::optional<HourSums> sums = hourSums(input.table);
            if (!sums)
                return readError();
            hourValues = *sums;
        } else {
            const std::optional<HourCounts> counts = hourCounts(input.table);
            if (!counts)
                return readError();
            std::copy(counts->begin(), counts->end(), hourValues.begin());
        }
        // The top is the largest of the 24 hour values. Every hour gets a bar, zeros included;
        // barTargets then skips the zero ones.
        top = *std::max_element(hourValues.begin(), hourValues.end());
        for (int h = 0; h < 24; ++h)
            bars.push_back({h, hourValues[static_cast<std::size_t>(h)]});
    }

    drawing::GraphScale scale;
    // The scale's top and grid count follow from `top`; amounts and receipt counts each use their
    // own way of choosing the scale.
    if (kind.amounts)
        drawing::ChooseAmountScale(scale, top);
    else
        drawing::ChooseCountScale(scale, top);
    for (int l = 1; l <= scale.GridCount; ++l) {
        const int y = twips(baseline - double(l) * plotHeightOf(frameHeight) / scale.GridCount);
        // Each grid label is printed 360 twips above its grid line's y and right-aligned in seven
        // characters, on the same spacing as the graph's grid lines.
        axis.dot(0, y - 360, Qt::white);
        axis.printLine({text::formatText(scale.GridLabels[l - 1], u"@@@@@@@")});
    }

    // The targets use the frame height, the same height the graph is drawn at, so their columns
    // end at the graph's own baseline.
    canvas.layout.targets = barTargets(report, frameHeight, bars, barDates);
    auto graph = std::make_shared<const TimeAxisGraph>(
        report, g.fontName(), frameHeight, width, firstDay, kind.perHour ? 24 : days,
        std::move(bars), scale.ScaleMax, scale.GridCount);
    // The first view is the frame's width from the left end; the layout keeps the graph so later
    // scroll positions can be drawn from it.
    graph->drawView(g, width, 0, frameWidth);
    canvas.layout.timeAxis = std::move(graph);
    return {};
}

} // namespace tallyra
