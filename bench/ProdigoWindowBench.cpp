// Prodigo's windows on 100,000 receipts over ten years: the start up to a
// painted window, a click in the filter window, a click on a graph tab.
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for a display.

#include "addins/prodigo/ProdigoProgram.h"
#include "bench/AddinWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>

namespace {

struct Prodigo : bench::AddinWindow {
    Prodigo() : bench::AddinWindow(prodigo::ProdigoProgram()) {}
};

void BM_ProdigoStart(benchmark::State& state)
{
    bench::hundredThousandReceipts();
    for (auto _ : state) {
        Prodigo p;
        benchmark::DoNotOptimize(p.session.rowCount());
    }
}
BENCHMARK(BM_ProdigoStart)->Unit(benchmark::kMillisecond);

// A store ticked or unticked: the marks, the filtered totals, the list's
// highlight and the graph drawn anew.
void BM_FilterClick(benchmark::State& state)
{
    Prodigo p;
    auto* stores = p.find<QListWidget>("StoreLists");
    QListWidgetItem* item = stores->item(3);
    for (auto _ : state) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FilterClick)->Unit(benchmark::kMillisecond);

// Monthly, weekly and daily in turn.
void BM_TabSwitch(benchmark::State& state)
{
    Prodigo p;
    auto* tabs = p.find<QTabBar>("TabStrip1");
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % tabs->count();
        tabs->setCurrentIndex(next);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

} // namespace
