// Cyclora's "表示" with "101日" and 10 repeats over ten years of receipts, as
// the window runs it: the day table, eleven smoothing passes, the labels and
// both curves drawn.

#include "addins/average/FrmAverage.h"
#include "addins/common/AddinMessages.h"
#include "addins/cyclora/CycloraSetup.h"
#include "bench/AddinData.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListWidget>

#include <map>

namespace {

const addins::DataTable& table(int receipts)
{
    static std::map<int, addins::DataTable> tables;
    auto it = tables.find(receipts);
    if (it == tables.end()) {
        addins::DataTable read;
        addins::ReadReceiptBytes(bench::receiptDat(receipts), read);
        it = tables.emplace(receipts, std::move(read)).first;
    }
    return it->second;
}

void BM_CycloraDraw101Days(benchmark::State& state)
{
    const addins::DataTable& t = table(static_cast<int>(state.range(0)));
    addins::AddinMessages messages;
    addins::FrmAverage window(t, cyclora::CycloraSetup(), messages);
    window.findChild<QListWidget*>(QStringLiteral("Averagecycle"))->setCurrentRow(9);
    window.findChild<QLineEdit*>(QStringLiteral("repeattext"))->setText(QStringLiteral("10"));
    for (auto _ : state) {
        window.drawAverageGraph();
        benchmark::DoNotOptimize(window.dayTable().overall.data());
    }
    state.counters["rows"] = t.rowCount();
    state.counters["days"] = window.dayTable().dayCount();
}
BENCHMARK(BM_CycloraDraw101Days)
    ->ArgName("receipts")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
