#include "tallyra/datamanager/reports/ShareReports.h"

#include "common/text/NumberFormat.h"
#include "tallyra/datamanager/reports/PieChart.h"
#include "tallyra/datamanager/reports/StoreRanking.h"

#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

constexpr int kWidth = 5200;
constexpr int kPercentX = 3300;

// Clears the page and prints the title. The page holds the list of
// `entries` lines and, with `withPie`, the pie below it; it is at least as
// tall as the frame, and a taller one scrolls. Returns where the pie goes.
int startPage(ReportCanvas& canvas, const ReportInput& input, const QString& title, int entries,
              bool withPie)
{
    canvas.layout = ReportLayout{};
    resetSurface(canvas.graph, input.fontName);
    resetSurface(canvas.axis, input.fontName);
    const int line = canvas.graph.lineHeight();
    // The title takes three lines: empty, the title, empty.
    const int listBottom = (3 + entries) * line;
    const int pieOrigin = PieOriginBelow(listBottom, line);
    const int contentBottom = withPie ? PieBottom(pieOrigin, line) : listBottom;
    const int height = std::max(canvas.frame.height(), contentBottom + line);
    canvas.graph.resize(kWidth, height);
    canvas.layout.vScroll = height > canvas.frame.height();
    canvas.graph.clear();
    canvas.axis.clear();
    printTitle(canvas.graph, title);
    return pieOrigin;
}

// " 1.name", then at x = 3300 the share right-aligned in ten characters and
// "%"; no share when there is no total to take it of.
void printShare(drawing::PictureSurface& graph, int k, const QString& name, double value,
                double total)
{
    graph.print({" ", text::formatText(QString::number(k + 1), u"@@"), ".", name}, false);
    graph.setCurrentX(kPercentX);
    if (total != 0) {
        const QString percent = text::formatNumber(100 * value / total, u"##0.0");
        graph.printLine({text::formatText(percent, u"@@@@@@@@@@"), "%"});
    } else {
        graph.newLine();
    }
    graph.setCurrentX(0);
}

QString unnamed()
{
    return QStringLiteral("(未分類)");
}

int shade(double from, double span, int k, int last)
{
    return static_cast<int>(std::lround(from - span * k / last));
}

} // namespace

ReportOutcome drawStoreShare(const ReportInput& input, ReportCanvas& canvas)
{
    const std::vector<RankedStore> ranks = RankStores(input.table, input.totals);
    double listedTotal = 0;
    for (const RankedStore& r : ranks)
        listedTotal += r.sum;
    const int n = static_cast<int>(ranks.size());
    const bool withPie = n > 1 && listedTotal != 0;
    const int pieOrigin = startPage(canvas, input, QStringLiteral("店名別支出割合"), n, withPie);

    for (int r = 0; r < n; ++r) {
        const RankedStore& rank = ranks[static_cast<std::size_t>(r)];
        // Only the unnamed rows' own line says so; a line no store reached stays blank.
        const QString name = rank.placed && rank.name.isEmpty() ? unnamed() : rank.name;
        printShare(canvas.graph, r, name, rank.sum, listedTotal);
    }
    if (!withPie)
        return {};

    std::vector<PieSlice> slices;
    for (int r = 0; r < n; ++r) {
        const int last = n - 1;
        slices.push_back({ranks[static_cast<std::size_t>(r)].sum,
                          QColor(shade(200, 150, r, last), shade(150, 150, r, last), 0),
                          QColor(shade(250, 200, r, last), shade(200, 200, r, last), 0)});
    }
    PieChart(canvas.graph, slices, input.afterTax, pieOrigin);
    return {};
}

ReportOutcome drawCategoryShare(const ReportInput& input, ReportCanvas& canvas)
{
    const std::vector<KeyTotal>& categories = input.totals.CategoryTotals;
    double total = 0;
    for (const KeyTotal& c : categories)
        total += c.sum;
    const int count = static_cast<int>(categories.size());
    const bool withPie = count > 1 && total != 0;
    const int pieOrigin =
        startPage(canvas, input, QStringLiteral(" 分類別支出割合"), count, withPie);

    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        printShare(canvas.graph, k, c.key.isEmpty() ? unnamed() : c.key, c.sum, total);
    }
    if (!withPie)
        return {};

    std::vector<PieSlice> slices;
    const int last = count - 1;
    for (int k = 0; k < count; ++k) {
        slices.push_back({categories[static_cast<std::size_t>(k)].sum,
                          QColor(0, shade(150, 150, k, last), shade(200, 150, k, last)),
                          QColor(0, shade(200, 200, k, last), shade(250, 200, k, last))});
    }
    PieChart(canvas.graph, slices, input.afterTax, pieOrigin);
    return {};
}

} // namespace tallyra
