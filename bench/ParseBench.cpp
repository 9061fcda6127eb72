// How long reading a receipt text takes, at two sizes, to show it is linear;
// and the editor's views of the reading: the problems list of a whole text,
// the reading of one receipt after a keystroke.

#include "bench/CorpusGenerator.h"
#include "tallyra/parser/LineReadings.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/parser/TextProblems.h"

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

// 20,000 receipts over two years, about 2 MB.
void BM_TextProblems(benchmark::State& state)
{
    const QString text = bench::generateReceiptText(20000, 1, 2);
    const tallyra::Settings settings;
    std::size_t found = 0;
    for (auto _ : state)
        found = tallyra::FindTextProblems(text, settings).size();
    state.counters["problems"] = double(found);
}
BENCHMARK(BM_TextProblems)->Unit(benchmark::kMillisecond);

// The unit a keystroke re-reads: one receipt, its store line's look-ahead included.
void BM_ReadOneReceipt(benchmark::State& state)
{
    const QString text = bench::generateReceiptText(20000, 1, 2);
    const qsizetype begin = text.indexOf(QStringLiteral("\r\n\r\n"), text.size() / 2) + 4;
    const QString receipt =
        text.mid(begin, text.indexOf(QStringLiteral("\r\n\r\n"), begin) - begin);
    const tallyra::Settings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(tallyra::ReadTextLines(receipt, settings).lines.size());
    state.counters["lines"] = double(receipt.count(u'\n') + 1);
}
BENCHMARK(BM_ReadOneReceipt)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
