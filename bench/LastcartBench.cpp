// Lastcart's four tabs drawn for 100,000 receipts over ten years, as the
// window draws them on a tab click, a resize or an option item.

#include "addins/core/AddinSession.h"
#include "addins/lastcart/LastcartDraws.h"
#include "addins/lastcart/LastcartTables.h"
#include "bench/AddinData.h"

#include <benchmark/benchmark.h>

namespace {

// GraphBase as the window opens on a common screen.
const addins::GraphView kView{1000, 600, 0};

const addins::AddinSession& session()
{
    static const addins::AddinSession s = [] {
        addins::DataTable table;
        addins::ReadReceiptBytes(bench::receiptDat(100000), table);
        return addins::AddinSession(std::move(table));
    }();
    return s;
}

std::vector<bool> firstOnly(std::size_t n)
{
    std::vector<bool> shown(n, false);
    if (n > 0)
        shown[0] = true;
    return shown;
}

void BM_LastcartTab(benchmark::State& state)
{
    const addins::AddinSession& s = session();
    const auto categories = static_cast<std::size_t>(s.totals().CategorySums.size());
    const auto stores = static_cast<std::size_t>(s.totals().StoreSums.size());
    drawing::PictureSurface surface;
    for (auto _ : state) {
        addins::GraphFrame frame;
        switch (state.range(0)) {
        case 0: frame = lastcart::DrawDayShares(s, kView, surface); break;
        case 1: frame = lastcart::DrawDayInMonth(s, {kView, 0}, surface); break;
        // All categories shown, as the tab opens.
        case 2:
            frame =
                lastcart::DrawCategoryTrend(s, kView, std::vector<bool>(categories, true), surface);
            break;
        case 3: frame = lastcart::DrawStoreTrend(s, kView, firstOnly(stores), surface); break;
        // Every store checked: the most the store tab draws.
        case 4:
            frame = lastcart::DrawStoreTrend(s, kView, std::vector<bool>(stores, true), surface);
            break;
        }
        benchmark::DoNotOptimize(frame.widthTwips);
    }
    state.counters["rows"] = s.rowCount();
}
BENCHMARK(BM_LastcartTab)
    ->ArgName("tab")
    ->DenseRange(0, 4) // shares, day in month, categories, first store, every store
    ->Unit(benchmark::kMillisecond);

} // namespace
