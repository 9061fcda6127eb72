// The editor on a large text (20,000 receipts over two years, about 2 MB):
// start-up until the window has painted once with the text in it, and the
// selected-amount read-out after selecting the whole text.

#include "bench/CorpusGenerator.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/LineReadingCache.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/files/ReceiptTextFile.h"
#include "tallyra/files/SettingsFile.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTemporaryDir>

#include <memory>

namespace {

// The large text with comments, as a household writes them: a word after
// every tenth receipt's first item, and a note over two lines in every
// fiftieth receipt, under its time line.
QString withComments(const QString& text)
{
    QStringList out;
    int receipt = 0, lineInReceipt = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty()) {
            ++receipt;
            lineInReceipt = 0;
            out << line;
            continue;
        }
        ++lineInReceipt;
        if (lineInReceipt == 4 && receipt % 10 == 0)
            out << line + QStringLiteral(" 「特売」");
        else
            out << line;
        if (lineInReceipt == 3 && receipt % 50 == 0)
            out << QStringLiteral("「ポイント二倍の日") << QStringLiteral("次回は月曜」");
    }
    return out.join(QStringLiteral("\r\n"));
}

const QString& largeTextInMemory(bool comments)
{
    static const QString plain = bench::generateReceiptText(20000, 1, 2);
    if (comments) {
        static const QString commented = withComments(plain);
        return commented;
    }
    return plain;
}

struct LargeText {
    QTemporaryDir dir;
    QString path;
    explicit LargeText(bool comments)
    {
        path = QDir(dir.path()).filePath(QStringLiteral("receipts.txt"));
        tallyra::writeReceiptText(path, largeTextInMemory(comments));
    }
};

const LargeText& largeText(bool comments = false)
{
    if (comments) {
        static const LargeText commented(true);
        return commented;
    }
    static const LargeText plain(false);
    return plain;
}

// The comment marks a household sets in the settings dialog.
tallyra::Settings commentMarks()
{
    tallyra::Settings s;
    s.commentA = QStringLiteral("「");
    s.commentB = QStringLiteral("」");
    return s;
}

// The editor window as main() makes it, in a program folder of its own,
// shown with the large text: what main() does before the event loop. With
// `comments`, the text has comments and the settings file sets their marks.
struct EditorWindow {
    QTemporaryDir programFolder;
    tallyra::TallyraState app;
    tallyra::EditorDialogs dialogs;
    std::unique_ptr<tallyra::FrmInput> window;

    explicit EditorWindow(bool comments = false)
    {
        app.programFolder = programFolder.path();
        app.dataFolder = programFolder.path();
        if (comments)
            tallyra::WriteSettings(
                QDir(programFolder.path()).filePath(QStringLiteral("receipt.ini")), commentMarks());
        window = std::make_unique<tallyra::FrmInput>(app, dialogs);
        window->load({largeText(comments).path});
        window->show();
        window->editor()->setFocus();
    }
    tallyra::ReceiptEditor* editor() const { return window->editor(); }
};

// Start-up until the first paint: the window with the text's first lines.
// Range 1 goes on until the whole text is in, taken in between events.
void BM_EditorStartUp(benchmark::State& state)
{
    largeText();
    for (auto _ : state) {
        EditorWindow w;
        do
            QApplication::processEvents();
        while (state.range(0) == 1 && w.editor()->isLoading());
        benchmark::DoNotOptimize(w.editor()->blockCount());
        state.PauseTiming();
        w.window->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorStartUp)->ArgName("wholeText")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// An editor window whose whole text is in.
struct LoadedEditorWindow : EditorWindow {
    explicit LoadedEditorWindow(bool comments = false) : EditorWindow(comments)
    {
        editor()->finishLoading();
        QApplication::processEvents();
    }
};

// Selecting the whole text and the read-out it updates, until the event loop
// is idle: range 0 the menu's "すべて選択", range 1 Ctrl+A in the editor.
// The key also hands the selection to the X11 selection clipboard, which
// the offscreen platform does not have: run with QT_QPA_PLATFORM=xcb on a
// display to measure that part (the label tells which ran).
void BM_SelectAllAmount(benchmark::State& state)
{
    LoadedEditorWindow w;
    tallyra::FrmInput& window = *w.window;
    auto* amount = window.findChild<QLabel*>(QStringLiteral("Yensiguma"));
    auto* menuItem = window.findChild<QAction*>(QStringLiteral("mnuSelectAll"));
    const bool byKey = state.range(0) == 1;
    for (auto _ : state) {
        if (byKey) {
            QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier,
                            QStringLiteral("\x01"));
            QApplication::sendEvent(window.editor(), &ctrlA);
        } else {
            menuItem->trigger();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(amount->text());
        state.PauseTiming();
        window.editor()->moveCursor(QTextCursor::Start);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const bool x11Selection = QApplication::clipboard()->supportsSelection();
    state.SetLabel(amount->text().toStdString() +
                   (x11Selection ? " yen, with the X11 selection" : " yen, no X11 selection"));
}
BENCHMARK(BM_SelectAllAmount)->ArgName("key")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

// Name completion on the same text: the list opening at a key once the names
// are read (0: a store name, 1: a category after the slash, 2: an item
// name), and reading the names, which happens when typing pauses after a
// change, or at once for a list needed before the first pause.

#include "tallyra/editor/NameCompletion.h"
#include "tallyra/settings/Settings.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

void pressKey(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void BM_NameCompletionOpens(benchmark::State& state)
{
    LoadedEditorWindow w;
    tallyra::FrmInput& window = *w.window;
    tallyra::ReceiptEditor* editor = window.editor();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    const struct {
        const char16_t* line;
        QChar key;
    } places[] = {{u"\n\n", u'ス'}, {u"\nにんじん ", u'/'}, {u"\n", u'き'}};
    const auto& place = places[state.range(0)];
    editor->insertPlainText(QString::fromUtf16(place.line));
    auto* popup = window.findChild<QListWidget*>(QStringLiteral("NameCompletion"));
    const auto takeBack = [&] {
        pressKey(editor, Qt::Key_Escape);
        pressKey(editor, Qt::Key_Backspace);
        QApplication::processEvents();
    };
    pressKey(editor, Qt::Key_unknown, place.key); // the first use reads the names
    takeBack();
    for (auto _ : state) {
        pressKey(editor, Qt::Key_unknown, place.key);
        QApplication::processEvents();
        if (!popup->isVisible()) {
            state.SkipWithError("no names offered");
            break;
        }
        state.PauseTiming();
        takeBack();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(popup->count()) + " names");
}
BENCHMARK(BM_NameCompletionOpens)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_NameCompletionReadsNames(benchmark::State& state)
{
    const QString& text = largeTextInMemory(false);
    const tallyra::Settings settings;
    for (auto _ : state) {
        const tallyra::NameCompletion names = tallyra::NameCompletion::fromText(text, settings);
        benchmark::DoNotOptimize(names.lastCategory(QStringLiteral("きゅうり")));
    }
}
BENCHMARK(BM_NameCompletionReadsNames)->Unit(benchmark::kMillisecond);

// A keystroke in the middle of the large text with the lines coloured: the
// editor's own work, the colouring's re-reading and the read-outs, until the
// event loop is idle again. key 0 types a character, 1 a line break (every
// later line moves down one), 2 an opening comment mark; comments 1 is the
// text with comments, their marks set.
void BM_KeystrokeWithColouring(benchmark::State& state)
{
    LoadedEditorWindow w(state.range(1) == 1);
    tallyra::FrmInput& window = *w.window;
    tallyra::ReceiptEditor* editor = window.editor();
    editor->setFocus();
    QTextCursor middle(editor->document()->findBlockByNumber(editor->blockCount() / 2));
    middle.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(middle);
    editor->centerCursor();
    QApplication::processEvents();
    const int key = int(state.range(0));
    for (auto _ : state) {
        if (key == 1)
            pressKey(editor, Qt::Key_Return, QStringLiteral("\r"));
        else
            pressKey(editor, Qt::Key_unknown,
                     key == 2 ? QStringLiteral("「") : QStringLiteral("x"));
        QApplication::processEvents();
        state.PauseTiming();
        pressKey(editor, Qt::Key_Escape);
        pressKey(editor, Qt::Key_Backspace);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeWithColouring)
    ->ArgNames({"key", "comments"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The colouring's part of a keystroke alone: re-reading the receipt around
// a changed line of the large text (comments 1: the text with comments, their
// marks set).
void BM_RereadReceiptAfterAChange(benchmark::State& state)
{
    const bool comments = state.range(0) == 1;
    const QStringList lines = largeTextInMemory(comments).split(QStringLiteral("\r\n"));
    const tallyra::Settings settings = comments ? commentMarks() : tallyra::Settings{};
    tallyra::LineReadingCache cache(
        {[&] { return int(lines.size()); }, [&](int i) { return lines.at(i); }}, settings);
    const int middle = int(lines.size()) / 2;
    cache.reading(middle); // the lines above it are read when it comes into view
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.linesChanged(middle, 1, 1));
}
BENCHMARK(BM_RereadReceiptAfterAChange)
    ->ArgName("comments")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
