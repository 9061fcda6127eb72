// The editor window, headless: files, questions, settings, keys and counts.

#include "tallyra/app/TallyraState.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/EditorLayout.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/FrmSetting.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/prices/FrmItemPrices.h"
#include "tallyra/prices/FrmPriceChanges.h"

#include "common/text/AtomicFileWriter.h"
#include "common/text/Cp932.h"
#include "tests/PrintQt.h"

#include "tests/Fifo.h"
#include "tests/ScriptedDialogs.h"
#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDockWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

using namespace tallyra;

namespace {

using tallyra::test::readBytes;
using tallyra::test::ScriptedDialogs;
using tallyra::test::writeBytes;

// Encodes UTF-8 literals into the Cp932 bytes the editor reads and writes, so file contents can be
// compared byte for byte.
QByteArray cp932(const char* utf8)
{
    return text::encodeCp932(QString::fromUtf8(utf8)).bytes;
}

// Gives each test a fresh program folder, which also serves as the data folder, and a separate
// folder for texts. The window is built on first use, so a test can write the settings file before
// the window exists.
class FrmInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With both folders on one temporary directory, receipt.ini, the .bak backups and
        // receipt.dat all land where the tests can inspect them.
        state.programFolder = programFolder.path();
        state.dataFolder = programFolder.path();
    }
    FrmInput& window()
    {
        // The window is created on first call, after SetUp and after whatever files the test has
        // written by then.
        if (!m_window)
            m_window = std::make_unique<FrmInput>(state, dialogs);
        return *m_window;
    }
    // Builds a path in the texts folder; Japanese names go through fromUtf8 so they reach the file
    // system intact.
    QString path(const char* name) const { return texts.filePath(QString::fromUtf8(name)); }
    QString iniPath() const
    {
        // The settings file has a fixed name in the program folder; tests write it before load and
        // read it back after close.
        return QDir(programFolder.path()).filePath(QStringLiteral("receipt.ini"));
    }

    QTemporaryDir programFolder;
    QTemporaryDir texts;
    TallyraState state;
    // Dialogs driven by the test: it queues answers, chosen files and print outcomes in advance,
    // and afterwards reads back the messages shown, the dialogs' starting paths and what was
    // printed.
    ScriptedDialogs dialogs;

private:
    // Declared last, so it is destroyed first, before the state and the temporary folders it uses.
    std::unique_ptr<FrmInput> m_window;
};

TEST_F(FrmInputTest, StartsOnTheCommandLineFile)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("八百屋\r\n2000/1/1\r\n"));
    window().load({file});
    // The file's final CRLF is dropped on load; saving adds it back, as the save tests show.
    EXPECT_EQ(window().editor()->editorText(), QStringLiteral("八百屋\r\n2000/1/1"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tallyra - ") + file);
    EXPECT_FALSE(window().isModified());
    EXPECT_EQ(state.currentFile, file);
    EXPECT_EQ(state.settings.usefile, file); // opened counts as used, not only saved
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FrmInputTest, MissingLastUsedFileIsReportedAndTheTextStaysNew)
{
    // With no command-line file, load falls back to the usefile entry of the settings file, here a
    // path that does not exist.
    writeBytes(iniPath(), cp932("usefile=/nonexistent/家計.txt\r\n"));
    window().load({});
    // Exactly one message is shown, the read error, and nothing else.
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The file and why it could not be read, as the command line says it.
    const QStringList said = dialogs.messages[0].split(QStringLiteral("\r\n"));
    // The message has three CRLF-separated parts; the third part, the reason, is only checked to
    // be non-empty.
    ASSERT_EQ(said.size(), 3) << dialogs.messages[0].toStdString();
    EXPECT_EQ(said[0], QStringLiteral("ファイル読み込みエラーです。"));
    EXPECT_EQ(said[1], QStringLiteral("/nonexistent/家計.txt"));
    EXPECT_FALSE(said[2].isEmpty());
    // After the failure the window holds a new text: the title says newfile and currentFile holds
    // NewFile.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tallyra - newfile"));
    EXPECT_EQ(state.currentFile, NewFile);
}

TEST_F(FrmInputTest, SaveWritesTheTextAndBacksUpTheOldFile)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("old text\r\n"));
    window().load({file});
    // setEditorText counts as an edit, so the window is modified before saving.
    window().editor()->setEditorText(QStringLiteral("八百屋\r\nきゅうり /食品 \\100 *2"));
    ASSERT_TRUE(window().isModified());
    EXPECT_TRUE(window().SaveTextFile());
    // The save writes Cp932 with CRLF line breaks and adds the final line break that the editor
    // text lacks.
    EXPECT_EQ(readBytes(file), cp932("八百屋\r\nきゅうり /食品 \\100 *2\r\n"));
    // The previous file content is copied to a backup named after the text with .bak, in the data
    // folder rather than beside the text.
    EXPECT_EQ(readBytes(QDir(programFolder.path()).filePath(QStringLiteral("家計.bak"))),
              cp932("old text\r\n"));
    EXPECT_FALSE(window().isModified());
}

TEST_F(FrmInputTest, EmptyOrTinyTextIsSavedOnlyAfterAsking)
{
    const QString file = path("a.txt");
    writeBytes(file, cp932("something long enough\r\n"));
    window().load({file});

    // An empty text brings the zero-length question. Cancel makes SaveTextFile return false and
    // leaves the file's bytes untouched.
    window().editor()->setEditorText(QString());
    dialogs.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window().SaveTextFile());
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral(" テキスト内の文字数がゼロです。\r\n上書きしてもよろしいですか。"));
    EXPECT_EQ(readBytes(file), cp932("something long enough\r\n"));

    // Three characters count as a tiny text and bring a differently worded question; Ok saves
    // anyway.
    window().editor()->setEditorText(QStringLiteral("abc"));
    dialogs.answers = {QMessageBox::Ok};
    EXPECT_TRUE(window().SaveTextFile());
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral(" テキスト内の文字数がわずかです。\r\n上書きしてもよろしいですか。"));
    // ASCII encodes the same in Cp932, so plain bytes can be compared.
    EXPECT_EQ(readBytes(file), QByteArray("abc\r\n"));
}

TEST_F(FrmInputTest, SaveAsAppendsTxtAndKeepsABackup)
{
    // The test starts on a new text, so Save As is the only way to give it a name.
    window().load({});
    window().editor()->setEditorText(QStringLiteral("八百屋\r\n2000/1/1"));
    // The chosen name has no extension, so SaveTextFileAs appends .txt: receipts becomes
    // receipts.txt.
    dialogs.fileToSave = path("receipts");
    EXPECT_TRUE(window().SaveTextFileAs());
    EXPECT_EQ(readBytes(path("receipts.txt")), cp932("八百屋\r\n2000/1/1\r\n"));
    // Save As also writes a backup; with no earlier file, the backup holds the new content.
    EXPECT_EQ(readBytes(QDir(programFolder.path()).filePath(QStringLiteral("receipts.bak"))),
              cp932("八百屋\r\n2000/1/1\r\n"));
    // After Save As the title shows only the file name, while after loading from the command line
    // it shows the full path.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tallyra - receipts.txt"));
    EXPECT_EQ(state.currentFile, path("receipts.txt"));
}

// The keys a desktop user expects, and file dialogs that start where the
// text is.
TEST_F(FrmInputTest, SaveOpenUndoAndRedoKeysAndDialogsStartAtTheText)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("八百屋\r\n"));
    window().load({file});
    window().show();
    window().activateWindow();
    // Shortcuts fire only in the active window, so the test waits for activation before sending
    // Ctrl+S.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ReceiptEditor* editor = window().editor();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("x"));
    // Ctrl+S saves straight to the current file, with no dialog.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBytes(file), cp932("八百屋x\r\n"));
    EXPECT_FALSE(window().isModified());

    // The menu actions are found by object name, and their Japanese captions are checked.
    auto* undo = window().findChild<QAction*>(QStringLiteral("mnuUndo"));
    auto* redo = window().findChild<QAction*>(QStringLiteral("mnuRedo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), QStringLiteral("元に戻す"));
    EXPECT_EQ(redo->text(), QStringLiteral("やり直し"));
    EXPECT_TRUE(undo->isEnabled());
    // Undo still reverts the typed x after the save: saving does not clear the undo history.
    undo->trigger();
    EXPECT_EQ(editor->editorText(), QStringLiteral("八百屋"));
    EXPECT_TRUE(redo->isEnabled());
    // Ctrl+Y is bound to redo.
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->editorText(), QStringLiteral("八百屋x"));

    // Save As starts its dialog at the current text's full path. After it, the current text is
    // 別名.txt, so Open starts at that text's folder, which is the texts folder.
    dialogs.fileToSave = path("別名");
    EXPECT_TRUE(window().SaveTextFileAs());
    dialogs.fileToOpen = file;
    // Ctrl+O opens the scripted file without an unsaved-text question, because Save As has just
    // saved.
    QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(state.currentFile, file);
    // Save As offers the text itself; Open its folder.
    EXPECT_EQ(dialogs.dialogStarts, QStringList({file, texts.path()}));
}

TEST_F(FrmInputTest, SaveAsCsvExportsAndKeepsTheTextFile)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("x\r\n"));
    window().load({file});
    window().editor()->setEditorText(
        QStringLiteral("八百屋\r\n2000/1/1\r\n10:10\r\nきゅうり /食品 \\100 *2"));
    // A .csv name turns Save As into an export with one row per item unit, so *2 gives two
    // identical rows; the export ends with an empty line.
    dialogs.fileToSave = path("data.csv");
    EXPECT_TRUE(window().SaveTextFileAs());
    EXPECT_EQ(readBytes(path("data.csv")),
              cp932("八百屋,2000/1/1,10:10,きゅうり,食品,100,\r\n八百屋,2000/1/"
                    "1,10:10,きゅうり,食品,100,\r\n\r\n"));
    EXPECT_EQ(readBytes(file), cp932("x\r\n")); // the text itself is not written
    // The export leaves the current file and the modified flag as they were.
    EXPECT_EQ(state.currentFile, file);
    EXPECT_TRUE(window().isModified());

    // A text with no receipt data yields no rows. Save As refuses with a message and creates no
    // file.
    window().editor()->setEditorText(QStringLiteral("メモだけ"));
    dialogs.fileToSave = path("empty.csv");
    EXPECT_FALSE(window().SaveTextFileAs());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("データがありません。"));
    EXPECT_FALSE(QFile::exists(path("empty.csv")));
}

TEST_F(FrmInputTest, CloseRequestAsksAboutUnsavedTextAndWritesTheSettings)
{
    window().load({});
    window().show();
    window().editor()->setEditorText(QStringLiteral("まだ保存していない"));
    int ended = 0; // the program ends with the window's close, and only then
    QObject::connect(&window(), &FrmInput::closed, [&] { ++ended; });

    // Cancel at the unsaved-text question keeps the window open. No settings file is written,
    // because settings are saved only when a close goes through.
    dialogs.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window().close());
    EXPECT_FALSE(QFile::exists(iniPath()));

    // Yes on a new text opens Save As; cancelling it keeps the window open.
    dialogs.answers = {QMessageBox::Yes};
    // An empty fileToSave makes the scripted Save As dialog return no file, the same as cancelling
    // it.
    dialogs.fileToSave.clear();
    EXPECT_FALSE(window().close());

    EXPECT_EQ(ended, 0);
    // No discards the text. The close goes through, closed fires exactly once and the settings
    // file is written.
    dialogs.answers = {QMessageBox::No};
    EXPECT_TRUE(window().close());
    EXPECT_EQ(ended, 1);
    const QString ini = text::decodeCp932(readBytes(iniPath())).text;
    // The file begins with a fixed header. With no keywords configured, the saved list is count=1
    // with the entry (Bunruiname).
    EXPECT_TRUE(ini.startsWith(QStringLiteral("\r\n  for  Tallyra  \r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\ncount=1\r\n0=(Bunruiname)\r\n")));
}

TEST_F(FrmInputTest, SettingsFilePlacesTheWindowAndFillsTheKeywordPanel)
{
    // Window geometry is stored in twips at 15 to the pixel: 1500, 900, 9000 and 6000 become 100,
    // 60, 600 and 400 pixels.
    writeBytes(iniPath(),
               cp932("mainleft=1500\r\nmaintop=900\r\nmainwidth=9000\r\nmainheight=6000\r\n"
                     "bunruikeywordsWidth=1500\r\ncount=2\r\n0=食品\r\n1=日用品\r\n"));
    window().load({});
    EXPECT_EQ(window().size(), QSize(600, 400));
    EXPECT_EQ(window().pos(), QPoint(100, 60));
    // Each keyword gets a name label and a function key caption label, numbered from 0. Labels
    // exist only up to count - 1, so with count=2 index 2 is absent.
    auto* name = window().findChild<QLabel*>(QStringLiteral("bunruinames_1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("日用品"));
    EXPECT_NE(window().findChild<QLabel*>(QStringLiteral("Bunruitabstop_1")), nullptr);
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("bunruinames_2")), nullptr);
}

TEST_F(FrmInputTest, FunctionKeyCaptionsShowWhole)
{
    // Keyword i is written as ki, so the settings hold keys 0 to 13 and every caption label from 0
    // to 13 is checked.
    QByteArray ini = "count=14\r\n";
    for (int i = 0; i < 14; ++i)
        ini += QByteArray::number(i) + "=k" + QByteArray::number(i) + "\r\n";
    writeBytes(iniPath(), ini);
    window().load({});
    for (int i = 0; i < 14; ++i) {
        auto* tab = window().findChild<QLabel*>(QStringLiteral("Bunruitabstop_%1").arg(i));
        ASSERT_NE(tab, nullptr) << i;
        // A caption must be at least as wide as its text in the label's own font.
        EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text())) << i;
        // and it stays clear of the keyword beside it
        auto* name = window().findChild<QLabel*>(QStringLiteral("bunruinames_%1").arg(i));
        EXPECT_LE(tab->geometry().right(), name->geometry().left()) << i;
    }
}

TEST_F(FrmInputTest, FunctionKeysInsertKeywordsAndTheYenKeyTypesABackslash)
{
    writeBytes(iniPath(), cp932("count=2\r\n0=食品\r\n1=日用品\r\n"));
    window().load({});
    window().show();
    ReceiptEditor* editor = window().editor();
    editor->setFocus();
    editor->insertPlainText(QStringLiteral("キャベツ "));
    // F1 inserts the first keyword, with a slash in front by default, right after the typed text
    // and space.
    QTest::keyClick(editor, Qt::Key_F1);
    QTest::keyClick(editor, Qt::Key_F3); // only two keywords: nothing happens
    // What a Japanese keyboard layout sends for its yen key.
    QKeyEvent yen(QEvent::KeyPress, Qt::Key_yen, Qt::NoModifier, QString(QChar(0x00A5)));
    QApplication::sendEvent(editor, &yen);
    QTest::keyClicks(editor, QStringLiteral("198"));
    EXPECT_EQ(editor->editorText(), QStringLiteral("キャベツ /食品\\198"));
}

TEST_F(FrmInputTest, CountsAndSelectedAmountFollowTheText)
{
    window().load({});
    window().show();
    ReceiptEditor* editor = window().editor();
    editor->setEditorText(
        QStringLiteral("八百屋\r\n2000/1/1\r\n10:10\r\nきゅうり /食品 \\100 *2\r\n\r\n"
                       "魚屋\r\n2000/1/2\r\n11:00\r\nさんま \\150"));
    auto* lines = window().findChild<QLabel*>(QStringLiteral("gyoulabel"));
    auto* receiptPicture = window().findChild<QLabel*>(QStringLiteral("receiptlabel1"));
    auto* receipts = window().findChild<QLabel*>(QStringLiteral("Receiptlabel2"));
    auto* amount = window().findChild<QLabel*>(QStringLiteral("Yensiguma"));
    // The counts are not live: a click on the line label recounts lines, and a click on the
    // receipt picture fills in the receipt count.
    QTest::mouseClick(lines, Qt::LeftButton);
    // Nine lines: four lines for each receipt plus the blank line between them.
    EXPECT_EQ(lines->text(), QStringLiteral("Lines 9"));
    QTest::mouseClick(receiptPicture, Qt::LeftButton);
    EXPECT_EQ(receipts->text(), QStringLiteral("× 2"));

    editor->selectAll();
    // Selecting everything shows the selected amount: 100 × 2 + 150 = 350.
    EXPECT_EQ(amount->text(), QStringLiteral("350"));
    // Any typing clears both counts until the next click, leaving the line label's bare caption
    // and an empty receipt count.
    QTest::keyClicks(editor, QStringLiteral("x"));
    EXPECT_EQ(lines->text(), QStringLiteral("Lines"));
    EXPECT_TRUE(receipts->text().isEmpty());
}

TEST_F(FrmInputTest, ControlsStandWhereTheLayoutPutsThem)
{
    window().load({});
    window().show();
    window().resize(600, 400);
    QApplication::processEvents();
    const QWidget* base = window().centralWidget();
    // The expected places come from layoutEditor at the client size in twips (pixels × 15), so
    // widget placement must match the layout after rounding.
    const EditorLayout l = layoutEditor(base->width() * 15, base->height() * 15, 1500, 0);
    const QWidget* textbase = window().findChild<QWidget*>(QStringLiteral("Textbase"));
    // The text base stands at 75 / 15 = 5 and 520 / 15 = 34.67, which rounds to 35.
    EXPECT_EQ(textbase->geometry(),
              QRect(5, 35, qRound(l.textbase.width() / 15.0), qRound(l.textbase.height() / 15.0)));
    EXPECT_EQ(window().editor()->width(), qRound(l.textDsp.width() / 15.0));
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("bunruikeywords"))->x(),
              qRound(l.keywordPanel.x() / 15.0));
    // At 600 pixels, which is 9000 twips, the amount's layout rectangle (2460, 180, 1215, 270)
    // divides by 15 into 164, 12, 81, 18.
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("Yensiguma"))->geometry(),
              QRect(164, 12, 81, 18));
}

TEST_F(FrmInputTest, KeywordLabelInsertsOnPressAndKeepsItOnlyOnReleaseInside)
{
    writeBytes(iniPath(), cp932("count=1\r\n0=食品\r\n"));
    window().load({});
    window().show();
    ReceiptEditor* editor = window().editor();
    editor->setEditorText(QStringLiteral("キャベツ "));
    editor->moveCursor(QTextCursor::End);
    auto* label = window().findChild<QLabel*>(QStringLiteral("bunruinames_0"));
    ASSERT_NE(label, nullptr);

    // Pressing a keyword label inserts the keyword and leaves it selected, so the release can
    // decide whether to keep it.
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("/食品"));
    // Releasing inside the label keeps the insertion and leaves the caret after it, with no
    // selection.
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(editor->editorText(), QStringLiteral("キャベツ /食品"));
    EXPECT_FALSE(editor->textCursor().hasSelection());
    EXPECT_EQ(editor->textCursor().position(), editor->editorText().size());

    // Without the slash option, and released outside the label: taken back.
    QTest::mouseClick(window().findChild<QCheckBox*>(QStringLiteral("Bunruioption")),
                      Qt::LeftButton);
    // With the slash option off, the press inserts the bare keyword.
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(editor->editorText(), QStringLiteral("キャベツ /食品食品"));
    // A release at (-20, -20) lies outside the label, so the inserted keyword is taken back.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(editor->editorText(), QStringLiteral("キャベツ /食品"));
}

TEST_F(FrmInputTest, SplitterDragStopsAtItsLimits)
{
    window().load({});
    window().show();
    window().resize(600, 400);
    QApplication::processEvents();
    auto* splitter = window().findChild<QWidget*>(QStringLiteral("cebterseparate"));
    auto* panel = window().findChild<QWidget*>(QStringLiteral("bunruikeywords"));
    ASSERT_NE(splitter, nullptr);
    const int clientWidth = window().centralWidget()->width();

    // A drag 400 pixels to the right would leave the panel almost no room, so it stops at its
    // minimum of 8 pixels, that is 120 twips.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 10));
    QMouseEvent right(QEvent::MouseMove, QPointF(400, 10), splitter->mapToGlobal(QPointF(400, 10)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &right);
    EXPECT_EQ(panel->width(), 8); // 120 twips

    // A drag far to the left is capped so that the panel is the client width less 40 pixels, that
    // is 600 twips.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 10));
    QMouseEvent left(QEvent::MouseMove, QPointF(-2000, 10),
                     splitter->mapToGlobal(QPointF(-2000, 10)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(splitter, &left);
    EXPECT_EQ(panel->width(), clientWidth - 40); // the client width less 600 twips
}

TEST_F(FrmInputTest, PrintingGoesToThePrinterInPagesOrSaysItFailed)
{
    window().load({});
    window().editor()->setEditorText(QStringLiteral("八百屋\r\n2000/1/1"));
    QAction* print = window().findChild<QAction*>(QStringLiteral("mnuPrint"));
    ASSERT_NE(print, nullptr);
    // Printing hands the editor text and a title to the print dialog; with the default outcome no
    // message appears.
    print->trigger();
    EXPECT_EQ(dialogs.printed, QStringList{QStringLiteral("八百屋\r\n2000/1/1")});
    // A new text is printed under the title newfile.
    EXPECT_EQ(dialogs.printTitles, QStringList{QStringLiteral("newfile")});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A failed outcome shows one failure message and nothing else.
    dialogs.printOutcome = EditorDialogs::PrintOutcome::Failed;
    print->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("プリントに失敗しました。")});
}

// Without a printer the pages can go to a PDF file beside the text instead.
TEST_F(FrmInputTest, WithoutAPrinterThePagesCanBeSavedAsPdf)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("八百屋\r\n2000/1/1\r\n"));
    window().load({file});
    QAction* print = window().findChild<QAction*>(QStringLiteral("mnuPrint"));
    // NoPrinter makes printing ask whether to save a PDF instead.
    dialogs.printOutcome = EditorDialogs::PrintOutcome::NoPrinter;

    // No at the question ends printing without opening a file dialog.
    dialogs.answers = {QMessageBox::No};
    print->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "プリンターが見つかりません。\nPDF ファイルに保存しますか。")});
    EXPECT_TRUE(dialogs.dialogStarts.isEmpty());

    dialogs.messages.clear();
    // Yes opens the PDF dialog, which starts at the text's name with .pdf; the scripted answer is
    // that same path.
    dialogs.answers = {QMessageBox::Yes};
    dialogs.pdfToSave = path("家計.pdf");
    print->trigger();
    EXPECT_EQ(dialogs.dialogStarts, QStringList{path("家計.pdf")});
    EXPECT_EQ(dialogs.messages.size(), 1); // the question, and no failure
    QFile pdf(path("家計.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The written file begins with the PDF signature.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // A folder that cannot take the file: said, with the path.
    dialogs.messages.clear();
    dialogs.answers = {QMessageBox::Yes};
    dialogs.pdfToSave = path("no such folder/家計.pdf");
    print->trigger();
    // Two messages are shown: the question, then the failure naming the chosen path.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("PDF ファイルを保存できませんでした。\n") + dialogs.pdfToSave))
        << dialogs.messages.last().toStdString();
}

TEST_F(FrmInputTest, OpenAsksAboutUnsavedTextAndKeepsItWhenTheFileCannotBeRead)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("家計のテキスト\r\n"));
    window().load({file});
    window().editor()->setEditorText(QStringLiteral("書きかけ"));

    // Invalid bytes: the text and the file being edited stay as they were.
    const QString broken = path("broken.txt");
    writeBytes(broken, QByteArray("ok\r\n\xff\xff\r\n"));
    dialogs.fileToOpen = broken;
    // Answers are used in order: No to the unsaved-text question, then Ok on the read error.
    dialogs.answers = {QMessageBox::No, QMessageBox::Ok};
    EXPECT_FALSE(window().OpenTextFile());
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("ファイル ") + file +
                  QStringLiteral(" の内容は変更されています。\r\n保存しますか。"));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("ファイルが読み込めません。\r\n") + broken +
                  QStringLiteral("\r\n2行目に読み取れない文字があります。"));
    EXPECT_EQ(window().editor()->editorText(), QStringLiteral("書きかけ"));
    EXPECT_EQ(state.currentFile, file);

    // Cancel at the question opens nothing.
    dialogs.answers = {QMessageBox::Cancel};
    dialogs.fileToOpen = file;
    EXPECT_FALSE(window().OpenTextFile());
    EXPECT_EQ(window().editor()->editorText(), QStringLiteral("書きかけ"));

    const QString other = path("other.txt");
    writeBytes(other, cp932("別のテキスト\r\n"));
    // No discards the unsaved text, so the other file replaces it, the title changes and the
    // window is unmodified.
    dialogs.answers = {QMessageBox::No};
    dialogs.fileToOpen = other;
    EXPECT_TRUE(window().OpenTextFile());
    EXPECT_EQ(window().editor()->editorText(), QStringLiteral("別のテキスト"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tallyra - other.txt"));
    EXPECT_FALSE(window().isModified());
}

// A FIFO or a folder is no text: the message says so, whether it is the
// text Tallyra starts on or one opened later.
TEST_F(FrmInputTest, ATextThatIsNoRegularFileIsRefusedSayingWhy)
{
    // A named pipe and a folder both carry a .txt name, so only the entry's type can tell them
    // from a text.
    tallyra::test::makeFifo(path("pipe.txt"));
    ASSERT_TRUE(QDir(texts.path()).mkdir(QStringLiteral("folder.txt")));
    for (const QString& file : {path("pipe.txt"), path("folder.txt")}) {
        SCOPED_TRACE(file.toStdString());
        dialogs.messages.clear();
        // A fresh window per case checks the message given at start, apart from the fixture
        // window's Open.
        FrmInput starting(state, dialogs);
        starting.load({file});
        // The reason names the kind of entry: named pipe or folder.
        const QString why = file == path("pipe.txt") ? QStringLiteral("名前付きパイプ")
                                                     : QStringLiteral("フォルダー");
        const QString said = dialogs.messages.value(0);
        EXPECT_TRUE(said.startsWith(QStringLiteral("ファイル読み込みエラーです。\r\n") + file +
                                    QStringLiteral("\r\n")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(why)) << said.toStdString();

        dialogs.messages.clear();
        dialogs.fileToOpen = file;
        // Open refuses the same entries, with the same reason.
        EXPECT_FALSE(window().OpenTextFile());
        EXPECT_TRUE(dialogs.messages.value(0).contains(why))
            << dialogs.messages.value(0).toStdString();
    }
}

// A text saved by another program since it was opened is not silently
// replaced: the save asks first, and Cancel keeps the other program's text.
TEST_F(FrmInputTest, SaveAsksBeforeReplacingATextChangedOnDisk)
{
    const QString file = path("家計.txt");
    const QByteArray other = cp932("他のエディターの変更\r\n");
    const struct {
        const char* how;
        std::function<void()> change;
    } changes[] = {
        {"rewritten in place", [&] { writeBytes(file, other); }},
        // Another Tallyra: a new file of the same size renamed into place.
        {"replaced by a file of the same size",
         [&] {
             text::AtomicFileWriter writer;
             // old text! has exactly as many bytes as old text., so comparing sizes alone would
             // not notice this change.
             ASSERT_TRUE(writer.write(file, cp932("old text!\r\n")));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.how);
        // Each case reloads the file first, so the window starts from what is on disk at that
        // moment.
        writeBytes(file, cp932("old text.\r\n"));
        window().load({file});
        window().editor()->setEditorText(QStringLiteral("my new text, long enough"));
        // The comma operator applies the change first, then reads the changed bytes to compare
        // with after the cancelled save.
        const QByteArray before = (c.change(), readBytes(file));

        dialogs.messages.clear();
        dialogs.answers = {QMessageBox::Cancel};
        // The change on disk brings one question naming the file; Cancel keeps the other program's
        // bytes and leaves the text unsaved.
        EXPECT_FALSE(window().SaveTextFile());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(file) &&
                    dialogs.messages[0].contains(QStringLiteral("変更されています")))
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(readBytes(file), before);
        EXPECT_TRUE(window().isModified());

        // Yes overwrites the changed file with the editor's text.
        dialogs.answers = {QMessageBox::Yes};
        EXPECT_TRUE(window().SaveTextFile());
        EXPECT_EQ(readBytes(file), cp932("my new text, long enough\r\n"));
        // Once written here, the next save has nothing to ask.
        dialogs.messages.clear();
        window().editor()->setEditorText(QStringLiteral("my newer text, long enough"));
        EXPECT_TRUE(window().SaveTextFile());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    }
}

TEST_F(FrmInputTest, MinimisedWindowFontAndKeywordsComeBackFromTheSettingsFile)
{
    // mainwindowstate=1 brings the window back minimised, as isMinimized confirms below.
    writeBytes(iniPath(), cp932("mainwidth=9000\r\nmainheight=6000\r\nmainwindowstate=1\r\n"
                                "textfontname=IPAGothic\r\ntextfontvalue=12\r\n"
                                "count=2\r\n0=食品\r\n1=日用品\r\n"));
    window().load({});
    window().show();
    EXPECT_TRUE(window().isMinimized());
    // The font size read from textfontvalue reaches the editor.
    EXPECT_EQ(window().editor()->font().pointSizeF(), 12);
    EXPECT_TRUE(window().close());
    const QString ini = text::decodeCp932(readBytes(iniPath())).text;
    // After a close while minimised, the file holds mainleft=500 and mainwidth=5000, not the 9000
    // read in; window state, font and keywords come back as read.
    for (const char* line : {"\r\nmainleft=500\r\n", "\r\nmainwidth=5000\r\n",
                             "\r\nmainwindowstate=1\r\n", "\r\ntextfontname=IPAGothic\r\n",
                             "\r\ntextfontvalue=12\r\n", "\r\ncount=2\r\n0=食品\r\n1=日用品\r\n"})
        EXPECT_TRUE(ini.contains(QString::fromUtf8(line))) << line;
}

TEST_F(FrmInputTest, FailedSavesSayWhatFailedAndKeepTheTextUnsaved)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("old\r\n"));
    window().load({file});
    // A character the code page lacks cannot be saved; nothing is written.
    window().editor()->setEditorText(QStringLiteral("ケーキ🍰 \\300"));
    // SaveTextFile returns false, and the message begins with the save failure line followed by
    // the text's path.
    EXPECT_FALSE(window().SaveTextFile());
    EXPECT_TRUE(
        dialogs.messages.last().startsWith(QStringLiteral("保存に失敗しました\r\n") + file));
    EXPECT_TRUE(window().isModified());
    EXPECT_EQ(readBytes(file), cp932("old\r\n"));

    // Save As into a folder that does not exist keeps the file being edited.
    dialogs.fileToSave = path("no/such/folder/new.txt");
    // A missing folder gives a file error, and the current file stays the one loaded.
    EXPECT_FALSE(window().SaveTextFileAs());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("ファイルエラー")));
    EXPECT_EQ(state.currentFile, file);
}

// The CSV export never lands on the text being edited, and neither it nor
// Save As replaces a folder or a FIFO; saving over the edited text is fine.
TEST_F(FrmInputTest, SaveAsRefusesTheEditedTextForCsvAndWhatIsNoRegularFile)
{
    // The edited text is itself a .csv, so exporting to that name would overwrite the text.
    const QString file = path("家計.csv");
    writeBytes(file, cp932("八百屋\r\n2000/1/1\r\n10:10\r\nきゅうり /食品 \\100\r\n"));
    window().load({file});
    ASSERT_EQ(state.currentFile, file);
    tallyra::test::makeFifo(path("pipe.csv"));
    ASSERT_TRUE(QDir(texts.path()).mkdir(QStringLiteral("folder.txt")));
    // The same file written with /./ in its path is refused too, and so are a named pipe and a
    // folder.
    const QStringList refused = {file, texts.path() + QStringLiteral("/./家計.csv"),
                                 path("pipe.csv"), path("folder.txt")};
    for (const QString& chosen : refused) {
        SCOPED_TRACE(chosen.toStdString());
        dialogs.fileToSave = chosen;
        dialogs.messages.clear();
        EXPECT_FALSE(window().SaveTextFileAs());
        const QString said = dialogs.messages.value(0);
        // Each refusal names the chosen path as it was given.
        EXPECT_TRUE(said.contains(chosen)) << said.toStdString();
        EXPECT_EQ(state.currentFile, file);
    }
    EXPECT_EQ(readBytes(file), cp932("八百屋\r\n2000/1/1\r\n10:10\r\nきゅうり /食品 \\100\r\n"));
    // The pipe is still no regular file and the folder is still a folder.
    EXPECT_FALSE(QFileInfo(path("pipe.csv")).isFile());
    EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());

    // A text saved as itself is just saved.
    const QString text = path("家計.txt");
    writeBytes(text, cp932("old\r\n"));
    window().load({text});
    window().editor()->setEditorText(QStringLiteral("new"));
    dialogs.fileToSave = text;
    // Save As onto the current .txt file behaves as an ordinary save.
    EXPECT_TRUE(window().SaveTextFileAs());
    EXPECT_EQ(readBytes(text), cp932("new\r\n"));
}

// Tallyra's own files in the folder in use are never replaced by a text or
// an export, whether they exist yet or the path reaches them through a link.
TEST_F(FrmInputTest, SaveAsRefusesTheSettingsTheDataFileAndTheBackups)
{
    const QString file = path("家計.txt");
    const QByteArray text = cp932("八百屋\r\n2000/1/1\r\n10:10\r\nきゅうり /食品 \\100\r\n");
    writeBytes(file, text);
    window().load({file});
    window().editor()->setEditorText(QStringLiteral("店\r\n2000/1/2\r\n10:10\r\nりんご \\100"));
    const QDir folder(programFolder.path());
    writeBytes(iniPath(), cp932("tax= 5\r\n"));
    writeBytes(folder.filePath(QStringLiteral("家計.bak")), cp932("backup\r\n"));
    writeBytes(folder.filePath(QStringLiteral("receipt.dat")), QByteArray("old data\r\n"));
    // A link to the program folder lets a path in the texts folder reach receipt.ini.
    ASSERT_TRUE(QFile::link(folder.path(), path("linked")));
    // The CSV export through a link to the add-ins' data.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("receipt.dat")), path("data.csv")));
    const struct {
        QString chosen;
        const char* why;
    } cases[] = {
        {iniPath(), "設定ファイル"},
        {path("linked/receipt.ini"), "設定ファイル"},
        {folder.filePath(QStringLiteral("receipt.dat")), "データファイル"},
        {path("data.csv"), "データファイル"},
        {folder.filePath(QStringLiteral("家計.bak")), "バックアップ"},
        {folder.filePath(QStringLiteral("other.BAK")), "バックアップ"},
        {folder.filePath(QStringLiteral("家計.bak.csv")), nullptr}, // an export of its own name
    };
    // Each protected path is refused with its kind named in the message. The last case only has
    // .bak inside its name, so it must save as an ordinary CSV export.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialogs.fileToSave = c.chosen;
        dialogs.messages.clear();
        // A null reason marks a path that must be accepted.
        if (!c.why) {
            EXPECT_TRUE(window().SaveTextFileAs()) << dialogs.messages.value(0).toStdString();
            continue;
        }
        EXPECT_FALSE(window().SaveTextFileAs());
        const QString said = dialogs.messages.value(0);
        EXPECT_TRUE(said.contains(c.chosen) && said.contains(QString::fromUtf8(c.why)))
            << said.toStdString();
        EXPECT_EQ(state.currentFile, file);
    }
    // None of the protected files changed, other.BAK was never created, and the text kept its
    // bytes.
    EXPECT_EQ(readBytes(iniPath()), cp932("tax= 5\r\n"));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("家計.bak"))), cp932("backup\r\n"));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("receipt.dat"))),
              QByteArray("old data\r\n"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("other.BAK"))));
    EXPECT_EQ(readBytes(file), text);
}

// A backup that cannot be written in the program folder is reported under
// its own name, not the text's; the text is then not written either.
TEST_F(FrmInputTest, FailedBackupNamesTheBackupFile)
{
    const QString file = path("家計.txt");
    writeBytes(file, cp932("old\r\n"));
    window().load({file});
    // Pointing the data folder at a missing directory makes the backup fail before the text is
    // touched.
    state.dataFolder = programFolder.filePath(QStringLiteral("gone"));
    window().editor()->setEditorText(QStringLiteral("new text, long enough"));
    dialogs.messages.clear();
    EXPECT_FALSE(window().SaveTextFile());
    // The message must name this backup path, not the text's path.
    const QString backup = state.dataFolder + QStringLiteral("/家計.bak");
    const QString said = dialogs.messages.value(0);
    EXPECT_TRUE(
        said.startsWith(QStringLiteral("保存に失敗しました\r\n") + backup + QStringLiteral("\r\n")))
        << said.toStdString();
    EXPECT_EQ(readBytes(file), cp932("old\r\n"));
    EXPECT_TRUE(window().isModified());
}

TEST_F(FrmInputTest, NarrowWindowKeepsTheCountsInPlace)
{
    window().load({});
    window().show();
    auto* lines = window().findChild<QLabel*>(QStringLiteral("gyoulabel"));
    // The window is first sized to MinLayoutWidth in pixels (twips / 15), to record where the line
    // count stands there.
    window().resize(qRound(MinLayoutWidth / 15.0), 300);
    QApplication::processEvents();
    const int atMinimumWidth = lines->x();
    window().resize(250, 300); // narrower than 4740 twips
    QApplication::processEvents();
    EXPECT_EQ(lines->x(), atMinimumWidth);
}

// Ten thousand receipts of 1,234,567 yen: the largest texts the three
// read-outs meet in practice, at the designed window size and wider.
TEST_F(FrmInputTest, ReadoutsNeitherOverlapNorCutTheirTexts)
{
    window().load({});
    window().show();
    QString text;
    // Each receipt adds five line breaks, so 10000 receipts make 50000 breaks, which is 50001
    // lines.
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("八百屋\r\n2000/1/1\r\n10:10\r\nすいか /食品 \\1234567\r\n\r\n");
    window().editor()->setEditorText(text);
    auto* lines = window().findChild<QLabel*>(QStringLiteral("gyoulabel"));
    auto* receiptPicture = window().findChild<QLabel*>(QStringLiteral("receiptlabel1"));
    auto* receipts = window().findChild<QLabel*>(QStringLiteral("Receiptlabel2"));
    auto* amount = window().findChild<QLabel*>(QStringLiteral("Yensiguma"));
    QTest::mouseClick(lines, Qt::LeftButton);
    QTest::mouseClick(receiptPicture, Qt::LeftButton);
    window().editor()->selectAll();
    ASSERT_EQ(lines->text(), QStringLiteral("Lines 50001"));
    ASSERT_EQ(receipts->text(), QStringLiteral("× 10000"));
    // 1,234,567 × 10000 = 12,345,670,000, which is beyond 32-bit range and is shown with digit
    // grouping.
    ASSERT_EQ(amount->text(), QStringLiteral("12,345,670,000"));

    // 386 × 15 = 5790 twips, the designed client width used in the layout tests, followed by two
    // wider windows.
    for (const int width : {386, 500, 900}) {
        window().resize(width, 300);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "window width " << width);
        // Only direct child labels of the central widget are checked; hidden labels and labels
        // with no text are skipped.
        const QList<QLabel*> readouts =
            window().centralWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QLabel* a : readouts) {
            if (!a->isVisible() || a->text().isEmpty())
                continue;
            EXPECT_GE(a->width(), a->fontMetrics().horizontalAdvance(a->text()))
                << a->objectName().toStdString() << " cut";
            EXPECT_LE(a->geometry().right(), window().centralWidget()->width());
            for (const QLabel* b : readouts) {
                if (a != b && b->isVisible()) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->text().toStdString() << " over " << b->objectName().toStdString();
                }
            }
        }
    }
}

// The price windows read the text as a reload does, with the tax added; a
// second click reads the text again into the window already open.
TEST_F(FrmInputTest, PriceWindowsReadTheTextWithTheTaxAdded)
{
    window().load({});
    // With tax at 10, the 100 and 200 yen prices should show as 110 and 220.
    state.settings.tax = 10;
    state.settings.taxcancel1 = QStringLiteral("内税");
    state.settings.taxcancel2 = QStringLiteral("非課税");
    window().editor()->setEditorText(
        QStringLiteral("店\r\n2023/6/1\r\n茶 \\100\r\n\r\n店\r\n2024/6/1\r\n茶 \\200"));
    window().findChild<QAction*>(QStringLiteral("mnuItemPrices"))->trigger();
    auto* prices = window().findChild<prices::FrmItemPrices*>();
    ASSERT_NE(prices, nullptr);
    EXPECT_TRUE(prices->isVisible());
    // showItem selects 茶. Columns 2 and 3 of the first store row hold its prices with tax added.
    ASSERT_TRUE(prices->showItem(QStringLiteral("茶")));
    auto* stores = prices->findChild<QTreeWidget*>(QStringLiteral("lstStorePrices"));
    EXPECT_EQ(stores->topLevelItem(0)->text(2), QStringLiteral("110円"));
    EXPECT_EQ(stores->topLevelItem(0)->text(3), QStringLiteral("220円"));

    // A second trigger rereads the changed text into the window already open: no new window is
    // made, and 300 becomes 330.
    window().editor()->setEditorText(QStringLiteral("店\r\n2024/6/1\r\n茶 \\300"));
    window().findChild<QAction*>(QStringLiteral("mnuItemPrices"))->trigger();
    EXPECT_EQ(window().findChildren<prices::FrmItemPrices*>().size(), 1);
    EXPECT_EQ(stores->topLevelItem(0)->text(2), QStringLiteral("330円"));

    window().findChild<QAction*>(QStringLiteral("mnuPriceChanges"))->trigger();
    auto* changes = window().findChild<prices::FrmPriceChanges*>();
    ASSERT_NE(changes, nullptr);
    EXPECT_TRUE(changes->isVisible());
    prices->close();
    changes->close();
}

TEST_F(FrmInputTest, ErrorCheckAndFindNextFromTheMenus)
{
    window().load({});
    // The second receipt has no date line. The check's message gives the last date read, then the
    // store and the time as it shows them.
    window().editor()->setEditorText(
        QStringLiteral("A\r\n2000/3/14\r\n10:00\r\nx \\1\r\n\r\nB\r\n11:00\r\ny \\1"));
    window().findChild<QAction*>(QStringLiteral("mnuErrorCheck"))->trigger();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("日付エラー (2000/3/14) B  11:0\r\n"));

    QAction* findNext = window().findChild<QAction*>(QStringLiteral("mnuFindNext"));
    // Positions count each line break as one character. A, 2000/3/14 and 10:00 with their breaks
    // take 18 characters, so after x and a space the first \\1 starts at 20. The next one, in y
    // \\1, starts at 34; after that nothing is found.
    state.searchString = QStringLiteral("\\1");
    window().editor()->moveCursor(QTextCursor::Start);
    findNext->trigger();
    EXPECT_EQ(window().editor()->textCursor().selectionStart(), 20);
    findNext->trigger();
    EXPECT_EQ(window().editor()->textCursor().selectionStart(), 34);
    findNext->trigger();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("文字列が見当たりません。"));

    // The search starts one character after the selection's start, not after its end.
    window().editor()->setEditorText(QStringLiteral("aaa"));
    state.searchString = QStringLiteral("aa");
    window().editor()->moveCursor(QTextCursor::Start);
    window().editor()->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    window().editor()->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    findNext->trigger();
    EXPECT_EQ(window().editor()->textCursor().selectionStart(), 1);
}

TEST_F(FrmInputTest, KeywordEditorRebuildsThePanelOnOkAndAsksAboutTopmostFirst)
{
    // With the window kept on top, editing keywords first asks to turn that off.
    writeBytes(iniPath(), cp932("maintopmost=true\r\ncount=1\r\n0=食品\r\n"));
    window().load({});
    window().editor()->setEditorText(
        QStringLiteral("店\r\n2000/1/1\r\n10:00\r\n洗剤 /日用品 \\500"));
    auto* edit = window().findChild<QPushButton*>(QStringLiteral("bunruikeyedit"));

    // Cancel at the topmost question opens nothing.
    dialogs.answers = {QMessageBox::Cancel};
    QTest::mouseClick(edit, Qt::LeftButton);
    // Cancel opens no keyword editor, and the window stays on top.
    EXPECT_TRUE(dialogs.keywordsShown.isEmpty());
    EXPECT_TRUE(state.settings.maintopmost);

    dialogs.answers = {QMessageBox::Ok};
    // The scripted editor returns this list as the result of editing.
    dialogs.keywordsAfterEditing = QStringList{QStringLiteral("日用品"), QStringLiteral("衣料")};
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(state.settings.maintopmost);
    // The editor receives the current keywords and the categories found in the text: 日用品, from 洗剤
    // /日用品.
    EXPECT_EQ(dialogs.keywordsShown, QStringList{QStringLiteral("食品")});
    EXPECT_EQ(dialogs.extracted, QStringList{QStringLiteral("日用品")});
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("bunruinames_1"))->text(),
              QStringLiteral("衣料"));
    // The rebuilt panel has a label and a menu action for each keyword in the new list.
    EXPECT_NE(window().findChild<QAction*>(QStringLiteral("mnuBunruiname_1")), nullptr);

    // An empty list keeps one empty row; it is saved as no keywords.
    dialogs.keywordsAfterEditing = QStringList();
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("bunruinames_0"))->text(), QString());
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("bunruinames_1")), nullptr);
    EXPECT_TRUE(window().close());
    // The single empty row is written as count=0.
    EXPECT_TRUE(
        text::decodeCp932(readBytes(iniPath())).text.contains(QStringLiteral("\r\ncount=0\r\n")));
}

TEST_F(FrmInputTest, FindDialogSearchesTextOrJumpsToADate)
{
    window().load({});
    window().editor()->setEditorText(QStringLiteral(
        "A\r\n2003/2/10\r\n10:00\r\nりんご \\100\r\n\r\nB\r\n2003/3/1\r\n10:00\r\n\r\n"
        "C\r\n2003/3/20\r\n10:00\r\nりんご \\120"));
    QAction* find = window().findChild<QAction*>(QStringLiteral("mnuFind"));

    // A date given before anything was read is no date.
    dialogs.findAnswer = EditorDialogs::FindRequest{QStringLiteral("りんご"), true, {}};
    find->trigger();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("日付の指定が間違っています。"));

    // The jump lands on 2003/3/20 and selects it, and the requested date becomes the first history
    // entry.
    dialogs.findAnswer = EditorDialogs::FindRequest{QStringLiteral("2003/2/15"), true, {}};
    find->trigger();
    EXPECT_EQ(window().editor()->textCursor().selectedText(), QStringLiteral("2003/3/20"));
    EXPECT_EQ(state.searchHistory.first(), QStringLiteral("2003/2/15"));

    // A date after every receipt finds nothing.
    dialogs.findAnswer = EditorDialogs::FindRequest{QStringLiteral("2004/1/1"), true, {}};
    find->trigger();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("データがありません。"));

    // A text search starts from the top, after the first character.
    window().editor()->moveCursor(QTextCursor::End);
    dialogs.findAnswer = EditorDialogs::FindRequest{QStringLiteral("りんご"), false, {}};
    find->trigger();
    // 18 is the first りんご: A, 2003/2/10 and 10:00 take 18 characters, counting one for each line
    // break.
    EXPECT_EQ(window().editor()->textCursor().selectionStart(), 18);
    EXPECT_EQ(state.searchString, QStringLiteral("りんご"));
    // Four requests were made, and the history holds four entries.
    EXPECT_EQ(state.searchHistory.size(), 4);
}

// Tests the settings dialog on its own, against a plain Settings value that Ok writes into.
class FrmSettingTest : public ::testing::Test {
protected:
    Settings settings;
    ScriptedDialogs dialogs;
    // Buttons and fields are found by the object names the dialog gives them.
    void click(FrmSetting& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    QLineEdit* field(FrmSetting& dialog, const char* name)
    {
        return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
};

TEST_F(FrmSettingTest, OkWritesMarksColourAndFontBack)
{
    FrmSetting dialog(settings, dialogs);
    click(dialog, "Command1"); // the comment marks' default
    EXPECT_EQ(field(dialog, "Text1")->text(), QStringLiteral("「"));
    EXPECT_EQ(field(dialog, "Text2")->text(), QStringLiteral("」"));
    // The scripted colour picker returns this colour when the frame colour sample is clicked.
    dialogs.colourToChoose = QColor(255, 255, 128);
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Picture2")), Qt::LeftButton);
    click(dialog, "Command7"); // the font's default
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Fontsample"))->text(),
              QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("FontValue"))->text(), QStringLiteral("10"));
    click(dialog, "Command2");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.commentA, QStringLiteral("「"));
    EXPECT_EQ(settings.commentB, QStringLiteral("」"));
    // The colour is stored as 0xBBGGRR: red 255, green 255, blue 128 give 0x80FFFF.
    EXPECT_EQ(settings.mainframecolor, 0x80FFFF);
    EXPECT_EQ(settings.textfontname, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(settings.textfontvalue, 10);
}

TEST_F(FrmSettingTest, TaxOutsideZeroToNinetyNineIsQuestioned)
{
    const struct {
        const char* tax;
        std::optional<QMessageBox::StandardButton> answer; // nothing: no question
        bool accepted;
        double stored;
    } cases[] = {
        {"99", std::nullopt, true, 99},        {" 0", std::nullopt, true, 0},
        {"100", QMessageBox::No, true, 0},     {"-1", QMessageBox::No, true, 0},
        {"100", QMessageBox::Yes, false, 100},
    };
    // Each case gets its own Settings and dialogs, so answers and messages do not carry over
    // between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tax);
        Settings s;
        ScriptedDialogs d;
        if (c.answer)
            d.answers = {*c.answer};
        FrmSetting dialog(s, d);
        // Tax from 0 to 99 is taken without a question. Outside that range, No accepts the dialog
        // and stores 0, while Yes leaves it unaccepted with the typed value stored.
        dialog.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QString::fromLatin1(c.tax));
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("<"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        EXPECT_EQ(d.messages.size(), c.answer ? 1 : 0);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(s.tax, c.stored);
        EXPECT_EQ(s.commentA, QStringLiteral("<")); // applied before the question
    }
}

TEST_F(FrmSettingTest, UnusableFontFallsBackToTheProgramsOwn)
{
    FrmSetting dialog(settings, dialogs);
    // A size of 0 cannot be used, so Ok stores the program's own font at 9.75 instead.
    dialog.findChild<QLabel*>(QStringLiteral("FontValue"))->setText(QStringLiteral("0"));
    click(dialog, "Command2");
    EXPECT_EQ(settings.textfontname, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(settings.textfontvalue, 9.75);
}

TEST_F(FrmSettingTest, CancelLeavesEverythingAsItWas)
{
    settings.mainframecolor = 0x123456;
    settings.errorthrow = true;
    settings.tax = 8;
    FrmSetting dialog(settings, dialogs);
    // The tax field shows 8 with a leading space.
    EXPECT_EQ(field(dialog, "Text4")->text(), QStringLiteral(" 8"));
    dialogs.colourToChoose = QColor(Qt::red);
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Picture2")), Qt::LeftButton);
    field(dialog, "Text1")->setText(QStringLiteral("#"));
    // Cancel discards the new colour and comment mark chosen in the dialog.
    click(dialog, "Command3");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings.mainframecolor, 0x123456);
    EXPECT_TRUE(settings.commentA.isEmpty());

    // The hidden options go back as they came.
    FrmSetting again(settings, dialogs);
    // Ok on an untouched dialog writes errorthrow and tax back unchanged.
    click(again, "Command2");
    EXPECT_TRUE(settings.errorthrow);
    EXPECT_EQ(settings.tax, 8);
}

TEST_F(FrmInputTest, SettingsDialogOkRepaintsTheFrameAndRefontsTheText)
{
    window().load({});
    // The scripted settings dialog applies these changes as the user's edits, then accepts.
    dialogs.settingsEdit = [](Settings& s) {
        s.mainframecolor = 0x80FFFF;
        s.textfontname = QStringLiteral("IPAGothic");
        s.textfontvalue = 14;
        s.commentA = QStringLiteral("「");
    };
    window().findChild<QAction*>(QStringLiteral("mnuSettings"))->trigger();
    EXPECT_EQ(window().editor()->font().pointSizeF(), 14);
    // 0x80FFFF read as 0xBBGGRR is red 255, green 255, blue 128, the colour of the frame.
    EXPECT_EQ(window().centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(state.settings.commentA, QStringLiteral("「"));
}

TEST_F(FrmInputTest, HelpMenuOpensTheGuideTheCardAndTheVersion)
{
    // maintopmost makes the modal version window ask before opening.
    writeBytes(iniPath(), cp932("maintopmost=true\r\n"));
    window().load({});
    window().findChild<QAction*>(QStringLiteral("mnuHowTo"))->trigger();
    auto* help = window().findChild<QWidget*>(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    window().findChild<QAction*>(QStringLiteral("mnuFormatCard"))->trigger();
    EXPECT_TRUE(window().findChild<QWidget*>(QStringLiteral("Syosikicard"))->isVisible());

    // The version window is modal: a window kept on top asks first.
    dialogs.answers = {QMessageBox::Cancel};
    window().findChild<QAction*>(QStringLiteral("mnuVersion"))->trigger();
    EXPECT_EQ(dialogs.versionShown, 0);
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("サブウインドウ表示のため、最前列表示を無効にします。"));
    dialogs.answers = {QMessageBox::Ok};
    window().findChild<QAction*>(QStringLiteral("mnuVersion"))->trigger();
    // The second try, answered Ok, shows the version window once.
    EXPECT_EQ(dialogs.versionShown, 1);
    // It says where the files are: here the program folder, a portable one.
    EXPECT_EQ(dialogs.versionDataFolder, QStringLiteral("データの保存先: ") + programFolder.path() +
                                             QStringLiteral(" (プログラムのフォルダー)"));
}

TEST_F(FrmInputTest, MouseInputStripShowsDocksAndIsRemembered)
{
    // The strip's position is stored in twips: 1200 and 2400 become 80 and 160 pixels.
    writeBytes(iniPath(), cp932("mainwidth=9000\r\nmainheight=6000\r\nmouseinputterleft=1200\r\n"
                                "mouseinputtertop=2400\r\nmouseinputtervisible=true\r\n"));
    window().load({});
    window().show();
    QApplication::processEvents();
    auto* strip = window().findChild<QWidget*>(QStringLiteral("inputtools"));
    auto* textbase = window().findChild<QWidget*>(QStringLiteral("Textbase"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->pos(), QPoint(80, 160));
    EXPECT_EQ(textbase->y(), 35); // floating: the text does not move

    // Docking makes the strip span the client width at 27 pixels tall below the 35 pixel row, and
    // pushes the text base down by that height.
    window().findChild<QAction*>(QStringLiteral("mnuDockInput"))->trigger();
    EXPECT_EQ(strip->geometry(), QRect(0, 35, window().centralWidget()->width(), 27));
    EXPECT_EQ(textbase->y(), 35 + 27); // docked: the text starts below it

    // Dragged down and let go far from the toolbar, it floats at its own width.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 105), strip->mapToGlobal(QPointF(5, 105)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(5, 105));
    // Let go 100 pixels lower, the strip floats at y 35 + 100 = 135, at its own width of 386
    // pixels.
    EXPECT_EQ(strip->geometry(), QRect(0, 135, 386, 27));

    window().findChild<QAction*>(QStringLiteral("mnuMouseInput"))->trigger(); // hide
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(window().close());
    const QString ini = text::decodeCp932(readBytes(iniPath())).text;
    // The strip is saved in twips, left 0 and top 135 × 15 = 2025, with visibility false.
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nmouseinputterleft=0\r\nmouseinputtertop=2025\r\n"
                                            "mouseinputtervisible=false\r\n")));
}

TEST_F(FrmInputTest, StripButtonOpensTheToolWhichInsertsAtTheCaret)
{
    window().load({});
    window().show();
    window().editor()->setEditorText(
        QStringLiteral("八百屋\r\n2000/1/1\r\n10:00\r\nりんご \\100\r\n\r\n"));
    // The caret at the end, after the blank line, is where the chosen store goes.
    window().editor()->moveCursor(QTextCursor::End);
    window().findChild<QAction*>(QStringLiteral("mnuMouseInput"))->trigger();
    // The first strip button opens the store tool and stays checked while the tool is in use.
    auto* storeButton = window().findChild<QToolButton*>(QStringLiteral("Toolbar1_1"));
    ASSERT_NE(storeButton, nullptr);
    QTest::mouseClick(storeButton, Qt::LeftButton);
    QWidget* tool = window().inputTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(storeButton->isChecked());
    auto* stores = tool->findChild<QListWidget*>(QStringLiteral("StoreSelect"));
    // The tool lists the stores found in the text: here only 八百屋.
    ASSERT_EQ(stores->count(), 1);
    // A double click inserts the store on its own line at the caret and unchecks the button.
    emit stores->itemDoubleClicked(stores->item(0));
    EXPECT_TRUE(window().editor()->editorText().endsWith(QStringLiteral("\r\n\r\n八百屋\r\n")));
    EXPECT_FALSE(storeButton->isChecked());
}

// Five different mistakes are listed at once, each landing on its line.
TEST_F(FrmInputTest, ProblemsListShowsEveryMistakeAndJumpsToItsLine)
{
    window().load({});
    window().show();
    window().editor()->setEditorText(QStringLiteral(
        "値引き -\\10\r\n\r\n八百屋\r\n2003/5/11\r\n9:05\r\nトマト \\100\r\nきゅうり \\\r\n\r\n"
        "魚屋\r\n2003/5/10\r\n25:10\r\n鯵 \\98\r\n\r\n肉屋\r\n2003/2/30\r\n10:00\r\n豚 \\300"));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    window().findChild<QAction*>(QStringLiteral("mnuProblems"))->trigger();
    auto* dock = window().findChild<QDockWidget*>(QStringLiteral("ProblemsDock"));
    auto* list = window().findChild<QListWidget*>(QStringLiteral("ProblemsList"));
    ASSERT_TRUE(dock->isVisible());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text().section(u'行', 0, 0);
    EXPECT_EQ(shown, QStringList({"1", "7", "9", "11", "15"}));

    // A click puts the caret on the line.
    const QRect fourth = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fourth.center());
    EXPECT_EQ(window().editor()->textCursor().blockNumber(), 10);
    // Enter on an entry does the same.
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(window().editor()->textCursor().blockNumber(), 6);
    EXPECT_TRUE(window().editor()->hasFocus());

    // Mended while typing: the list follows once typing stops.
    QTextCursor c = window().editor()->textCursor();
    c.movePosition(QTextCursor::EndOfBlock);
    window().editor()->setTextCursor(c);
    QTest::keyClicks(window().editor(), QStringLiteral("120"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 4; }, 3000));
}

// The list never takes the text's room: under the text of a narrow window,
// beside that of a wide one, a third of the window at most either way.
TEST_F(FrmInputTest, ProblemsListLeavesTheTextTwoThirdsOfTheWindow)
{
    window().load({});
    window().show();
    auto* dock = window().findChild<QDockWidget*>(QStringLiteral("ProblemsDock"));
    auto* text = window().findChild<QWidget*>(QStringLiteral("TextDsp"));
    QAction* problems = window().findChild<QAction*>(QStringLiteral("mnuProblems"));
    // The window's first size and 1000 × 600 pixels are tried in turn. The list goes below the
    // text when the width is less than three times ProblemsDockMinSideWidth, and beside it
    // otherwise.
    for (const QSize size : {window().size(), QSize(1000, 600)}) {
        dock->close();
        window().resize(size);
        QApplication::processEvents();
        problems->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(dock->isVisible());
        const bool below = window().dockWidgetArea(dock) == Qt::BottomDockWidgetArea;
        EXPECT_EQ(below, size.width() < 3 * ProblemsDockMinSideWidth) << size.width();
        if (below) {
            // Below the text, the list takes at most a third of the height, with one pixel allowed
            // for rounding.
            EXPECT_LE(dock->height(), window().height() / 3 + 1);
            EXPECT_GE(text->width(), window().width() * 2 / 3);
        } else {
            EXPECT_LE(dock->width(), window().width() / 3 + 1);
            // Beside the text, the list takes at most a third of the width, and the text keeps at
            // least half of it.
            EXPECT_GE(text->width(), window().width() / 2);
        }
    }
}

// Each line is coloured for what the reader takes it for, as it is typed;
// the menu item turns it off and on.
TEST_F(FrmInputTest, LinesAreColouredForWhatTheyAreRead)
{
    window().load({});
    window().show();
    ReceiptEditor* editor = window().editor();
    editor->setEditorText(QStringLiteral("八百屋\r\n2003/5/11\r\n9:05\r\nきゅうり /食品 \\100"));
    QApplication::processEvents();
    // Returns the foreground colour the highlighter set at a column of a line, or an invalid
    // colour where it set none.
    const auto colourAt = [&](int line, int column) -> QColor {
        const QTextBlock block = editor->document()->findBlockByNumber(line);
        for (const QTextLayout::FormatRange& r : block.layout()->formats())
            if (column >= r.start && column < r.start + r.length &&
                r.format.hasProperty(QTextFormat::ForegroundBrush))
                return r.format.foreground().color();
        return {};
    };
    // In きゅうり /食品 \\100, column 6 is 食 and column 9 is the backslash.
    const QColor store = colourAt(0, 0), date = colourAt(1, 0), category = colourAt(3, 6),
                 amount = colourAt(3, 9);
    EXPECT_TRUE(store.isValid());
    EXPECT_NE(store, date);
    EXPECT_NE(category, amount);
    EXPECT_FALSE(colourAt(3, 0).isValid()); // the item's name in the text colour

    // Typed at the end: a new block's first line reads as a store line (the
    // last block of a text needs no date), its second as an item.
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    editor->setTextCursor(end);
    // Two Returns start a new block after a blank line; Escape closes any completion list, so Fish
    // stays as typed.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("Fish"));
    QTest::keyClick(editor, Qt::Key_Escape); // no completion taken
    QApplication::processEvents();
    EXPECT_EQ(colourAt(5, 0), store);
    // A line under it that is no date makes it a store line no more.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("memo"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("Meat"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_NE(colourAt(5, 0), store);
    EXPECT_EQ(editor->editorText().count(QStringLiteral("\r\n")), 8); // the text is untouched

    // Turning highlighting off removes the colours at once; turning it back on recolours once
    // events are processed.
    window().findChild<QAction*>(QStringLiteral("mnuHighlight"))->trigger();
    EXPECT_FALSE(colourAt(0, 0).isValid());
    window().findChild<QAction*>(QStringLiteral("mnuHighlight"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(colourAt(0, 0), store);
}

// A long text shows its first lines at once and comes in whole: by itself
// between events, or at once when anything reads or types into it.
TEST_F(FrmInputTest, ALongTextShowsAtOnceAndComesInWhole)
{
    QStringList receipts;
    // 6000 four-line receipts joined by blank lines make 6000 × 5 - 1 = 29999 lines.
    for (int i = 0; i < 6000; ++i)
        receipts << QStringLiteral("八百屋\r\n2000/1/1\r\n10:00\r\nきゅうり \\1");
    const QString text = receipts.join(QStringLiteral("\r\n\r\n"));
    const QString file = path("long.txt");
    writeBytes(file, text::encodeCp932(text).bytes);

    window().load({file});
    window().show();
    ReceiptEditor* editor = window().editor();
    // A long file comes in by pieces: just after load, fewer than all 29999 blocks are in.
    ASSERT_TRUE(editor->isLoading());
    EXPECT_LT(editor->blockCount(), 29999);
    // Typed at the start of the whole text; the text as read is no edit to undo.
    QTest::keyClick(editor, Qt::Key_X);
    // The key press has pulled in the rest of the text before inserting x.
    EXPECT_FALSE(editor->isLoading());
    EXPECT_EQ(editor->editorText(), QStringLiteral("x") + text);
    EXPECT_TRUE(window().isModified());
    // Undo removes only the x; the text as loaded is not an undo step.
    editor->undo();
    EXPECT_EQ(editor->editorText(), text);
    EXPECT_FALSE(editor->document()->isUndoAvailable());

    // Left alone, loading finishes between events within ten seconds, unmodified and with nothing
    // to undo.
    window().load({file});
    ASSERT_TRUE(editor->isLoading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isLoading(); }, 10000));
    EXPECT_EQ(editor->blockCount(), 29999);
    EXPECT_FALSE(window().isModified());
    EXPECT_FALSE(editor->document()->isUndoAvailable());
    // Read while coming in: the whole text.
    window().load({file});
    // editorText returns the whole text even while loading is still under way.
    EXPECT_EQ(editor->editorText(), text);

    // A line or a word still to come is reached all the same.
    window().load({file});
    ASSERT_TRUE(editor->isLoading());
    EXPECT_TRUE(editor->putCaretOnLine(29990));
    EXPECT_EQ(editor->textCursor().blockNumber(), 29990);
    window().load({file});
    ASSERT_TRUE(editor->isLoading());
    // moveCaretToEnd reaches the last block, 29998 counting from 0.
    editor->moveCaretToEnd();
    EXPECT_EQ(editor->textCursor().blockNumber(), 29998);
}

} // namespace
