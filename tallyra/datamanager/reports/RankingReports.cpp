#include "RankingReports.h"

#include "NumberFormat.h"
#include "ReportRules.h"
#include "StoreBreakdown.h"
#include "StoreRanking.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

constexpr int kWidth = 5200;
constexpr int kLineStep = 390; // a text line and the blank line under it

void startPage(ReportCanvas& canvas, const ReportInput& input, const QString& title, int height)
{
    canvas.layout = ReportLayout{};
    canvas.layout.vScroll = true;
    canvas.graph.resize(kWidth, height);
    resetSurface(canvas.graph, input.fontName);
    resetSurface(canvas.axis, input.fontName);
    canvas.graph.clear();
    canvas.axis.clear();
    printTitle(canvas.graph, title);
}

QString categoryName(const QString& key)
{
    return key.isEmpty() ? QStringLiteral("（未分類）") : key;
}

// Bars in the blank line under each entry's text (`textTops`: where each
// entry's text line starts), the first one 3450 twips long and the others in
// proportion. Each bar is 100 twips high in the middle of its blank line, so
// it touches neither its text nor the next entry's. Nothing to scale by when
// the first is 0.
void drawBars(drawing::PictureSurface& g, const std::vector<double>& sums,
              const std::vector<int>& textTops, const QColor& color)
{
    if (sums.empty() || sums.front() == 0)
        return;
    const int line = g.lineHeight();
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const int blankMiddle = textTops[k] + line + line / 2;
        const int end = static_cast<int>(std::lround(270 + std::fabs(3450 * sums[k] / sums[0])));
        g.filledBox(300, blankMiddle - 45, end, blankMiddle + 45, color);
    }
}

} // namespace

ReportOutcome drawStoreRanking(const ReportInput& input, ReportCanvas& canvas)
{
    const std::vector<RankedStore> ranks = RankStores(input.table, input.totals);
    const int n = static_cast<int>(ranks.size());
    startPage(canvas, input, QStringLiteral("店名別支出額ランキング"), kLineStep * n + 600);
    drawing::PictureSurface& g = canvas.graph;

    std::vector<double> sums;
    std::vector<int> textTops;
    for (int r = 0; r < n; ++r) {
        const RankedStore& rank = ranks[static_cast<std::size_t>(r)];
        textTops.push_back(g.currentY());
        const double previous = r > 0 ? sums.back() : 0;
        g.print({rankLabel(r, rank.sum, previous), rank.name}, false);
        g.setCurrentX(2000);
        g.printLine(
            {moneyColumn(rank.sum, 20), "円", QStringLiteral(" %1").arg(rank.receipts), "枚"});
        g.newLine();
        sums.push_back(rank.sum);
    }
    drawBars(g, sums, textTops, QColor(130, 130, 0));
    return {};
}

ReportOutcome drawCategoryRanking(const ReportInput& input, ReportCanvas& canvas)
{
    const ItemTable& table = input.table;
    const std::vector<KeyTotal>& categories = input.totals.CategoryTotals;
    const int count = static_cast<int>(categories.size());
    startPage(canvas, input, QStringLiteral("分類別支出額ランキング"), kLineStep * count + 600);
    drawing::PictureSurface& g = canvas.graph;

    std::vector<int> rowsOfId(static_cast<std::size_t>(table.categories.size()), 0);
    for (int r = 0; r < table.rowCount(); ++r)
        ++rowsOfId[static_cast<std::size_t>(table.at(r).category)];
    QHash<QString, int> rowsOfName;
    for (int id = 0; id < table.categories.size(); ++id)
        rowsOfName.insert(table.categories.text(id), rowsOfId[static_cast<std::size_t>(id)]);

    std::vector<double> sums;
    std::vector<int> textTops;
    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        textTops.push_back(g.currentY());
        const double previous = k > 0 ? sums.back() : 0;
        g.print({rankLabel(k, c.sum, previous), categoryName(c.key)}, false);
        g.setCurrentX(1400);
        g.printLine({moneyColumn(c.sum, 20), "円",
                     QStringLiteral(" 明細数:%1").arg(rowsOfName.value(c.key, 0))});
        g.newLine();
        sums.push_back(c.sum);
    }
    drawBars(g, sums, textTops, QColor(0, 60, 200));
    return {};
}

ReportOutcome drawCategoryStores(const ReportInput& input, ReportCanvas& canvas)
{
    BreakDownCategoriesByStore(input.table, input.totals);
    const std::vector<KeyTotal>& categories = input.totals.CategoryTotals;
    const std::vector<CategoryStores>& blocks = input.totals.CategoryStoreBreakdown;
    const int count = static_cast<int>(categories.size());
    int storeLines = 0;
    for (const CategoryStores& block : blocks)
        storeLines += static_cast<int>(block.stores.size());
    startPage(canvas, input, QStringLiteral("分類別店舗構成"),
              600 + kLineStep * count + 195 * storeLines);
    drawing::PictureSurface& g = canvas.graph;

    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        g.print({rankLabel(k, c.sum, k > 0 ? categories[std::size_t(k) - 1].sum : 0),
                 categoryName(c.key)},
                false);
        g.setCurrentX(1400);
        g.printLine({moneyColumn(c.sum, 20), "円"});
        // The breakdown has one block per category, in the same order.
        if (k < static_cast<int>(blocks.size())) {
            for (const StoreTotal& s : blocks[static_cast<std::size_t>(k)].stores) {
                g.print({"  ", s.store}, false);
                g.setCurrentX(1400);
                g.printLine({moneyColumn(s.sum, 25), "円"});
            }
        }
        g.newLine();
    }
    return {};
}

ReportOutcome drawTopItems(const ReportInput& input, ReportCanvas& canvas)
{
    const ItemTable& table = input.table;
    const double total = input.afterTax;
    startPage(canvas, input, QStringLiteral("明細支出高額ＴＯＰ２０"), 4500);
    drawing::PictureSurface& g = canvas.graph;

    // Dearest first, equal amounts in row order; a row of 0 or less never places.
    std::vector<int> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.amount(r) > 0)
            rows.push_back(r);
    }
    const auto places = std::min<std::size_t>(rows.size(), 20);
    std::partial_sort(rows.begin(), rows.begin() + std::ptrdiff_t(places), rows.end(),
                      [&](int a, int b) {
                          const double x = table.amount(a);
                          const double y = table.amount(b);
                          return x > y || (x == y && a < b);
                      });

    for (std::size_t p = 0; p < places; ++p) {
        const int row = rows[p];
        const double amount = table.amount(row);
        const double previous = p > 0 ? table.amount(rows[p - 1]) : 0;
        // A share of nothing cannot be given, so a zero total prints none.
        const QString share =
            total != 0 ? text::formatText(text::formatNumber(100 * amount / total, u"##0.0") + u'%',
                                          u"@@@@@")
                       : QString();
        g.print({rankLabel(static_cast<int>(p), amount, previous), table.item(row).left(30)},
                false);
        g.setCurrentX(2000);
        g.printLine({moneyColumn(amount, 18), "円", " ", share});
    }
    return {};
}

} // namespace tallyra
