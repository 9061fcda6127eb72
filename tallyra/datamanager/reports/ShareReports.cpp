#include "tallyra/datamanager/reports/ShareReports.h"

#include "common/text/NumberFormat.h"
#include "tallyra/datamanager/reports/ItemsBehind.h"
#include "tallyra/datamanager/reports/PieChart.h"
#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/datamanager/reports/StoreRanking.h"

#include <algorithm>
#include <memory>
#include <optional>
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

// Entry k's line of the list and its sector of the pie, when the pie is drawn.
std::shared_ptr<const ReportTargets>
shareTargets(const ReportCanvas& canvas, const std::vector<std::optional<ReportEntry>>& entries,
             const std::vector<double>& values, double pieTotal, std::optional<int> pieOrigin)
{
    auto targets = std::make_shared<ReportTargets>();
    const int line = canvas.graph.lineHeight();
    std::vector<std::pair<double, std::optional<ReportEntry>>> sectors;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!entries[k])
            continue;
        targets->addArea(QRect(0, (3 + int(k)) * line, kWidth, line), *entries[k]);
    }
    if (pieOrigin) {
        // Every value takes its room in the pie; an entry that is no target
        // leaves its sector dead.
        for (std::size_t k = 0; k < values.size(); ++k)
            sectors.emplace_back(values[k], entries[k]);
        targets->setPie(QPoint(canvas.graph.widthTwips() / 2, *pieOrigin + 600), PieRadius,
                        pieTotal, std::move(sectors));
    }
    return targets;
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

    std::vector<std::optional<ReportEntry>> entries;
    std::vector<double> values;
    for (int r = 0; r < n; ++r) {
        const RankedStore& rank = ranks[static_cast<std::size_t>(r)];
        // Only the unnamed rows' own line says so; a line no store reached stays blank.
        const QString name = rank.placed && rank.name.isEmpty() ? unnamed() : rank.name;
        printShare(canvas.graph, r, name, rank.sum, listedTotal);
        if (rank.placed)
            entries.push_back(ReportEntry{ReportEntry::Kind::Store, rank.name, {}, 0, rank.sum});
        else
            entries.emplace_back();
        values.push_back(rank.sum);
    }
    canvas.layout.targets = shareTargets(canvas, entries, values, input.afterTax,
                                         withPie ? std::optional(pieOrigin) : std::nullopt);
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

    std::vector<double> values;
    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        printShare(canvas.graph, k, c.key.isEmpty() ? unnamed() : c.key, c.sum, total);
        values.push_back(c.sum);
    }
    canvas.layout.targets =
        shareTargets(canvas, categoryEntries(input.table, categories), values, input.afterTax,
                     withPie ? std::optional(pieOrigin) : std::nullopt);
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
