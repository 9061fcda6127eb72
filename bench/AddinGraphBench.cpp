// The add-ins' bar graphs: each graph of ten years of a household's rows, a
// scroll through the daily graph, and a daily graph of a century, the span a
// mistyped year gives.

#include "addins/core/AddinSession.h"
#include "addins/core/GraphDraws.h"
#include "common/text/Cp932.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

// GraphBase as the graph window opens on a common screen.
const addins::GraphView kView{900, 520, 0};

addins::AddinSession sessionOf(const QString& lines)
{
    const text::EncodeResult e = text::encodeCp932(lines);
    addins::DataTable table;
    addins::ReadReceiptBytes(e.bytes, table);
    return addins::AddinSession(std::move(table));
}

// `rows` rows spread evenly over the ten years from 2000/1/1, five to a
// receipt, from 30 stores at hours 8 to 21; one store is filtered.
addins::AddinSession& tenYears()
{
    static addins::AddinSession session = [] {
        constexpr int rows = 400000;
        const QDate first(2000, 1, 1);
        const int days = static_cast<int>(first.daysTo(QDate(2010, 1, 1)));
        QString text;
        text.reserve(rows * 40);
        for (int i = 0; i < rows; ++i) {
            const int receipt = i / 5;
            const QDate d = first.addDays(static_cast<qint64>(i) * days / rows);
            text += QStringLiteral("店%1,%2,%3:%4,品%5,分類%6,%7,\r\n")
                        .arg(receipt % 30)
                        .arg(d.toString(u"yyyy/M/d"))
                        .arg(8 + receipt % 14)
                        .arg(receipt % 60)
                        .arg(i % 500)
                        .arg(i % 12)
                        .arg(50 + (i * 37) % 2000);
        }
        addins::AddinSession s = sessionOf(text);
        addins::FilterRecord filter;
        filter.stores = {QStringLiteral("店3")};
        s.refilter(filter);
        return s;
    }();
    return session;
}

addins::AddinSession& century()
{
    static addins::AddinSession session =
        sessionOf(QStringLiteral("八百屋,1990/1/1,10:10,きゅうり,食品,100,\r\n"
                                 "八百屋,2090/1/1,10:10,きゅうり,食品,100,\r\n"));
    return session;
}

void BM_DrawTenYears(benchmark::State& state)
{
    const auto kind = static_cast<addins::GraphKind>(state.range(0));
    const addins::AddinSession& s = tenYears();
    drawing::PictureSurface surface;
    for (auto _ : state) {
        const addins::GraphFrame frame = addins::DrawGraph(kind, s, kView, surface);
        benchmark::DoNotOptimize(frame.widthTwips);
    }
    state.counters["rows"] = s.rowCount();
}
BENCHMARK(BM_DrawTenYears)
    ->ArgName("kind")
    ->DenseRange(0, 5) // Monthly, Weekly, Daily, Hourly, ReceiptsByStore, MonthTrend
    ->Unit(benchmark::kMillisecond);

// One step of the scroll bar through the daily graph redraws the view there.
void BM_ScrollDaily(benchmark::State& state)
{
    const addins::AddinSession& s = tenYears();
    drawing::PictureSurface surface;
    addins::GraphView view = kView;
    const int scrollMax = addins::DrawDaily(s, view, surface).scrollMax;
    int step = 0;
    for (auto _ : state) {
        view.scroll = (step++ * 997) % (scrollMax + 1);
        benchmark::DoNotOptimize(addins::DrawDaily(s, view, surface).scrollMax);
    }
}
BENCHMARK(BM_ScrollDaily)->Unit(benchmark::kMillisecond);

// 36,526 days: 6.6 million twips of drawing, of which GraphBase's width is kept.
void BM_DrawCenturyDaily(benchmark::State& state)
{
    const addins::AddinSession& s = century();
    drawing::PictureSurface surface;
    addins::GraphView view = kView;
    const int scrollMax = addins::DrawDaily(s, view, surface).scrollMax;
    view.scroll = state.range(0) ? scrollMax : 0;
    for (auto _ : state) {
        const addins::GraphFrame frame = addins::DrawDaily(s, view, surface);
        benchmark::DoNotOptimize(frame.hits.size());
    }
    state.counters["image_px"] = static_cast<double>(surface.image().width());
}
BENCHMARK(BM_DrawCenturyDaily)->ArgName("atEnd")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
