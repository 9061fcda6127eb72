// The data manager on years of receipts: a reload with the data list made
// ready, and sorting a column of a million rows.

#include "bench/CorpusGenerator.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/ReloadData.h"
#include "tallyra/files/ExportFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// What the Reload command does before the list shows: parse, tax pass,
// receipt.dat, and the list's model over every row. Compare with
// `tallyra-cli export` on the same text (make-corpus writes it).
void BM_ReloadAndList(benchmark::State& state)
{
    const QString text = bench::generateReceiptText(int(state.range(0)));
    QTemporaryDir dir;
    tallyra::TallyraState app;
    app.dataFolder = dir.path();
    tallyra::DataListModel model;
    for (auto _ : state) {
        tallyra::ReloadData(app, text);
        model.showAllRows(app.results.itemTable);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = app.results.itemTable.rowCount();
}
BENCHMARK(BM_ReloadAndList)->Arg(100000)->Unit(benchmark::kMillisecond);

const tallyra::ItemTable& millionRows()
{
    static const tallyra::ItemTable table = [] {
        tallyra::TallyraState app;
        app.parseText(bench::generateReceiptText(270000));
        return app.results.itemTable;
    }();
    return table;
}

// One header click on a million rows: the direction turns and the rows sort.
void BM_SortColumn(benchmark::State& state)
{
    tallyra::DataListModel model;
    model.showAllRows(millionRows());
    for (auto _ : state) {
        model.sortByHeader(int(state.range(0)));
        benchmark::DoNotOptimize(model.tableRow(0));
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_SortColumn)
    ->ArgName("column")
    ->DenseRange(tallyra::ListStore, tallyra::ListAmount)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
