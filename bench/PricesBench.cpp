// What each item has cost, on 100,000 generated receipts: the index the
// price windows build once, one common item's rows, figures and graph, the
// price-changes list, and the window showing an item.

#include "bench/CorpusGenerator.h"
#include "tallyra/prices/FrmItemPrices.h"
#include "tallyra/prices/PriceGraph.h"
#include "tallyra/prices/PriceRules.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <map>

namespace {

using namespace tallyra;
using namespace tallyra::prices;

// Index 0: the generator's usual spread (a few receipts a day, decades);
// 1: the same 100,000 receipts over two years, every row in the spans.
const ItemTable& rows(int spread)
{
    static const ItemTable tables[] = {
        rowsAsReceiptDat(bench::generateReceiptText(100000), Settings{}),
        rowsAsReceiptDat(bench::generateReceiptText(100000, 1, 2), Settings{}),
    };
    return tables[spread];
}

// The item with the most rows: what a user most likely looks up.
QString commonItem(const PriceIndex& index)
{
    QString best;
    std::size_t most = 0;
    for (const QString& name : index.namesContaining(u"")) {
        const std::size_t n = index.rowsOf(name).size();
        if (n > most) {
            most = n;
            best = name;
        }
    }
    return best;
}

void BM_PriceIndex(benchmark::State& state)
{
    const ItemTable& table = rows(0);
    for (auto _ : state) {
        const PriceIndex index(table);
        benchmark::DoNotOptimize(index.skipped());
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_PriceIndex)->Unit(benchmark::kMillisecond);

void BM_ItemPrices(benchmark::State& state)
{
    const PriceIndex index(rows(0));
    const QString item = commonItem(index);
    for (auto _ : state) {
        const std::vector<int>& found = index.rowsOf(item);
        benchmark::DoNotOptimize(rowsInDateOrder(index, found).size());
        benchmark::DoNotOptimize(storeFigures(index, found).size());
        benchmark::DoNotOptimize(priceSeries(index, found).size());
    }
    state.counters["itemRows"] = static_cast<double>(index.rowsOf(item).size());
}
BENCHMARK(BM_ItemPrices)->Unit(benchmark::kMillisecond);

void BM_PriceGraph(benchmark::State& state)
{
    const PriceIndex index(rows(0));
    const std::vector<PriceSeries> series = priceSeries(index, index.rowsOf(commonItem(index)));
    QImage image(760, 300, QImage::Format_RGB32);
    const QFont font;
    for (auto _ : state) {
        QPainter painter(&image);
        drawPriceGraph(painter, image.size(), series, font);
    }
    state.counters["stores"] = static_cast<double>(series.size());
}
BENCHMARK(BM_PriceGraph)->Unit(benchmark::kMillisecond);

// A name chosen in the open window until its lists and graph are filled
// (the graph's painting is BM_PriceGraph).
void BM_ItemPricesWindow(benchmark::State& state)
{
    FrmItemPrices window(ItemTable(rows(0)));
    const QString item = commonItem(PriceIndex(rows(0)));
    const QString other = QStringLiteral("牛乳");
    for (auto _ : state) {
        window.showItem(other);
        benchmark::DoNotOptimize(window.showItem(item));
    }
}
BENCHMARK(BM_ItemPricesWindow)->Unit(benchmark::kMillisecond);

void BM_PriceChanges(benchmark::State& state)
{
    const ItemTable& table = rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const PriceIndex index(table);
        const PriceChanges changes = index.changes(index.latestDay());
        benchmark::DoNotOptimize(changes.items.size());
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_PriceChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
