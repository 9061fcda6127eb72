#include "PieChart.h"

#include "DeviceDrawing.h"
#include "TextRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallyra {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPieOrigin = 4500;   // where the pie stands under a short list
constexpr double kRadius = 1000.0; // twips
constexpr int kShadowOffset = 30;  // twips, 2 pixels
constexpr double kLabelRadius = 1200.0;
// A number's top-left stands this far above and left of its point on the
// label circle, around origin + kLabelCentreDrop.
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

// Number k stands in the middle of sector k - 1, turned back a little,
// 1200 twips out: just past the rim. Numbers are placed in order, so the
// larger sectors of a ranked list keep theirs; one whose box (its sign place
// and digits, a line high) would meet a box already placed is left out.
void sectorNumbers(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices,
                   double total, int origin)
{
    const double h = graph.widthTwips() / 2;
    const int top = origin + kLabelCentreDrop - kLabelOffset;
    std::vector<QRect> placed;
    double y = -0.02;
    double m = -0.02;
    const int count = static_cast<int>(slices.size());
    for (int k = 0; k <= count; ++k) {
        const double v =
            k < count ? std::max(slices[static_cast<std::size_t>(k)].value, 0.0) : total;
        const double b = y + (m - y) / 2;
        y = m;
        m += 2 * kPi * v / total;
        const QPoint at(
            static_cast<int>(std::lround(h - kLabelOffset + kLabelRadius * std::sin(b))),
            static_cast<int>(std::lround(top - kLabelRadius * std::cos(b))));
        if (k == 0) {
            graph.dot(at.x(), at.y(), Qt::white);
            continue;
        }
        const QRect box(at,
                        QSize(graph.textWidth(text::printNumber(k, false)), graph.lineHeight()));
        const bool crowded =
            std::ranges::any_of(placed, [&](const QRect& r) { return r.intersects(box); });
        // Not even its placing dot: white on a neighbour's digit would eat a pixel of it.
        if (crowded)
            continue;
        placed.push_back(box);
        graph.dot(at.x(), at.y(), Qt::white);
        graph.printLine({k});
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
