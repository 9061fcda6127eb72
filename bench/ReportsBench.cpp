// Drawing each totals report from a million rows: the reports group by pool
// ids and the totals tables, never rows times stores.

#include "bench/CorpusGenerator.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ItemsBehind.h"
#include "tallyra/datamanager/reports/ScrolledDrawing.h"
#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/datamanager/reports/TimeAxisGraph.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/TaxPass.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <sys/resource.h>

namespace {

struct Corpus {
    tallyra::ParseResults results;
    tallyra::TaxTotals tax;
};

Corpus& corpus()
{
    // 270,000 generated receipts give about a million rows.
    static Corpus c = [] {
        Corpus made;
        tallyra::ParseState st;
        tallyra::ParseReceiptText(bench::generateReceiptText(270000), tallyra::Settings{}, st,
                                  made.results);
        made.tax = tallyra::ApplyTax(made.results.itemTable, tallyra::Settings{});
        return made;
    }();
    return c;
}

void BM_DrawReport(benchmark::State& state)
{
    Corpus& c = corpus();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    const int report = int(state.range(0));
    // The frame of a window of the report's size, less its borders.
    const QSize frame = tallyra::reportWindowTwips(report) - QSize(300, 900);
    for (auto _ : state) {
        tallyra::ReportLayout layout;
        benchmark::DoNotOptimize(tallyra::DrawReport(report, input, frame, graph, axis, layout));
    }
    state.counters["rows"] = c.results.itemTable.rowCount();
}
BENCHMARK(BM_DrawReport)
    ->ArgName("report")
    ->Args({0})
    ->Args({1})
    ->Args({3})
    ->Args({4})
    ->Args({5})
    ->Args({6})
    ->Args({7})
    ->Args({8})
    ->Args({9})
    ->Args({10})
    ->Args({11})
    ->Args({13})
    ->Unit(benchmark::kMillisecond);

// Two years of a household's receipts (20,000, 2001-2003) and a last one
// whose year was mistyped as 2098: a per-date graph of some 35,000 days.
Corpus& mistypedYear()
{
    static Corpus c = [] {
        Corpus made;
        const QString text = bench::generateReceiptText(20000, 1, 2) +
                             QStringLiteral("\r\n\r\n店\r\n2098/3/1\r\n9:00\r\nパン \\200");
        tallyra::ParseState st;
        tallyra::ParseReceiptText(text, tallyra::Settings{}, st, made.results);
        made.tax = tallyra::ApplyTax(made.results.itemTable, tallyra::Settings{});
        return made;
    }();
    return c;
}

// The frame of the per-date graphs' window as it opens.
const QSize kDateGraphFrame =
    tallyra::reportWindowTwips(tallyra::DailySpendingGraph) - QSize(300, 900);

// The process's peak resident size so far, in bytes.
double peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024;
}

// What a drawing kept: its length along the scrolled axis in pixels, the
// pixels held for it and its axis panel, and the process's peak memory.
void countDrawing(benchmark::State& state, int lengthTwips, const drawing::PictureSurface& graph,
                  const drawing::PictureSurface& axis)
{
    state.counters["drawing_px"] = double(lengthTwips) / 15;
    state.counters["image_bytes"] =
        double(graph.image().sizeInBytes() + axis.image().sizeInBytes());
    state.counters["peak_rss"] = peakResidentBytes();
}

// Opening the per-date graph on that text: the totals tables and the drawing.
// image_bytes is what the drawing keeps in pixels; peak_rss the process's
// peak so far (run the case alone to read it as the drawing's).
void BM_DateGraphToAMistypedYear(benchmark::State& state)
{
    Corpus& c = mistypedYear();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    const int report = int(state.range(0));
    for (auto _ : state) {
        tallyra::ReportLayout layout;
        benchmark::DoNotOptimize(
            tallyra::DrawReport(report, input, kDateGraphFrame, graph, axis, layout));
    }
    countDrawing(state, graph.widthTwips(), graph, axis);
}
BENCHMARK(BM_DateGraphToAMistypedYear)
    ->ArgName("report")
    ->Args({5})
    ->Args({6})
    ->Unit(benchmark::kMillisecond);

// One step of the scroll bar over that graph: the part in view drawn again.
void BM_ScrollDateGraphToAMistypedYear(benchmark::State& state)
{
    Corpus& c = mistypedYear();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    tallyra::ReportLayout layout;
    tallyra::DrawReport(tallyra::DailySpendingGraph, input, kDateGraphFrame, graph, axis, layout);
    const int width = graph.widthTwips();
    int pixel = 0;
    for (auto _ : state) {
        // Through the first 2066 pixels, as far as the window scrolls.
        pixel = (pixel + 97) % 2067;
        layout.timeAxis->drawView(graph, width, pixel * 15, kDateGraphFrame.width());
        benchmark::DoNotOptimize(graph.image().constBits());
    }
    state.counters["image_bytes"] = double(graph.image().sizeInBytes());
}
BENCHMARK(BM_ScrollDateGraphToAMistypedYear)->Unit(benchmark::kMillisecond);

// Two years of a household's receipts (20,000) spread over 5,000 stores: the
// store lists run to thousands of lines.
constexpr int kManyStores = 5000;

Corpus& manyStores()
{
    static Corpus c = [] {
        // Each receipt opens with its store line; number the stores instead.
        QStringList receipts =
            bench::generateReceiptText(20000, 1, 2).split(QStringLiteral("\r\n\r\n"));
        for (qsizetype i = 0; i < receipts.size(); ++i) {
            QString& receipt = receipts[i];
            const qsizetype lineEnd = receipt.indexOf(QStringLiteral("\r\n"));
            receipt.replace(0, lineEnd, QStringLiteral("商店%1号").arg(i % kManyStores + 1));
        }
        Corpus made;
        tallyra::ParseState st;
        tallyra::ParseReceiptText(receipts.join(QStringLiteral("\r\n\r\n")), tallyra::Settings{},
                                  st, made.results);
        made.tax = tallyra::ApplyTax(made.results.itemTable, tallyra::Settings{});
        return made;
    }();
    return c;
}

// Opening a list report on those stores. image_bytes is what the window keeps
// in pixels of the drawing; peak_rss the process's peak so far (run one case
// alone to read it as that report's).
void BM_ListReportOfManyStores(benchmark::State& state)
{
    Corpus& c = manyStores();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    const int report = int(state.range(0));
    const QSize frame = tallyra::reportWindowTwips(report) - QSize(300, 900);
    for (auto _ : state) {
        tallyra::ReportLayout layout;
        benchmark::DoNotOptimize(tallyra::DrawReport(report, input, frame, graph, axis, layout));
    }
    state.counters["stores"] = double(totals.StoreList.size() - 1);
    countDrawing(state, graph.heightTwips(), graph, axis);
}
BENCHMARK(BM_ListReportOfManyStores)
    ->ArgName("report")
    ->Args({3})
    ->Args({4})
    ->Args({9})
    ->Args({11})
    ->Unit(benchmark::kMillisecond);

// One step of the scroll bar down that store ranking: the part in view drawn again.
void BM_ScrollStoreRankingOfManyStores(benchmark::State& state)
{
    Corpus& c = manyStores();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    tallyra::ReportLayout layout;
    const QSize frame = tallyra::reportWindowTwips(tallyra::StoreRankingReport) - QSize(300, 900);
    tallyra::DrawReport(tallyra::StoreRankingReport, input, frame, graph, axis, layout);
    const std::shared_ptr<const tallyra::ScrolledDrawing> page = layout.scrolledDrawing();
    const int width = graph.widthTwips();
    const int lastPixel = (graph.heightTwips() - frame.height()) / 15;
    int pixel = 0;
    for (auto _ : state) {
        pixel = (pixel + 9973) % lastPixel;
        page->drawPart(graph, width, QRect(QPoint(0, pixel * 15), frame));
        benchmark::DoNotOptimize(graph.image().constBits());
    }
    state.counters["image_bytes"] = double(graph.image().sizeInBytes());
}
BENCHMARK(BM_ScrollStoreRankingOfManyStores)->Unit(benchmark::kMillisecond);

// 100,000 receipts, as a household keeps over decades.
Corpus& hundredThousand()
{
    static Corpus c = [] {
        Corpus made;
        tallyra::ParseState st;
        tallyra::ParseReceiptText(bench::generateReceiptText(100000), tallyra::Settings{}, st,
                                  made.results);
        made.tax = tallyra::ApplyTax(made.results.itemTable, tallyra::Settings{});
        return made;
    }();
    return c;
}

// A click on the report's largest entry, up to the items listed: the entry
// found at the point, its rows, and the list model filled with them (what
// the 明細 window does before it paints). The report is drawn once.
void BM_ItemsBehindAClick(benchmark::State& state)
{
    Corpus& c = hundredThousand();
    tallyra::Totals totals;
    const tallyra::ReportInput input{c.results.itemTable, c.results.receiptCount, c.tax.afterTax,
                                     totals, QStringLiteral("IPAGothic")};
    drawing::PictureSurface graph, axis;
    tallyra::ReportLayout layout;
    const int report = int(state.range(0));
    const QSize frame = tallyra::reportWindowTwips(report) - QSize(300, 900);
    tallyra::DrawReport(report, input, frame, graph, axis, layout);
    // The first entry of a list, hour 12 of the hour graphs, the first day.
    const int line = graph.lineHeight();
    const int baseline = frame.height() - 1210 - 15;
    QPoint at(1000, 3 * line + line / 2);
    if (report == tallyra::HourlySpendingGraph || report == tallyra::HourlyReceiptGraph)
        at = QPoint(270 * 12 + 1237, baseline);
    else if (tallyra::isTimeAxisGraph(report))
        at = QPoint(990, baseline);
    tallyra::DataListModel list;
    std::size_t rows = 0;
    for (auto _ : state) {
        const tallyra::ReportEntry* entry = layout.targets->entryAt(at);
        if (!entry) {
            state.SkipWithError("no entry at the point");
            return;
        }
        const tallyra::ItemsBehind items = tallyra::itemsBehind(c.results.itemTable, *entry);
        rows = items.rows.size();
        list.showAllRows(tallyra::tableOfRows(c.results.itemTable, items.rows));
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ItemsBehindAClick)
    ->ArgName("report")
    ->Args({3})
    ->Args({4})
    ->Args({5})
    ->Args({7})
    ->Args({8})
    ->Args({9})
    ->Args({11})
    ->Args({13})
    ->Unit(benchmark::kMillisecond);

} // namespace
