// Panorel on 10,000, 20,000 and 100,000 receipts over ten years: one redraw of the
// boxes in wire and colour mode, at the start view and zoomed out until the
// whole period is on the picture (every box and face drawn).

#include "addins/panorel/PanorelBoxes.h"
#include "bench/AddinData.h"
#include "common/drawing/PictureSurface.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

struct Scene {
    addins::DataTable table;
    std::vector<panorel::Receipt> receipts;
    std::vector<panorel::BoxCorners> boxes;
};

const Scene& scene(int receipts)
{
    static std::map<int, Scene> scenes;
    auto it = scenes.find(receipts);
    if (it == scenes.end()) {
        Scene s;
        addins::ReadReceiptBytes(bench::receiptDat(receipts), s.table);
        s.receipts = panorel::ReceiptList(s.table);
        s.boxes = panorel::BuildBoxScene(s.receipts, panorel::BoxSizes{});
        it = scenes.emplace(receipts, std::move(s)).first;
    }
    return it->second;
}

// range(0): receipts; range(1): 0 wire, 1 colour; range(2): 0 start view,
// 1 the whole period (the zoom bar at 1).
void BM_PanorelRedraw(benchmark::State& state)
{
    const Scene& s = scene(static_cast<int>(state.range(0)));
    const bool colour = state.range(1) != 0;
    const double m = state.range(2) == 0 ? 0.1 : 0.001;
    const threed::ViewParameters view{200, 200, -100, 50, 50, m, 0, 0, 0};
    // The picture of the window at its start size.
    drawing::PictureSurface surface(8205, 7485);
    threed::PreparePicture(surface);
    for (auto _ : state) {
        panorel::DrawBoxes(surface, s.boxes, s.receipts, view, colour);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["boxes"] = double(s.boxes.size());
    state.counters["faces"] = double(s.boxes.size() * 6);
}
BENCHMARK(BM_PanorelRedraw)
    ->ArgsProduct({{10000, 20000, 100000}, {0, 1}, {0, 1}})
    ->ArgNames({"receipts", "colour", "whole"})
    ->Unit(benchmark::kMillisecond);

void BM_PanorelBuildBoxes(benchmark::State& state)
{
    const Scene& s = scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<panorel::Receipt> receipts = panorel::ReceiptList(s.table);
        benchmark::DoNotOptimize(panorel::BuildBoxScene(receipts, panorel::BoxSizes{}));
    }
}
BENCHMARK(BM_PanorelBuildBoxes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
