// Prodigo's windows on 100,000 receipts over ten years: the start up to a
// painted window, a click in the filter window, a click on a graph tab.
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for a display.

#include "AddinData.h"
#include "AddinMessages.h"
#include "AddinSession.h"
#include "FrmMain.h"
#include "ProdigoProgram.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>

#include <memory>

namespace {

const QByteArray& dat()
{
    static const QByteArray bytes = bench::receiptDat(100000);
    return bytes;
}

// A Prodigo as main() makes it, shown and painted.
struct Prodigo {
    Prodigo() : session(read())
    {
        window = std::make_unique<addins::FrmMain>(session, program, messages);
        window->show();
        QApplication::processEvents();
    }
    static addins::DataTable read()
    {
        addins::DataTable table;
        addins::ReadReceiptBytes(dat(), table);
        return table;
    }
    addins::AddinProgram program = prodigo::ProdigoProgram();
    addins::AddinSession session;
    addins::AddinMessages messages;
    std::unique_ptr<addins::FrmMain> window;
};

void BM_ProdigoStart(benchmark::State& state)
{
    dat();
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
    auto* stores = p.window->findChild<QListWidget*>(QStringLiteral("StoreLists"));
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
    auto* tabs = p.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % tabs->count();
        tabs->setCurrentIndex(next);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

} // namespace
