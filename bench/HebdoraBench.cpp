// Hebdora on 100,000 receipts over ten years: gathering a month's weeks, and
// redrawing the scene as every scroll bar step does.

#include "addins/common/AddinMessages.h"
#include "addins/hebdora/HebdoraScene.h"
#include "addins/hebdora/ReceiptThreeDGraph.h"
#include "bench/AddinData.h"
#include "common/widgets/PictureBox.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

const addins::DataTable& table()
{
    static const addins::DataTable t = [] {
        addins::DataTable table;
        addins::ReadReceiptBytes(bench::receiptDat(100000), table);
        return table;
    }();
    return t;
}

void BM_week01(benchmark::State& state)
{
    const addins::DataTable& t = table();
    const std::vector<QString> months = addins::MonthComboItems(t);
    // The latest month as the window opens, or the first, whose start row lies
    // behind every other row.
    const QString& item = state.range(0) == 0 ? months.back() : months.front();
    const addins::CalendarMonth month = *addins::ReadMonthItem(item);
    hebdora::WeekGraph graph;
    for (auto _ : state) {
        hebdora::week01(t, month, graph);
        benchmark::DoNotOptimize(graph.WeekMax);
    }
    state.counters["rows"] = t.rowCount();
}
BENCHMARK(BM_week01)->ArgName("first")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_framedraw(benchmark::State& state)
{
    const addins::DataTable& t = table();
    hebdora::WeekGraph graph;
    hebdora::week01(t, *addins::ReadMonthItem(addins::MonthComboItems(t).back()), graph);
    // The picture as the window opens, and on a full-screen window.
    const bool large = state.range(0) != 0;
    drawing::PictureSurface surface(large ? 1584 * 15 : 576 * 15, large ? 900 * 15 : 288 * 15);
    // Start view, or the nearest eye at the largest zoom, where the front
    // corners land far off the picture.
    const hebdora::ViewParameters view = state.range(1) == 0
                                             ? hebdora::ViewParameters{}
                                             : hebdora::ViewParameters{0.15, 0, 0, 10000, 3};
    for (auto _ : state) {
        hebdora::framedraw(surface, view, &graph);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_framedraw)
    ->ArgNames({"large", "near"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One step of the X scroll bar in the shown window, painted.
void BM_ScrollStep(benchmark::State& state)
{
    addins::AddinMessages messages;
    hebdora::ReceiptThreeDGraph window(table(), messages);
    if (state.range(0) != 0)
        window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = window.findChild<QScrollBar*>(QStringLiteral("Xradscroll"));
    int step = 0;
    for (auto _ : state) {
        bar->setValue(step++ % 2 == 0 ? 18 : 15);
        window.picture().repaint();
    }
}
BENCHMARK(BM_ScrollStep)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
