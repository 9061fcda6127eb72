// Cyclora's 3-D month view on 10,000 and 100,000 receipts over ten years:
// one redraw of the scene as during a drag (start view, turned, zoomed out
// until every month is on the picture), and the same through the window,
// boxes read and picture refreshed, as a drag's mouse move runs it.

#include "addins/common/AddinMessages.h"
#include "addins/cyclora/CycloraScene.h"
#include "addins/cyclora/CycloraView.h"
#include "bench/AddinData.h"
#include "common/drawing/PictureSurface.h"
#include "common/widgets/PictureBox.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Data {
    addins::DataTable table;
    addins::DayTable days;
};

const Data& data(int receipts)
{
    static std::map<int, Data> cache;
    auto it = cache.find(receipts);
    if (it == cache.end()) {
        Data d;
        addins::ReadReceiptBytes(bench::receiptDat(receipts), d.table);
        d.days = addins::BuildDayTable(d.table, {});
        // What Cyclora plots at start: "7日", ten repeats.
        addins::ApplyAveraging(d.days, addins::AverageType::Days7, 10,
                               {d.days.firstDate, d.days.lastDate()});
        it = cache.emplace(receipts, std::move(d)).first;
    }
    return it->second;
}

// range(0): receipts; range(1): 0 start view, 1 turned by a drag, 2 the whole period.
void BM_CycloraSceneRedraw(benchmark::State& state)
{
    const Data& d = data(static_cast<int>(state.range(0)));
    threed::ViewParameters view{200, 200, -1000, 50, 50, 0.3, -0.2, 0, 0};
    if (state.range(1) == 1) {
        view.aX = 1;
        view.aY = 0.5;
    } else if (state.range(1) == 2) {
        view.m = 0.02;
    }
    // The picture of the window at its start size.
    drawing::PictureSurface surface(8205, 7485);
    threed::PreparePicture(surface);
    surface.setFillColor(QColor(192, 255, 255));
    surface.setFillStyle(drawing::FillStyle::Solid);
    for (auto _ : state) {
        cyclora::DrawMonthScene(surface, d.days, view);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["days"] = double(d.days.dayCount());
}
BENCHMARK(BM_CycloraSceneRedraw)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->ArgNames({"receipts", "view"})
    ->Unit(benchmark::kMillisecond);

// A drag's mouse move: the rotation boxes set, the scene drawn, the picture refreshed.
void BM_CycloraDragRedraw(benchmark::State& state)
{
    const Data& d = data(static_cast<int>(state.range(0)));
    addins::AddinMessages messages;
    cyclora::CycloraView windows(d.table, messages);
    threed::FrmThreeDView& view = windows.monthView();
    int step = 0;
    for (auto _ : state) {
        ++step;
        view.rotateBox(0)->setText(QString::number((step % 100) / 100.0));
        view.rotateBox(1)->setText(QString::number((step % 50) / 100.0));
        view.drawScene();
        benchmark::DoNotOptimize(view.picture().surface().image().constBits());
    }
}
BENCHMARK(BM_CycloraDragRedraw)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("receipts")
    ->Unit(benchmark::kMillisecond);

} // namespace
