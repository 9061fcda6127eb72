// Name completion: the names a text offers and their order, the caret's
// place on a line, and the list driven with the keyboard in the editor.

#include "tallyra/app/TallyraState.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/NameCompletion.h"
#include "tallyra/editor/NameCompletionPopup.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/settings/Settings.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

QString u16(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Row counts: stores 八百屋 3, 八百政 4, 薬局 5; categories 薬 5, 食品 4, 野菜 1,
// 菓子 1; items 風邪薬 5, きゅうり 3, キャベツ 3, きなこ 1. キャベツ's last row
// has no category; the comment holds a name that is not one.
QString threeReceipts()
{
    return receiptLines({u"八百屋", u"2000/1/1", u"10:10", u"きゅうり /食品 \\100 *2",
                         u"キャベツ /野菜 \\200", u"", u"八百政", u"2000/1/2", u"10:00",
                         u"キャベツ /食品 \\200", u"きゅうり /食品 \\100", u"きなこ /菓子 \\80",
                         u"キャベツ \\150", u"", u"薬局", u"2000/1/3", u"9:00",
                         u"風邪薬 /薬 \\1,000 *5", u"「八百長 /食品 \\1」 "});
}

Settings commentSettings()
{
    Settings s;
    s.commentA = QStringLiteral("「");
    s.commentB = QStringLiteral("」");
    return s;
}

TEST(NameCompletion, CaretContextFollowsTheFieldsOfTheLine)
{
    const struct {
        const char16_t* line;
        qsizetype caret; // -1: the end of the line
        bool opensBlock;
        NameKind kind;
        qsizetype start;
        const char16_t* typed;
        bool lineHasCategory;
    } cases[] = {
        {u"　スー", -1, true, NameKind::Store, 1, u"スー", false},
        {u"スー  ", 2, true, NameKind::Store, 0, u"スー", false},
        {u"スーパー", 2, true, NameKind::None, 0, u"", false}, // inside a name
        {u"きゅ", -1, false, NameKind::Item, 0, u"きゅ", false},
        {u"きゅ \\100", 2, false, NameKind::Item, 0, u"きゅ", false},
        {u"きゅ /食品 \\100", 2, false, NameKind::Item, 0, u"きゅ", true},
        {u"きゅうり /", -1, false, NameKind::Category, 6, u"", true},
        {u"きゅうり / 食", -1, false, NameKind::Category, 7, u"食", true},
        {u"文庫本　／書", -1, false, NameKind::Category, 5, u"書", true},
        {u"きゅうり /食 \\100", 7, false, NameKind::Category, 6, u"食", true},
        // the later of the two slashes splits, as the reader splits
        {u"A/B／C", -1, false, NameKind::Category, 4, u"C", true},
        {u"A/B／C", 3, false, NameKind::Item, 0, u"A/B", true},
        {u"きゅうり /食品 \\1", -1, false, NameKind::None, 0, u"", false}, // the amount
        {u"2026/", -1, false, NameKind::None, 0, u"", false},              // a date being typed
        {u"２０２６／１１／", -1, false, NameKind::None, 0, u"", false},
        {u"きゅ", 5, false, NameKind::None, 0, u"", false},
    };
    for (const auto& c : cases) {
        const QString line = u16(c.line);
        const CompletionContext got =
            completionContextAt(line, c.caret < 0 ? line.size() : c.caret, c.opensBlock);
        const CompletionContext want{c.kind, c.start, u16(c.typed), c.lineHasCategory};
        EXPECT_EQ(int(got.kind), int(want.kind)) << line.toStdString() << " @" << c.caret;
        if (want.kind == NameKind::None)
            continue;
        EXPECT_EQ(got, want) << line.toStdString() << " @" << c.caret << ": " << got.start << " "
                             << got.typed.toStdString();
    }
}

TEST(NameCompletion, OffersTheTextsNamesMostUsedFirst)
{
    const NameCompletion names = NameCompletion::fromText(threeReceipts(), commentSettings());
    const struct {
        NameKind kind;
        const char16_t* typed;
        bool lineHasCategory;
        int limit;
        QStringList want;
    } cases[] = {
        {NameKind::Store, u"八", false, 50, {u16(u"八百政"), u16(u"八百屋")}},
        {NameKind::Store, u"八百屋", false, 50, {}}, // typed in full: nothing to add
        {NameKind::Store, u"", false, 50, {}},       // nothing typed yet
        {NameKind::Category, u"", true, 50, {u16(u"薬"), u16(u"食品"), u16(u"野菜"), u16(u"菓子")}},
        {NameKind::Category, u"", true, 2, {u16(u"薬"), u16(u"食品")}},
        {NameKind::Category, u"食", true, 50, {u16(u"食品")}},
        {NameKind::Item, u"き", false, 50, {u16(u"きゅうり"), u16(u"きなこ")}},
        {NameKind::Item, u"", false, 50, {}},
        {NameKind::Item, u"八", false, 50, {}}, // only in a comment
        // typed in full, yet taking it still brings its category
        {NameKind::Item, u"きなこ", false, 50, {u16(u"きなこ")}},
        {NameKind::Item, u"きなこ", true, 50, {}},
        {NameKind::Item, u"キャベツ", false, 50, {}}, // its last row had no category
    };
    for (const auto& c : cases) {
        const CompletionContext context{c.kind, 0, u16(c.typed), c.lineHasCategory};
        EXPECT_EQ(names.candidates(context, c.limit), c.want)
            << int(c.kind) << " " << context.typed.toStdString() << " limit " << c.limit;
    }
    // Without the comment marks the comment is read as an item line.
    EXPECT_EQ(NameCompletion::fromText(threeReceipts(), Settings())
                  .candidates({NameKind::Item, 0, u16(u"「八"), false}, 50),
              QStringList{u16(u"「八百長")});
}

TEST(NameCompletion, AnItemNameBringsTheCategoryOfItsLastRow)
{
    const NameCompletion names = NameCompletion::fromText(threeReceipts(), commentSettings());
    EXPECT_EQ(names.lastCategory(u16(u"きゅうり")), u16(u"食品"));
    EXPECT_EQ(names.lastCategory(u16(u"キャベツ")), QString()); // 野菜, 食品, then none
    EXPECT_EQ(names.lastCategory(u16(u"トマト")), QString());

    const struct {
        CompletionContext context;
        const char16_t* name;
        const char16_t* inserted;
    } cases[] = {
        {{NameKind::Item, 2, u16(u"きゅ"), false}, u"きゅうり", u"きゅうり /食品"},
        {{NameKind::Item, 2, u16(u"きゅ"), true}, u"きゅうり", u"きゅうり"},
        {{NameKind::Item, 0, u16(u"キャ"), false}, u"キャベツ", u"キャベツ"},
        {{NameKind::Store, 0, u16(u"八"), false}, u"八百屋", u"八百屋"},
        {{NameKind::Category, 6, u16(u"菓"), true}, u"菓子", u"菓子"},
    };
    for (const auto& c : cases) {
        const CompletionEdit edit = names.completionFor(c.context, u16(c.name));
        EXPECT_EQ(edit.start, c.context.start);
        EXPECT_EQ(edit.end, c.context.start + c.context.typed.size());
        EXPECT_EQ(edit.text, u16(c.inserted));
    }
}

// Types characters the way a keyboard does, one key event each.
void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

void compose(QWidget* w, const QString& preedit, const QString& commit = {})
{
    QInputMethodEvent e(preedit, {});
    e.setCommitString(commit);
    QApplication::sendEvent(w, &e);
}

class NameCompletionPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        popup = new NameCompletionPopup(&editor, settings);
        editor.setEditorText(threeReceipts());
        editor.show();
        editor.setFocus();
        editor.moveCursor(QTextCursor::End);
    }
    QString caretLine() const { return editor.textCursor().block().text(); }
    QStringList offered() const
    {
        QStringList names;
        for (int i = 0; i < popup->count(); ++i)
            names << popup->item(i)->text();
        return popup->isVisible() ? names : QStringList();
    }
    void newBlock() { editor.insertPlainText(QStringLiteral("\n\n")); }

    Settings settings = commentSettings();
    ReceiptEditor editor;
    NameCompletionPopup* popup = nullptr; // the editor's
};

TEST_F(NameCompletionPopupTest, AStoreNameIsOfferedNarrowedAndTakenWithEnter)
{
    newBlock();
    type(&editor, u16(u"八"));
    EXPECT_EQ(popup->objectName(), QStringLiteral("NameCompletion"));
    EXPECT_EQ(offered(), (QStringList{u16(u"八百政"), u16(u"八百屋")}));
    type(&editor, u16(u"百屋")); // typed in full: nothing left to offer
    EXPECT_EQ(offered(), QStringList());
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(offered(), QStringList()); // taking out does not open the list
    type(&editor, u16(u"百"));
    EXPECT_EQ(offered(), (QStringList{u16(u"八百政"), u16(u"八百屋")}));

    const int lines = editor.blockCount();
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(caretLine(), u16(u"八百屋"));
    EXPECT_EQ(editor.blockCount(), lines); // Enter took the name, no line break
    EXPECT_FALSE(popup->isVisible());
    QTest::keyClick(&editor, Qt::Key_Return); // closed: Enter breaks the line again
    EXPECT_EQ(editor.blockCount(), lines + 1);
}

// A name typed in full and ended with Enter stays as typed, whether typed
// key by key or committed by an input method; Enter takes a name only once
// the arrows went into the list.
TEST_F(NameCompletionPopupTest, EnterEndsTheLineUnlessTheArrowsWentIntoTheList)
{
    for (const bool inputMethod : {false, true}) {
        newBlock();
        if (inputMethod)
            compose(&editor, QString(), u16(u"八百"));
        else
            type(&editor, u16(u"八百"));
        ASSERT_EQ(offered(), (QStringList{u16(u"八百政"), u16(u"八百屋")}));
        const int lines = editor.blockCount();
        QTest::keyClick(&editor, Qt::Key_Return);
        EXPECT_EQ(editor.blockCount(), lines + 1);
        EXPECT_EQ(editor.document()->findBlockByNumber(lines - 1).text(), u16(u"八百"));
        EXPECT_FALSE(popup->isVisible());
    }
    // Into the list and back to the first name: Enter takes it.
    newBlock();
    type(&editor, u16(u"八百"));
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Up);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(caretLine(), u16(u"八百政"));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(NameCompletionPopupTest, TabTakesACategoryAfterTheSlash)
{
    editor.insertPlainText(QStringLiteral("\n"));
    type(&editor, u16(u"湿布 "));
    EXPECT_FALSE(popup->isVisible());
    type(&editor, QStringLiteral("/"));
    EXPECT_EQ(offered(), (QStringList{u16(u"薬"), u16(u"食品"), u16(u"野菜"), u16(u"菓子")}));
    type(&editor, u16(u"菓"));
    EXPECT_EQ(offered(), QStringList{u16(u"菓子")});
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(caretLine(), u16(u"湿布 /菓子"));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(NameCompletionPopupTest, AnItemNameFillsInItsCategoryWhenTheLineHasNone)
{
    editor.insertPlainText(QStringLiteral("\n"));
    type(&editor, u16(u"きゅ"));
    EXPECT_EQ(offered(), QStringList{u16(u"きゅうり /食品")});
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(caretLine(), u16(u"きゅうり /食品"));
    EXPECT_EQ(editor.textCursor().positionInBlock(), caretLine().size());

    // A line that has its category keeps it; the rest of the line stays.
    editor.insertPlainText(QStringLiteral("\nき /野菜 \\100"));
    QTextCursor c = editor.textCursor();
    c.setPosition(c.block().position() + 1);
    editor.setTextCursor(c);
    type(&editor, u16(u"ゅ"));
    EXPECT_EQ(offered(), QStringList{u16(u"きゅうり")});
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(caretLine(), u16(u"きゅうり /野菜 \\100"));
}

TEST_F(NameCompletionPopupTest, EscClosesTheListAndLeavesTheText)
{
    newBlock();
    type(&editor, u16(u"八"));
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(caretLine(), u16(u"八"));
    const int lines = editor.blockCount();
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.blockCount(), lines + 1);
}

TEST_F(NameCompletionPopupTest, NothingIsOfferedOrTakenWhileAnInputMethodComposes)
{
    newBlock();
    compose(&editor, u16(u"はち"));
    EXPECT_FALSE(popup->isVisible());
    compose(&editor, QString(), u16(u"八"));
    EXPECT_EQ(offered(), (QStringList{u16(u"八百政"), u16(u"八百屋")}));

    // Composition starting closes the list; its keys are the input method's.
    compose(&editor, u16(u"ひゃ"));
    EXPECT_FALSE(popup->isVisible());
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(editor.document()->findBlockByNumber(editor.blockCount() - 1).text(), u16(u"八\t"));
}

TEST_F(NameCompletionPopupTest, FunctionKeysStayWithTheKeywordPanel)
{
    QSignalSpy keys(&editor, &ReceiptEditor::functionKeyPressed);
    newBlock();
    type(&editor, u16(u"八"));
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(&editor, Qt::Key_F1);
    QTest::keyClick(&editor, Qt::Key_F12);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys[0][0].toInt(), 0);
    EXPECT_EQ(keys[1][0].toInt(), 11);
    EXPECT_EQ(caretLine(), u16(u"八"));
}

TEST_F(NameCompletionPopupTest, NamesAreReadAgainWhenTypingPausesAndForANewText)
{
    newBlock();
    type(&editor, u16(u"八")); // the first use reads the names
    QTest::keyClick(&editor, Qt::Key_Escape);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    editor.insertPlainText(u16(u"魚屋\n2000/1/4\n8:00\nさんま /魚 \\150\n\n"));
    type(&editor, u16(u"魚"));
    // Not read per key: the new store is not known until typing pauses.
    EXPECT_FALSE(popup->isVisible());
    QTest::qWait(NameCompletionPopup::RereadDelayMs + 200);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_FALSE(popup->isVisible()); // taking out does not open the list
    type(&editor, u16(u"魚"));
    EXPECT_EQ(offered(), QStringList{u16(u"魚屋")});

    // Another text is read at once.
    editor.setEditorText(receiptLines({u"魚河岸", u"2000/1/5", u"7:00", u"さんま /魚 \\150", u""}));
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(QStringLiteral("\n"));
    type(&editor, u16(u"魚"));
    EXPECT_EQ(offered(), QStringList{u16(u"魚河岸")});
}

TEST_F(NameCompletionPopupTest, AListLongerThanItsWindowScrollsToTheHighlightedName)
{
    QStringList lines{QStringLiteral("百貨店"), QStringLiteral("2000/1/1"),
                      QStringLiteral("10:00")};
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("品 /分類%1 \\%2").arg(i).arg(i);
    editor.setEditorText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    editor.moveCursor(QTextCursor::End);
    type(&editor, u16(u"品 /"));
    ASSERT_TRUE(popup->isVisible()); // the scroll bar showing up does not close it
    EXPECT_EQ(popup->count(), 20);
    for (int i = 0; i < 19; ++i)
        QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Down); // stays on the last
    EXPECT_TRUE(popup->visualItemRect(popup->currentItem()).intersects(popup->viewport()->rect()));
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(caretLine(), u16(u"品 /分類20"));
}

TEST(NameCompletionWindow, TheEditorWindowOffersNames)
{
    QTemporaryDir programFolder;
    TallyraState state;
    state.programFolder = programFolder.path();
    state.dataFolder = programFolder.path();
    EditorDialogs dialogs;
    FrmInput window(state, dialogs);
    window.load({});
    window.show();
    window.editor()->setEditorText(threeReceipts() + QStringLiteral("\r\n\r\n"));
    window.editor()->setFocus();
    window.editor()->moveCursor(QTextCursor::End);
    type(window.editor(), u16(u"薬"));
    auto* popup = window.findChild<QListWidget*>(QStringLiteral("NameCompletion"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(window.editor(), Qt::Key_Tab);
    EXPECT_TRUE(window.editor()->editorText().endsWith(u16(u"\r\n\r\n薬局")));
}

} // namespace
