// Quartan's five views drawn for 100,000 receipts over ten years, as the
// window draws them on an option click, a month change or a resize: for the
// last month, and for the first, whose window the walk reaches from the end.

#include "addins/quartan/QuartanCharts.h"
#include "bench/AddinData.h"

#include <benchmark/benchmark.h>

namespace {

// graphdsp of the window maximised on a common screen.
constexpr int kWidthPixels = 1200;
constexpr int kHeightPixels = 800;

const addins::DataTable& table()
{
    static const addins::DataTable t = [] {
        addins::DataTable read;
        addins::ReadReceiptBytes(bench::receiptDat(100000), read);
        return read;
    }();
    return t;
}

void BM_QuartanView(benchmark::State& state)
{
    const auto view = static_cast<quartan::View>(state.range(0));
    const addins::DataTable& t = table();
    const std::vector<QString> months = addins::MonthComboItems(t);
    const QString& item = state.range(1) == 0 ? months.back() : months.front();
    const addins::CalendarMonth month = *addins::ReadMonthItem(item);
    drawing::PictureSurface surface(kWidthPixels * 15, kHeightPixels * 15);
    surface.setFontName(QStringLiteral("IPAPGothic"));
    for (auto _ : state) {
        const bool drawn = quartan::DrawView(view, t, month, surface);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["rows"] = t.rowCount();
}
BENCHMARK(BM_QuartanView)
    ->ArgNames({"view", "first_month"})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
