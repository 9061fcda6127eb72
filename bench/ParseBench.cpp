// How long reading a receipt text takes, at two sizes, to show it is linear.

#include "CorpusGenerator.h"
#include "ParseText.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseText(benchmark::State& state)
{
    const QString text = bench::generateReceiptText(int(state.range(0)));
    tallyra::Settings settings;
    tallyra::ParseState st;
    tallyra::ParseResults results;
    for (auto _ : state) {
        tallyra::ParseReceiptText(text, settings, st, results);
        benchmark::DoNotOptimize(results.itemTable.rowCount());
    }
    state.counters["rows"] = results.itemTable.rowCount();
    state.counters["lines"] = double(text.count(u'\n') + 1);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_ParseText)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
