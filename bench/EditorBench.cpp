// The editor on a large text (20,000 receipts over two years, about 2 MB):
// start-up until the window has painted once with the text in it, and the
// selected-amount read-out after selecting the whole text.

#include "CorpusGenerator.h"
#include "EditorDialogs.h"
#include "FrmInput.h"
#include "ReceiptEditor.h"
#include "ReceiptTextFile.h"
#include "TallyraState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace {

struct LargeText {
    QTemporaryDir dir;
    QString path;
    LargeText()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("receipts.txt"));
        tallyra::writeReceiptText(path, bench::generateReceiptText(20000, 1, 2));
    }
};

const LargeText& largeText()
{
    static const LargeText text;
    return text;
}

// What main() does before the event loop, and the first paint.
void BM_EditorStartUp(benchmark::State& state)
{
    const QString path = largeText().path;
    for (auto _ : state) {
        QTemporaryDir programFolder;
        tallyra::TallyraState app;
        app.programFolder = programFolder.path();
        tallyra::EditorDialogs dialogs;
        tallyra::FrmInput window(app, dialogs);
        window.load({path});
        window.show();
        window.editor()->setFocus();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.editor()->blockCount());
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorStartUp)->Unit(benchmark::kMillisecond);

// "すべて選択" and the read-out it updates.
void BM_SelectAllAmount(benchmark::State& state)
{
    QTemporaryDir programFolder;
    tallyra::TallyraState app;
    app.programFolder = programFolder.path();
    tallyra::EditorDialogs dialogs;
    tallyra::FrmInput window(app, dialogs);
    window.load({largeText().path});
    window.show();
    QApplication::processEvents();
    auto* amount = window.findChild<QLabel*>(QStringLiteral("Yensiguma"));
    for (auto _ : state) {
        window.editor()->selectAll();
        QApplication::processEvents();
        benchmark::DoNotOptimize(amount->text());
        state.PauseTiming();
        window.editor()->moveCursor(QTextCursor::Start);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(amount->text().toStdString());
}
BENCHMARK(BM_SelectAllAmount)->Unit(benchmark::kMillisecond);

} // namespace
