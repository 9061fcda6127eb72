// Building the totals tables from a million rows: each builder is one pass.

#include "bench/CorpusGenerator.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/StoreBreakdown.h"
#include "tallyra/totals/SumTotals.h"

#include <benchmark/benchmark.h>

namespace {

// Parses the text on the first call only and keeps the results in a static, so the table stays
// valid for the process's life and no benchmark times the parse.
const tallyra::ItemTable& rows()
{
    // 270,000 generated receipts give about a million rows.
    static const tallyra::ParseResults results = [] {
        tallyra::ParseState st;
        tallyra::ParseResults r;
        tallyra::ParseReceiptText(bench::generateReceiptText(270000), tallyra::Settings{}, st, r);
        return r;
    }();
    return results.itemTable;
}

void BM_AllTotals(benchmark::State& state)
{
    const tallyra::ItemTable& table = rows();
    tallyra::Totals totals;
    // One Totals serves every iteration, so from the second pass on the builders write into tables
    // the previous pass filled.
    for (auto _ : state) {
        tallyra::SumByItem(table, totals);
        tallyra::SumByCategory(table, totals);
        tallyra::SumByDate(table, totals);
        tallyra::ListStores(table, totals);
        tallyra::BreakDownCategoriesByStore(table, totals);
        // Using a size the builders produced keeps their work from being dropped as unused.
        benchmark::DoNotOptimize(totals.DateTotals.size());
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_AllTotals)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
