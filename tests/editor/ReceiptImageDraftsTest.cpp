// Receipt images read into the editor with a recognizer that reads a script:
// the menu, drops, the worker and its progress, where the drafts go, the
// picture beside the text and the problems list.

#include "tallyra/app/TallyraState.h"
#include "tallyra/editor/DraftImagePanel.h"
#include "tallyra/editor/DraftLinks.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/imagereading/DraftText.h"
#include "tallyra/imagereading/ReceiptLayout.h"

#include "common/text/Cp932.h"
#include "tests/PrintQt.h"
#include "tests/ScriptedDialogs.h"
#include "tests/TestFiles.h"
#include "tests/imagereading/DraftRows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <atomic>
#include <map>

using namespace tallyra;
using namespace tallyra::imagereading;

namespace {

using tallyra::test::readBytes;
using tallyra::test::ScriptedDialogs;
using tallyra::test::writeBytes;

struct PrintedLine {
    const char16_t* text;
    int height = 24;
};

// The lines a receipt image holds, 36 pixels apart from the top.
RecognisedPage pageOf(const std::vector<PrintedLine>& lines, int width)
{
    RecognisedPage page;
    page.size = QSize(width, 40 + int(lines.size()) * 36 + 40);
    int y = 20;
    for (const PrintedLine& l : lines) {
        page.lines.push_back({QString::fromUtf16(l.text), QRect(30, y, 400, l.height), 0.95, {}});
        y += 36 + l.height - 24;
    }
    return page;
}

// Two receipts told apart by their image's width; the second does not add up.
const std::map<int, RecognisedPage>& pages()
{
    static const std::map<int, RecognisedPage> p = {
        {600, pageOf({{u"スーパーみどり", 40},
                      {u"2026年01月05日 18:42"},
                      {u"牛乳 ¥189"},
                      {u"パン ¥150"},
                      {u"合計 ¥339"}},
                     600)},
        {601, pageOf({{u"ドラッグあお", 40}, {u"2026/01/06 10:05"}, {u"洗剤 ¥398"}, {u"合計 ¥428"}},
                     601)},
    };
    return p;
}

// Reads the page the image's width names; `gate`, when set, is waited on
// before reading the image after the first.
class ScriptRecognizer : public TextRecognizer {
public:
    explicit ScriptRecognizer(QSemaphore* gate) : m_gate(gate) {}
    RecognisedPage recognise(const QImage& image) override
    {
        if (m_gate && m_read++ > 0)
            m_gate->acquire();
        const auto it = pages().find(image.width());
        return it == pages().end() ? RecognisedPage{image.size(), {}} : it->second;
    }

private:
    QSemaphore* m_gate;
    int m_read = 0;
};

class ReceiptImageDraftsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.programFolder = folder.path();
        state.dataFolder = folder.path();
        window = std::make_unique<FrmInput>(state, dialogs);
        window->setRecognizerMaker([this](QString&) -> std::unique_ptr<TextRecognizer> {
            return std::make_unique<ScriptRecognizer>(gate);
        });
        window->load({});
        window->show();
    }
    void TearDown() override
    {
        if (gate)
            gate->release(10); // a run waiting on it ends
        window.reset();
    }

    // A white image of the page's size, saved under `name` whatever its content.
    QString image(const char* name, int width)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QImage picture(pages().at(width).size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        writeBytes(path, bytes);
        return path;
    }
    ReceiptEditor& editor() { return *window->editor(); }
    void putCaretOnLine(int line) { ASSERT_TRUE(editor().putCaretOnLine(line)); }
    // Waits until no run is going on: its progress dialog is gone.
    bool waitForTheRun()
    {
        return QTest::qWaitFor(
            [&] {
                return !window->findChild<QProgressDialog*>(QStringLiteral("ImageReadingProgress"));
            },
            5000);
    }
    void drop(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data->setUrls(urls);
        // As a drag ends over the text: it enters, then drops.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor().viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor().viewport(), &event);
        EXPECT_TRUE(event.isAccepted()) << editor().viewport()->acceptDrops();
        delete data;
    }
    QStringList problemsShown()
    {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("ProblemsList"));
        QStringList shown;
        for (int i = 0; list && i < list->count(); ++i)
            shown << list->item(i)->text();
        return shown;
    }

    QTemporaryDir folder;
    TallyraState state;
    ScriptedDialogs dialogs;
    QSemaphore* gate = nullptr;
    std::unique_ptr<FrmInput> window;
};

const QString Typed = QStringLiteral("八百屋\r\n2026/1/4\r\n大根 / 食品 \\100\r\n\r\n"
                                     "パン屋\r\n2026/1/6\r\nパン / 食品 \\150");
const QString FirstDraft = QStringLiteral("スーパーみどり\r\n2026/1/5\r\n18:42\r\n"
                                          "牛乳 /  \\189\r\nパン / 食品 \\150\r\n\r\n");
// The same without the text's category for パン.
const QString FirstDraftPlain = QStringLiteral("スーパーみどり\r\n2026/1/5\r\n18:42\r\n"
                                               "牛乳 /  \\189\r\nパン /  \\150\r\n\r\n");
const QString SecondDraft =
    QStringLiteral("ドラッグあお\r\n2026/1/6\r\n10:05\r\n洗剤 /  \\398\r\n\r\n");

TEST_F(ReceiptImageDraftsTest, MenuReadsTheChosenImagesBeforeTheCaretsReceiptAsOneUndoStep)
{
    editor().setEditorText(Typed);
    putCaretOnLine(5); // in パン屋's receipt
    dialogs.imagesToOpen = {image("a.png", 600), image("b.png", 601)};
    window->findChild<QAction*>(QStringLiteral("mnuReadImages"))->trigger();
    ASSERT_TRUE(waitForTheRun());
    // パン takes the category the text gives it.
    const QString expected = QStringLiteral("八百屋\r\n2026/1/4\r\n大根 / 食品 \\100\r\n\r\n") +
                             FirstDraft + SecondDraft +
                             QStringLiteral("パン屋\r\n2026/1/6\r\nパン / 食品 \\150");
    EXPECT_EQ(editor().editorText(), expected);
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(editor().textCursor().blockNumber(), 4); // on the first draft

    // Saved and opened again, the drafts' items count as any others.
    const QString saved = folder.filePath(QStringLiteral("家計.txt"));
    dialogs.fileToSave = saved;
    ASSERT_TRUE(window->SaveTextFileAs());
    dialogs.fileToOpen = saved;
    ASSERT_TRUE(window->OpenTextFile());
    const auto rows = tallyra::test::rowsReadBack(editor().editorText());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].store, QStringLiteral("スーパーみどり"));
    EXPECT_EQ(rows[1].time, QStringLiteral("18:42"));
    EXPECT_EQ(rows[2].item, QStringLiteral("パン"));
    EXPECT_EQ(rows[2].category, QStringLiteral("食品"));
    EXPECT_EQ(rows[3].amount, 398);
    EXPECT_EQ(rows[3].date, QStringLiteral("2026/1/6"));
    // The links went with the text they were made in.
    EXPECT_TRUE(draftsInText(*editor().document()).placed.empty());
    EXPECT_EQ(static_cast<DraftImagePanel*>(window->draftImagePanel())->picture()->record(),
              nullptr);

    // One undo takes both drafts out.
    editor().setEditorText(Typed);
    putCaretOnLine(3); // the empty line between the receipts: after it
    dialogs.imagesToOpen = {image("a.png", 600), image("b.png", 601)};
    window->findChild<QAction*>(QStringLiteral("mnuReadImages"))->trigger();
    ASSERT_TRUE(waitForTheRun());
    EXPECT_EQ(editor().editorText(), expected);
    editor().undo();
    EXPECT_EQ(editor().editorText(), Typed);
    QTest::qWait(400); // the text's lines are looked at once it rests
    EXPECT_TRUE(draftsInText(*editor().document()).placed.empty());
    // Redone, the drafts find their pictures again, every line of them.
    editor().redo();
    EXPECT_EQ(editor().editorText(), expected);
    const auto everyLineLinked = [&] {
        const DraftsInText now = draftsInText(*editor().document());
        if (now.placed.size() != 2)
            return false;
        int line = 4;
        for (const PlacedDraft& d : now.placed) {
            for (const int at : d.lines) {
                if (at != line++)
                    return false;
            }
            ++line; // the empty line after a draft
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(everyLineLinked, 2000));
}

TEST_F(ReceiptImageDraftsTest, DraftsUnderTheLastReceiptGetAnEmptyLineBetween)
{
    editor().setEditorText(QStringLiteral("八百屋\r\n大根 \\100\r\n"));
    putCaretOnLine(2);
    window->readReceiptImages({image("a.png", 600)});
    ASSERT_TRUE(waitForTheRun());
    EXPECT_EQ(editor().editorText(),
              QStringLiteral("八百屋\r\n大根 \\100\r\n\r\n") + FirstDraftPlain);
}

TEST_F(ReceiptImageDraftsTest, DropReadsImagesByContentAndOpensTextsAsBefore)
{
    const QString text = file("家計.txt", text::encodeCp932(Typed).bytes);
    // An image named as a text is read as the image it is.
    const QString namedText = image("receipt.txt", 601);
    const QString pdf = file("scan.png", "%PDF-1.7\n%\xe2\xe3\n");

    drop({text});
    EXPECT_EQ(editor().editorText(), Typed);
    EXPECT_EQ(state.currentFile, text);

    putCaretOnLine(0);
    drop({namedText});
    ASSERT_TRUE(waitForTheRun());
    EXPECT_EQ(editor().editorText(), SecondDraft + Typed);
    EXPECT_EQ(state.currentFile, text); // still the text being edited

    // Images and a text together: the images are read, the text is named and left closed.
    const QString other = file("別.txt", text::encodeCp932(QStringLiteral("魚屋")).bytes);
    putCaretOnLine(0);
    drop({other, namedText});
    ASSERT_TRUE(waitForTheRun());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("別.txt")));
    EXPECT_EQ(editor().editorText(), SecondDraft + SecondDraft + Typed);
    // The draft it went before keeps its link on every line, its first too.
    const DraftsInText drafts = draftsInText(*editor().document());
    ASSERT_EQ(drafts.placed.size(), 2u);
    EXPECT_EQ(drafts.placed[0].lines, std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(drafts.placed[1].lines, std::vector<int>({5, 6, 7, 8}));
    EXPECT_EQ(state.currentFile, text);

    // A PDF is said to be one; nothing goes in.
    dialogs.messages.clear();
    const QString before = editor().editorText();
    drop({pdf});
    ASSERT_TRUE(waitForTheRun());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("PDF")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(editor().editorText(), before);
}

TEST_F(ReceiptImageDraftsTest, CancelKeepsTheDraftsAlreadyRead)
{
    QSemaphore held;
    gate = &held;
    window->readReceiptImages({image("a.png", 600), image("b.png", 601), image("c.png", 601)});
    QApplication::processEvents();
    auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("ImageReadingProgress"));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->maximum(), 3);
    // The first image is read; the second waits in the recognizer, and the window goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() == 1; }, 5000));
    EXPECT_TRUE(editor().editorText().isEmpty());
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(editor().editorText(), FirstDraftPlain);
    held.release(10);
    QTest::qWait(100);
    EXPECT_EQ(editor().editorText(), FirstDraftPlain);
}

TEST_F(ReceiptImageDraftsTest, MissingModelIsToldAndNothingGoesIn)
{
    window->setRecognizerMaker([](QString& error) -> std::unique_ptr<TextRecognizer> {
        error = QStringLiteral(
            "日本語の認識モデルがありません。tesseract-ocr-script-jpan を入れてください。");
        return nullptr;
    });
    window->readReceiptImages({image("a.png", 600)});
    ASSERT_TRUE(waitForTheRun());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("tesseract-ocr-script-jpan")));
    EXPECT_TRUE(editor().editorText().isEmpty());
    EXPECT_TRUE(window->draftImagePanel()->isHidden());
}

TEST_F(ReceiptImageDraftsTest, PanelOutlinesTheCaretsLineAndAClickMovesTheCaret)
{
    auto* panel = static_cast<DraftImagePanel*>(window->draftImagePanel());
    EXPECT_TRUE(panel->isHidden()); // until there is a draft
    editor().setEditorText(QStringLiteral("八百屋\r\n大根 \\100"));
    putCaretOnLine(0);
    window->readReceiptImages({image("a.png", 600)});
    ASSERT_TRUE(waitForTheRun());
    ASSERT_TRUE(panel->isVisible());
    DraftPicture* picture = panel->picture();
    picture->resize(300, 400);
    const RecognisedPage& page = pages().at(600);

    // The caret on a draft line outlines that line's box on the picture, just outside it.
    const auto redAt = [&](QPoint at) {
        QImage shot(picture->size(), QImage::Format_RGB32);
        picture->render(&shot);
        const QColor c = shot.pixelColor(at);
        return c.red() > 180 && c.green() < 80 && c.blue() < 80;
    };
    const auto outlineLeft = [&](int pageLine) {
        const QRect box = picture->boxOnWidget(page.lines[std::size_t(pageLine)].box);
        return QPoint(box.left() - 3, box.center().y());
    };
    // Draft lines: store, date, time, 牛乳, パン; the page's: store, date and time, 牛乳, パン.
    const struct {
        int draftLine, pageLine;
    } lines[] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.draftLine);
        putCaretOnLine(l.draftLine);
        for (const auto& other : lines)
            EXPECT_EQ(redAt(outlineLeft(other.pageLine)), other.pageLine == l.pageLine)
                << other.pageLine;
    }

    // Edits above keep the link: the line moves down, its box stays.
    QTextCursor top(editor().document());
    top.insertText(QStringLiteral("メモ\n\n"));
    putCaretOnLine(2 + 3);
    EXPECT_TRUE(redAt(outlineLeft(2)));
    // Off the draft, no outline.
    putCaretOnLine(0);
    EXPECT_FALSE(redAt(outlineLeft(2)));

    // A click on パン's line on the picture puts the caret on its line of the text.
    const QRect pan = picture->boxOnWidget(page.lines[3].box);
    QTest::mouseClick(picture, Qt::LeftButton, {}, pan.center());
    EXPECT_EQ(editor().textCursor().blockNumber(), 2 + 4);
    EXPECT_TRUE(redAt(outlineLeft(3)));
    // Between the lines nothing moves.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(pan.center().x(), pan.bottom() + 5));
    EXPECT_EQ(editor().textCursor().blockNumber(), 2 + 4);

    // The user may close the panel; the next draft brings it back.
    panel->close();
    putCaretOnLine(2 + 3);
    EXPECT_TRUE(panel->isHidden());
    window->readReceiptImages({image("b.png", 601)});
    ASSERT_TRUE(waitForTheRun());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ReceiptImageDraftsTest, ProblemsListNamesDraftsThatDoNotAddUpOrRepeatAReceipt)
{
    editor().setEditorText(QStringLiteral("八百屋\r\n2026/1/7\r\n9:00\r\n大根 \\100"));
    putCaretOnLine(0);
    window->readReceiptImages({image("a.png", 600), image("b.png", 601)});
    ASSERT_TRUE(waitForTheRun());
    // ドラッグあお (line 7) is thirty yen short of its printed total.
    EXPECT_EQ(problemsShown(),
              QStringList({QStringLiteral("7行: 合計 428円 と一致しません（差 -30円）")}));

    // The same image again: both its drafts repeat each other.
    putCaretOnLine(0);
    window->readReceiptImages({image("a.png", 600)});
    ASSERT_TRUE(waitForTheRun());
    auto* list = window->findChild<QListWidget*>(QStringLiteral("ProblemsList"));
    const QString repeated = QStringLiteral("同じレシートがテキストにあります");
    QStringList lines;
    for (const QString& shown : problemsShown())
        if (shown.contains(repeated))
            lines << shown.section(u'行', 0, 0);
    EXPECT_EQ(lines, QStringList({"1", "7"}));
    // A click on the entry goes to its line.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(editor().textCursor().blockNumber(), 6);
}

} // namespace
