#include "tallyra/datamanager/reports/PieChart.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/text/TextRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallyra {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPieOrigin = 4500;      // where the pie stands under a short list
constexpr double kRadius = PieRadius; // twips
constexpr int kShadowOffset = 30;     // twips, 2 pixels
constexpr double kLabelRadius = 1200.0;
// A number's top stands this far above its point on the label circle, around
// origin + kLabelCentreDrop; on the right half its box starts this far left of
// the point, on the left half its digits end this far right of it, mirrored.
constexpr int kLabelOffset = 90;
constexpr int kLabelCentreDrop = 600;

int cut(double v)
{
    return static_cast<int>(std::trunc(v));
}

// One pass of sectors around (cx, cy) in pixels, starting at `start`.
void sectorPass(drawing::PictureSurface& graph, const QRect& box, double cx, double cy,
                QPoint start, const std::vector<PieSlice>& slices, double total, bool shadow)
{
    const double r = kRadius / 15;
    double a = 0;
    QPoint p = start;
    for (const PieSlice& slice : slices) {
        if (!(slice.value > 0))
            continue;
        const double sweep = 2 * kPi * slice.value / total;
        a += sweep;
        const QPoint q(cut(cx + r * std::cos(a - kPi / 2)), cut(cy + r * std::sin(a - kPi / 2)));
        graph.setFillColor(shadow ? slice.shadow : slice.face);
        drawing::clockwiseSector(graph, box, p, q, sweep);
        p = q;
    }
}

// The point on the label circle at angle `b` (radians clockwise from twelve
// o'clock), moved up by the numbers' offset and sideways by `offsetX`.
QPoint labelPoint(QPoint centre, double b, int offsetX)
{
    return QPoint(
        static_cast<int>(std::lround(centre.x() + offsetX + kLabelRadius * std::sin(b))),
        static_cast<int>(std::lround(centre.y() - kLabelOffset - kLabelRadius * std::cos(b))));
}

void sectorNumbers(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices,
                   double total, int origin)
{
    const QPoint centre(graph.widthTwips() / 2, origin + kLabelCentreDrop);
    // Where a number for the sectors' start would stand: the placing starts there.
    const QPoint start = labelPoint(centre, -0.02, -kLabelOffset);
    graph.dot(start.x(), start.y(), Qt::white);
    std::vector<double> values;
    values.reserve(slices.size());
    for (const PieSlice& slice : slices)
        values.push_back(slice.value);
    const auto numbers = PlaceSectorNumbers(values, total, centre, graph.lineHeight(),
                                            [&](const QString& s) { return graph.textWidth(s); });
    // Only a placed number gets its placing dot: white on a neighbour's digit
    // would eat a pixel of it.
    for (const SectorNumber& n : numbers) {
        graph.dot(n.box.left(), n.box.top(), Qt::white);
        graph.printLine({n.number});
    }
}

} // namespace

int PieOriginBelow(int listBottom, int lineHeight)
{
    // The highest number's top stands this far above the origin.
    const int reachAbove = int(kLabelRadius) - (kLabelCentreDrop - kLabelOffset);
    return std::max(kPieOrigin, listBottom + lineHeight + reachAbove);
}

int PieBottom(int origin, int lineHeight)
{
    return origin + kLabelCentreDrop - kLabelOffset + int(kLabelRadius) + lineHeight;
}

std::vector<SectorNumber> PlaceSectorNumbers(const std::vector<double>& values, double total,
                                             QPoint centre, int lineHeight,
                                             const std::function<int(const QString&)>& textWidth)
{
    std::vector<SectorNumber> placed;
    const int signPlace = textWidth(QStringLiteral(" "));
    double y = -0.02;
    double m = -0.02;
    const int count = static_cast<int>(values.size());
    for (int k = 0; k <= count; ++k) {
        const double v = k < count ? std::max(values[static_cast<std::size_t>(k)], 0.0) : total;
        const double b = y + (m - y) / 2;
        y = m;
        m += 2 * kPi * v / total;
        if (k == 0)
            continue;
        const int width = textWidth(text::printNumber(k, false));
        // Right of twelve and six the digits start a sign place past the
        // point; left of them they end a sign place short of its mirror.
        const QPoint at = std::sin(b) < 0
                              ? labelPoint(centre, b, kLabelOffset) - QPoint(signPlace + width, 0)
                              : labelPoint(centre, b, -kLabelOffset);
        const QRect box(at, QSize(width, lineHeight));
        const bool crowded = std::ranges::any_of(
            placed, [&](const SectorNumber& n) { return n.box.intersects(box); });
        if (!crowded)
            placed.push_back({k, box});
    }
    return placed;
}

void PieChart(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices, double total,
              int origin)
{
    const int halfWidth = graph.widthTwips() / 2;
    graph.setFillStyle(drawing::FillStyle::Solid);
    graph.setFillColor(QColor(0xC0, 0xC0, 0xC0));
    graph.circle(halfWidth, origin + 600, 965, Qt::black);
    if (!(total > 0))
        return; // no shares to take of nothing

    const double h = halfWidth;
    auto boxAround = [](double left, double top, double right, double bottom) {
        return QRect(QPoint(cut(left / 15), cut(top / 15)),
                     QPoint(cut(right / 15), cut(bottom / 15)));
    };
    const QRect shadowBox = boxAround(h - kRadius + kShadowOffset, origin + 630 - kRadius,
                                      h + kRadius + kShadowOffset, origin + 630 + kRadius);
    sectorPass(graph, shadowBox, (h + kShadowOffset) / 15, (origin + 630) / 15.0,
               QPoint(cut((h + kShadowOffset) / 15), shadowBox.top()), slices, total, true);
    const QRect faceBox =
        boxAround(h - kRadius, origin + 600 - kRadius, h + kRadius, origin + 600 + kRadius);
    sectorPass(graph, faceBox, h / 15, (origin + 600) / 15.0, QPoint(cut(h / 15), faceBox.top()),
               slices, total, false);
    sectorNumbers(graph, slices, total, origin);
}

} // namespace tallyra
