#include "TimeAxisGraph.h"

#include "GraphScale.h"
#include "HourTotals.h"
#include "NumberFormat.h"
#include "ReportRules.h"
#include "TextRules.h"
#include "TotalsWindowRules.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tallyra {
namespace {

constexpr int kLeftMargin = 900;
constexpr int kDatePitch = 120;
constexpr int kDateBarWidth = 60;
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

// The plot's vertical geometry: baseline Z and the height A of a full-scale bar.
struct Plot {
    int baseline = 0;
    int height = 0;
    double scaleTop = 1;
    QColor bar;

    void drawBar(drawing::PictureSurface& g, int x0, int width, double value) const
    {
        g.filledBox(x0, twips(baseline - height * value / scaleTop), x0 + width, baseline, bar);
    }
};

// A label line placed by a white dot at (x, y) and ended.
void printAt(drawing::PictureSurface& g, int x, int y, const drawing::PrintItem& item)
{
    g.dot(x, y, Qt::white);
    g.printLine({item});
}

void drawDateColumns(drawing::PictureSurface& g, const Plot& plot, const ItemTable& table,
                     const Totals& totals, bool amounts)
{
    // Entries are paired with columns by calendar day, so dates standing out of
    // order in the text still get their bar.
    QHash<qint64, std::size_t> entryOfDay;
    for (std::size_t j = 0; j < totals.DateTotals.size(); ++j) {
        const QDate d = calendarDate(totals.DateTotals[j].date);
        if (d.isValid() && !entryOfDay.contains(d.toJulianDay()))
            entryOfDay.insert(d.toJulianDay(), j);
    }
    const QDate first = calendarDate(table.date(0));
    const QDate last = calendarDate(table.date(table.rowCount() - 1));
    int c = 0;
    for (QDate d = first; d <= last; d = d.addDays(1), ++c) {
        const auto it = entryOfDay.constFind(d.toJulianDay());
        if (it != entryOfDay.cend()) {
            const DateTotal& entry = totals.DateTotals[*it];
            plot.drawBar(g, kDatePitch * c + 960, kDateBarWidth,
                         amounts ? entry.sum : double(entry.receiptCount));
        }
        // The second column would crowd the first one's label.
        static constexpr int kLabelDays[] = {1, 6, 11, 16, 21, 26};
        const bool labelDay =
            c == 0 || std::ranges::find(kLabelDays, d.day()) != std::end(kLabelDays);
        if (c == 1 || !labelDay)
            continue;
        const int q = kDatePitch * c + kLeftMargin;
        const int z = plot.baseline;
        g.filledBox(q + 90, z - 45, q + 105, z + 45);
        printAt(g, q, z + 120, d.day());
        printAt(g, q, z + 300, d.month());
        printAt(g, q, z + 480, QString::number(d.year()).right(2));
        printAt(g, q, z + 660, text::weekdayName(d));
    }
}

void drawHourColumns(drawing::PictureSurface& g, const Plot& plot,
                     const std::array<double, 24>& values)
{
    for (int h = 0; h < 24; ++h) {
        const int left = kHourPitch * h + 1170;
        plot.drawBar(g, left, kHourBarWidth, values[static_cast<std::size_t>(h)]);
        // Tick and hour number centred under their own bar: set off from the
        // column's edge, they stood under the next hour's bar.
        const int centre = left + kHourBarWidth / 2;
        const int z = plot.baseline;
        g.filledBox(centre - 7, z - 45, centre + 8, z + 45);
        const QString label = text::printNumber(h, true);
        printAt(g, centre - g.textWidth(label) / 2, z + 120, h);
    }
}

} // namespace

ReportOutcome drawTimeAxisGraph(int report, const ReportInput& input, ReportCanvas& canvas)
{
    const GraphKind kind = kindOf(report);
    drawing::PictureSurface& g = canvas.graph;
    drawing::PictureSurface& axis = canvas.axis;
    const int frameWidth = canvas.frame.width();
    const int frameHeight = canvas.frame.height();

    canvas.layout = ReportLayout{};
    canvas.layout.hScroll = true;
    canvas.layout.axisPanel = true;
    g.resize(frameWidth, frameHeight); // the width follows once the columns are known
    axis.resize(kLeftMargin, frameHeight - 300);
    resetSurface(g, input.fontName);
    resetSurface(axis, input.fontName);
    g.clear();
    axis.clear();

    g.setFontBold(true);
    g.printLine({kind.title});
    // The per-hour graphs keep the bold for their hour labels.
    if (!kind.perHour)
        g.setFontBold(false);

    Plot plot;
    plot.height = frameHeight - 1600;
    plot.baseline = frameHeight - 1210;
    plot.bar = kind.bar;

    axis.dot(0, plot.baseline - 630, Qt::white);
    for (const char* line : kind.axisLines)
        axis.printLine({line});

    int days = 0;
    if (!kind.perHour) {
        const std::optional<int> count = dayCount(input.table);
        if (!count)
            return readError();
        days = *count;
    }
    // The window's own rule for its frame; only a positive range is set at drawing.
    const TotalsWindowRanges ranges =
        totalsWindowRanges(report, days, QSize(0, frameHeight), canvas.frame);
    const int width = ranges.graphWidthTwips;
    g.resize(width, frameHeight);
    if (ranges.hScrollMax > 0)
        canvas.layout.hScrollMax = ranges.hScrollMax;

    std::array<double, 24> hourValues{};
    double top = 0;
    const Totals& totals = input.totals;
    if (report == DailySpendingGraph) {
        const int i = totals.MaxDateIndex;
        if (i < 0 || i >= static_cast<int>(totals.DateTotals.size()))
            return readError();
        top = totals.DateTotals[static_cast<std::size_t>(i)].sum;
    } else if (report == DailyReceiptGraph) {
        for (const DateTotal& d : totals.DateTotals)
            top = std::max(top, double(d.receiptCount));
    } else if (report == HourlySpendingGraph) {
        const std::optional<HourSums> sums = hourSums(input.table);
        if (!sums)
            return readError();
        hourValues = *sums;
        top = *std::max_element(hourValues.begin(), hourValues.end());
    } else {
        const std::optional<HourCounts> counts = hourCounts(input.table);
        if (!counts)
            return readError();
        std::copy(counts->begin(), counts->end(), hourValues.begin());
        top = *std::max_element(hourValues.begin(), hourValues.end());
    }

    GraphScale scale;
    if (kind.amounts)
        ChooseAmountScale(scale, top);
    else
        ChooseCountScale(scale, top);
    plot.scaleTop = scale.ScaleMax;

    g.line(kLeftMargin, plot.baseline, width, plot.baseline);
    for (int l = 1; l <= scale.GridCount; ++l) {
        const int y = twips(plot.baseline - double(l) * plot.height / scale.GridCount);
        g.line(kLeftMargin, y, width, y);
        axis.dot(0, y - 360, Qt::white);
        axis.printLine({text::formatText(scale.GridLabels[l - 1], u"@@@@@@@")});
    }

    if (kind.perHour)
        drawHourColumns(g, plot, hourValues);
    else
        drawDateColumns(g, plot, input.table, totals, kind.amounts);
    return {};
}

} // namespace tallyra
