// The add-ins on a household's receipts over ten years: start-up (reading
// receipt.dat, the range menus and the totals) and one filter click.

#include "addins/core/AddinSession.h"
#include "bench/AddinData.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray& dat100k()
{
    static const QByteArray bytes = bench::receiptDat(100000);
    return bytes;
}

void BM_AddinStart(benchmark::State& state)
{
    const QByteArray& bytes = dat100k();
    int rows = 0;
    for (auto _ : state) {
        addins::DataTable table;
        addins::ReadReceiptBytes(bytes, table);
        addins::AddinSession session(std::move(table));
        rows = session.rowCount();
        benchmark::DoNotOptimize(session.totals().GrandTotal);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AddinStart)->Unit(benchmark::kMillisecond);

// One click in the filter window: the marks and the filtered columns anew.
void BM_Refilter(benchmark::State& state)
{
    addins::DataTable table;
    addins::ReadReceiptBytes(dat100k(), table);
    addins::AddinSession session(std::move(table));
    addins::FilterRecord filter;
    filter.stores = {session.storeNames().value(3)};
    filter.categories = {session.categoryNames().value(1)};
    filter.weekdays[0] = true;
    filter.items = {QStringLiteral("パン")};
    filter.amountFrom = QStringLiteral("1000");
    for (auto _ : state) {
        session.refilter(filter);
        benchmark::DoNotOptimize(session.totals().FilteredTotal);
    }
    state.counters["rows"] = session.rowCount();
}
BENCHMARK(BM_Refilter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
