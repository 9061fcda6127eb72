// Thriftel's eleven graphs on 100,000 receipts over ten years: a click on
// each graph tab, and a click in the filter window redrawing the tab shown.
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for a display.

#include "addins/thriftel/ThriftelProgram.h"
#include "bench/AddinWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>

namespace {

constexpr int kTabs = 11;

struct Thriftel : bench::AddinWindow {
    explicit Thriftel(benchmark::State& state) : bench::AddinWindow(thriftel::ThriftelProgram())
    {
        tabs = find<QTabBar>("TabStrip1");
        const int tab = static_cast<int>(state.range(0));
        state.SetLabel(tabs->tabText(tab).toStdString());
        show(tab);
    }
    void show(int tab)
    {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    QTabBar* tabs = nullptr;
};

// The tab clicked while another graph is shown: the graph drawn and painted.
void BM_ThriftelTab(benchmark::State& state)
{
    Thriftel t(state);
    const int tab = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        t.show((tab + 1) % kTabs);
        state.ResumeTiming();
        t.show(tab);
    }
}
BENCHMARK(BM_ThriftelTab)->ArgName("tab")->DenseRange(0, kTabs - 1)->Unit(benchmark::kMillisecond);

// A store ticked or unticked: the marks, the filtered totals, the list's
// highlight and the graph of the tab drawn anew.
void BM_ThriftelFilterClick(benchmark::State& state)
{
    Thriftel t(state);
    QListWidgetItem* item = t.find<QListWidget>("StoreLists")->item(3);
    for (auto _ : state) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ThriftelFilterClick)
    ->ArgName("tab")
    ->DenseRange(0, kTabs - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
