#include "addins/average/AverageGraph.h"

#include "common/drawing/ColorContrast.h"
#include "common/drawing/DeviceDrawing.h"
#include "common/drawing/PrintItem.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextRules.h"
#include "common/text/Twips.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <unordered_map>
#include <cmath>

namespace addins {

namespace {

constexpr int AmountLabelX = 60;
constexpr int StartDateX = 660;
constexpr int EndDateBack = 900;  // the end date's left edge, from the plot's right edge
constexpr int EndDateMargin = 45; // the panel overlaps the frame's last pixel
constexpr int AverageTextX = 600;
constexpr int AverageTextY = 1500;
// Smallest size the amount labels shrink to when a long label would not fit
// beside the plot.
constexpr double LeastLabelPoints = 6;

// Halves go to the even neighbour, whatever rounding mode is set.
// Far outside the picture the painter's whole-pixel points must not
// overflow; what is left of a line there is off the picture anyway.
int plotPixel(double twips)
{
    constexpr double Limit = 1e6;
    return static_cast<int>(std::lround(std::clamp(twips, -Limit, Limit) / text::TwipsPerPixel));
}

// A label's amount in units of 10000 ("万"); an axis that reaches 1億 or 1兆
// counts in those, so that its labels stay short enough to stand beside the plot.
struct LabelUnit {
    double per = 1;
    QString name;
};

LabelUnit labelUnitFor(double topUnits)
{
    if (topUnits >= 1e8)
        return {1e8, QStringLiteral("兆")};
    if (topUnits >= 1e4)
        return {1e4, QStringLiteral("億")};
    return {1, QStringLiteral("万")};
}

QString labelText(double units, const LabelUnit& unit)
{
    return text::printNumber(units / unit.per, true) + unit.name;
}

void drawAmountLabels(drawing::PictureSurface& frame, double fullScale, int plotLeft, int height)
{
    const double units = std::max(1.0, std::trunc(fullScale / AmountUnit));
    const double step = AmountLabelStep(units, height, frame.lineHeight());
    const int count = static_cast<int>(std::floor(units / step));
    const LabelUnit unit = labelUnitFor(count * step);

    // The font shrinks until the longest label fits beside the plot.
    const double size = frame.fontSize();
    const auto widest = [&] {
        int w = 0;
        for (int i = 0; i <= count; ++i)
            w = std::max(w, frame.textWidth(labelText(i * step, unit)));
        return w;
    };
    while (widest() > plotLeft && frame.fontSize() > LeastLabelPoints)
        frame.setFontSize(std::max(LeastLabelPoints, frame.fontSize() - 0.75));
    for (int i = 0; i <= count; ++i) {
        const double value = i * step;
        const QString s = labelText(value, unit);
        frame.setCurrentX(std::clamp(plotLeft - frame.textWidth(s), 0, AmountLabelX));
        frame.setCurrentY(static_cast<int>(std::lround(height - value * height / units)));
        frame.print({s}, false);
    }
    frame.setFontSize(size);
}

void drawDateLabels(drawing::PictureSurface& frame, const DateRange& range, int plotLeft,
                    int plotWidth, int y)
{
    const auto at = [&](int x, const QString& s) {
        frame.setCurrentX(x);
        frame.setCurrentY(y);
        frame.print({s}, false);
    };
    at(StartDateX, DateText(range.start));
    at(plotLeft + plotWidth / 2, MiddleDateText(range));
    // The end date stays inside the frame, clear of the panel beside it,
    // however long the date text is.
    const QString end = DateText(range.end);
    at(std::min(plotLeft + plotWidth - EndDateBack,
                frame.widthTwips() - EndDateMargin - frame.textWidth(end)),
       end);
}

void drawCurve(drawing::PictureSurface& plot, const DayTable& table, const DateRange& range,
               double fullScale, const std::vector<double>& series, const QColor& color)
{
    const double width = plot.widthTwips();
    const double height = plot.heightTwips();
    const int days = range.dayCount();
    const int first = table.indexOf(range.start);
    // A period of millions of days runs many points through each pixel
    // column: they are cut to the few that cover the same pixels chunk by
    // chunk, so the whole line is never held at once.
    constexpr int Chunk = 1 << 16;
    QList<QPoint> points;
    QList<QPoint> chunk;
    chunk.reserve(std::min(days + 1, Chunk));
    chunk.append({0, plotPixel(height)});
    for (int k = 0; k < days; ++k) {
        const int d = first + k;
        // A series not held (no living cost) is drawn as zeros.
        const double v = d >= 0 && d < int(series.size()) ? series[std::size_t(d)] : 0;
        chunk.append({plotPixel(k * width / days), plotPixel(height - v * height / fullScale)});
        if (chunk.size() == Chunk) {
            points.append(drawing::collapseColumns(chunk));
            chunk.clear();
        }
    }
    points.append(drawing::collapseColumns(chunk));
    const QColor fore = plot.foreColor();
    const int lineWidth = plot.lineWidth();
    plot.setForeColor(color);
    plot.setLineWidth(3);
    drawing::polyline(plot, points);
    plot.setForeColor(fore);
    plot.setLineWidth(lineWidth);
}

void printAverages(drawing::PictureSurface& plot, const RangeAverages& averages)
{
    const QString pattern = QStringLiteral("###,###,###,###");
    plot.setCurrentX(AverageTextX);
    plot.setCurrentY(AverageTextY);
    plot.setForeColor(AverageTextColor(OverallColor, plot.backColor()));
    plot.printLine({"全平均 ", text::formatNumber(averages.overall, pattern), "円"});
    plot.setCurrentX(AverageTextX);
    plot.setForeColor(AverageTextColor(LivingCostColor, plot.backColor()));
    plot.printLine({"生活費平均 ", text::formatNumber(averages.livingCost, pattern), "円"});
    plot.setForeColor(Qt::black);
}

} // namespace

QColor AverageTextColor(const QColor& series, const QColor& ground)
{
    return drawing::DarkenedFor(series, ground, drawing::TextContrast);
}

double StartAmountRange(double largestDay)
{
    const double v = std::max(largestDay, AmountUnit);
    return std::min((text::roundHalfEven(v / AmountUnit) + 1) * AmountUnit, MaxAmountRange);
}

double LargestDayTotal(const DataTable& table)
{
    std::unordered_map<std::int32_t, double> totals;
    for (const ReceiptRow& r : table.rows)
        totals[r.julianDay] += r.amount;
    double largest = 0;
    for (const auto& [day, total] : totals)
        largest = std::max(largest, total);
    return largest;
}

QString AmountRangeText(double range)
{
    return QLatin1Char(' ') + QString::number(range, 'f', 0);
}

bool AmountRangeTooLarge(QStringView typed)
{
    return text::readNumber(typed) > MaxAmountRange;
}

UsedNumber ReadAmountRange(QStringView typed)
{
    const double read = text::readNumber(typed);
    const double used =
        std::min(std::trunc(std::max(read, AmountUnit) / AmountUnit) * AmountUnit, MaxAmountRange);
    return {used, used != read};
}

double AmountLabelStep(double units, int heightTwips, int lineHeightTwips)
{
    // Labels one line apart at least: step * height / units >= line height.
    const double apart = heightTwips > 0 ? units * lineHeightTwips / heightTwips : units;
    const double fewEnough = units / (MaxAmountLabels - 1);
    const double least = std::max({1.0, apart, fewEnough});
    for (double power = 1;; power *= 10) {
        for (const double m : {1.0, 2.0, 5.0}) {
            if (m * power >= least)
                return m * power;
        }
    }
}

QString MiddleDateText(const DateRange& range)
{
    const qint64 span = range.start.daysTo(range.end);
    const QString day = DateText(range.start.addDays(span / 2));
    return span % 2 == 0 ? day : day + QStringLiteral(" 12:00:00");
}

void DrawAverageGraph(const DayTable& table, const AverageDrawing& drawing,
                      drawing::PictureSurface& frame, drawing::PictureSurface& plot,
                      int plotLeftTwips)
{
    frame.clear();
    plot.clear();
    if (drawing.averages)
        printAverages(plot, *drawing.averages);
    if (!drawing.range.start.isValid() || drawing.range.end < drawing.range.start)
        return;
    const double fullScale =
        std::max(AmountUnit, std::trunc(drawing.fullScale / AmountUnit) * AmountUnit);
    drawAmountLabels(frame, fullScale, plotLeftTwips, plot.heightTwips());
    drawDateLabels(frame, drawing.range, plotLeftTwips, plot.widthTwips(), plot.heightTwips());
    if (drawing.showOverall)
        drawCurve(plot, table, drawing.range, fullScale, table.overall, OverallColor);
    if (drawing.showLivingCost)
        drawCurve(plot, table, drawing.range, fullScale, table.living, LivingCostColor);
}

} // namespace addins
