#include "PieChart.h"

#include "DeviceDrawing.h"

#include <cmath>
#include <numbers>

namespace tallyra {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTop = 4500;         // the pie's layout origin, twips
constexpr double kRadius = 1000.0; // twips
constexpr int kShadowOffset = 30;  // twips, 2 pixels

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

} // namespace

void PieChart(drawing::PictureSurface& graph, const std::vector<PieSlice>& slices, double total)
{
    const int halfWidth = graph.widthTwips() / 2;
    graph.setFillStyle(drawing::FillStyle::Solid);
    graph.setFillColor(QColor(0xC0, 0xC0, 0xC0));
    graph.circle(halfWidth, kTop + 600, 965, Qt::black);
    if (!(total > 0))
        return; // no shares to take of nothing

    const double h = halfWidth;
    auto boxAround = [](double left, double top, double right, double bottom) {
        return QRect(QPoint(cut(left / 15), cut(top / 15)),
                     QPoint(cut(right / 15), cut(bottom / 15)));
    };
    const QRect shadowBox = boxAround(h - kRadius + kShadowOffset, kTop + 630 - kRadius,
                                      h + kRadius + kShadowOffset, kTop + 630 + kRadius);
    sectorPass(graph, shadowBox, (h + kShadowOffset) / 15, (kTop + 630) / 15.0,
               QPoint(cut((h + kShadowOffset) / 15), shadowBox.top()), slices, total, true);
    const QRect faceBox =
        boxAround(h - kRadius, kTop + 600 - kRadius, h + kRadius, kTop + 600 + kRadius);
    sectorPass(graph, faceBox, h / 15, (kTop + 600) / 15.0, QPoint(cut(h / 15), faceBox.top()),
               slices, total, false);

    // Number k stands in the middle of sector k - 1, turned back a little,
    // 1200 twips out: just past the rim.
    double y = -0.02;
    double m = -0.02;
    const int count = static_cast<int>(slices.size());
    for (int k = 0; k <= count; ++k) {
        const double v =
            k < count ? std::max(slices[static_cast<std::size_t>(k)].value, 0.0) : total;
        const double b = y + (m - y) / 2;
        graph.dot(static_cast<int>(std::lround(h - 90 + 1200 * std::sin(b))),
                  static_cast<int>(std::lround(kTop + 510 - 1200 * std::cos(b))), Qt::white);
        if (k > 0)
            graph.printLine({k});
        y = m;
        m += 2 * kPi * v / total;
    }
}

} // namespace tallyra
