// Drawing each totals report from a million rows: the reports group by pool
// ids and the totals tables, never rows times stores.

#include "CorpusGenerator.h"
#include "DrawReport.h"
#include "ExportFile.h"
#include "ParseText.h"

#include <benchmark/benchmark.h>


namespace {

struct Corpus {
    tallyra::ParseResults results;
    tallyra::TaxTotals tax;
};

Corpus& corpus()
{
    // 270,000 generated receipts give about a million rows.
    static Corpus c = [] {
        Corpus made;
        tallyra::ParseState st;
        tallyra::ParseReceiptText(bench::generateReceiptText(270000), tallyra::Settings{}, st,
                                  made.results);
        made.tax = tallyra::ApplyTax(made.results.itemTable, tallyra::Settings{});
        return made;
    }();
    return c;
}

void BM_DrawReport(benchmark::State& state)
{
    Corpus& c = corpus();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    const int report = int(state.range(0));
    // The frame of a window of the report's size, less its borders.
    const QSize frame = tallyra::reportWindowTwips(report) - QSize(300, 900);
    for (auto _ : state) {
        tallyra::ReportLayout layout;
        benchmark::DoNotOptimize(tallyra::DrawReport(report, input, frame, graph, axis, layout));
    }
    state.counters["rows"] = c.results.itemTable.rowCount();
}
BENCHMARK(BM_DrawReport)
    ->ArgName("report")
    ->Args({0})
    ->Args({1})
    ->Args({3})
    ->Args({4})
    ->Args({5})
    ->Args({6})
    ->Args({7})
    ->Args({8})
    ->Args({9})
    ->Args({10})
    ->Args({11})
    ->Args({13})
    ->Unit(benchmark::kMillisecond);

} // namespace
