/*
 * Tests keyword editing at two levels. KeywordListEdit holds a keyword list and a selected row,
 * and inserts, moves and removes around that row. FrmBunruikey is a dialog whose entry line, Enter
 * key and buttons drive the same edits, and it gets extracted categories through a callback that
 * returns an optional list. categoriesByAmount ranks categories from parsed receipts. FrmSeektext
 * fills its search line from a history list and puts the searched text at the top of that history
 * when accepted.
 */
#include "tallyra/editor/FrmBunruikey.h"
#include "tallyra/editor/FrmSeektext.h"
#include "tallyra/editor/KeywordListEdit.h"
#include "tallyra/parser/ParseText.h"

#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

// Builds a QStringList from UTF-16 literals, so expected lists can be written inline.
QStringList list(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* i : items)
        out << QString::fromUtf16(i);
    return out;
}

TEST(KeywordListEdit, InsertMoveAndDelete)
{
    KeywordListEdit none(list({u"日用品", u"衣料"}));
    none.insert(QStringLiteral("食品")); // nothing selected: before the first
    EXPECT_EQ(none.keywords(), list({u"食品", u"日用品", u"衣料"}));
    none.insert(QString()); // an empty text does nothing
    EXPECT_EQ(none.keywords().size(), 3);

    KeywordListEdit second(list({u"日用品", u"衣料"}));
    // With row 1 selected, insert puts the new keyword before it, at index 1.
    second.select(1);
    second.insert(QStringLiteral("食品"));
    EXPECT_EQ(second.keywords(), list({u"日用品", u"食品", u"衣料"}));

    KeywordListEdit empty({});
    empty.insert(QStringLiteral("食品"));
    EXPECT_EQ(empty.keywords(), list({u"食品"}));

    KeywordListEdit moves(list({u"a", u"b", u"c"}));
    moves.select(0);
    moves.moveUp(); // the first stays
    EXPECT_EQ(moves.keywords(), list({u"a", u"b", u"c"}));
    // moveDown swaps the selected keyword with the next one, and the selection follows it to row
    // 1.
    moves.moveDown();
    EXPECT_EQ(moves.keywords(), list({u"b", u"a", u"c"}));
    EXPECT_EQ(moves.selected(), 1);
    moves.select(2);
    moves.moveDown(); // the last stays
    EXPECT_EQ(moves.keywords(), list({u"b", u"a", u"c"}));
    moves.remove(); // the last: the new last is selected
    EXPECT_EQ(moves.keywords(), list({u"b", u"a"}));
    EXPECT_EQ(moves.selected(), 1);
    moves.select(0);
    moves.remove(); // the next takes its place
    EXPECT_EQ(moves.keywords(), list({u"a"}));
    EXPECT_EQ(moves.selected(), 0);
}

TEST(KeywordListEdit, CategoriesComeLargestFirst)
{
    ParseState st;
    ParseResults results;
    // Totals per category decide the order: 500 ranks above 300. The item with no category adds no
    // entry.
    ParseReceiptText(receiptLines({u"店", u"2000/1/1", u"10:00", u"米 /食品 \\300",
                                   u"洗剤 /日用品 \\500", u"ガム \\100"}),
                     Settings{}, st, results);
    EXPECT_EQ(categoriesByAmount(results.itemTable), list({u"日用品", u"食品"}));
}

TEST(FrmBunruikey, ButtonsEditTheListAndExtractionAppendsCheckedCategories)
{
    // The callback stands in for reading categories from the text. It returns two categories, one
    // of which is already in the list.
    FrmBunruikey dialog(list({u"日用品", u"衣料"}), QFont(), [] {
        return std::optional<QStringList>(list({u"日用品", u"食品"}));
    });
    auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* keywords = dialog.findChild<QListWidget*>(QStringLiteral("List1"));
    auto* extracted = dialog.findChild<QListWidget*>(QStringLiteral("List2"));
    const auto click = [&](const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };

    keywords->setCurrentRow(1);
    entry->setText(QStringLiteral("食品"));
    QTest::keyClick(entry, Qt::Key_Return); // Enter inserts like the button
    EXPECT_EQ(dialog.keywords(), list({u"日用品", u"食品", u"衣料"}));
    // Inserting clears the entry line.
    EXPECT_TRUE(entry->text().isEmpty());

    keywords->setCurrentRow(2);
    click("Command2"); // ▲
    EXPECT_EQ(dialog.keywords(), list({u"日用品", u"衣料", u"食品"}));
    // The moved keyword stays selected, now at row 1.
    EXPECT_EQ(keywords->currentRow(), 1);
    click("Command4"); // 削除
    EXPECT_EQ(dialog.keywords(), list({u"日用品", u"食品"}));

    click("Command8"); // テキストから抽出
    ASSERT_EQ(extracted->count(), 2);
    // Extracted categories start checked. Only the checked ones are appended to the end of the
    // keyword list, after which the extracted list is emptied.
    EXPECT_EQ(extracted->item(0)->checkState(), Qt::Checked);
    extracted->item(1)->setCheckState(Qt::Unchecked);
    click("Command7"); // ↑追加挿入
    EXPECT_EQ(dialog.keywords(), list({u"日用品", u"食品", u"日用品"}));
    EXPECT_EQ(extracted->count(), 0);
}

TEST(FrmSeektext, HistoryFillsTheTextAndJumpPutsTheTextOnTop)
{
    FrmSeektext dialog(QStringLiteral("選択"), {QStringLiteral("前回"), QStringLiteral("前々回")},
                       QFont());
    auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("Findstring"));
    auto* history = dialog.findChild<QListWidget*>(QStringLiteral("List1"));
    EXPECT_EQ(text->text(), QStringLiteral("選択"));
    ASSERT_EQ(history->count(), 2);
    // Double-clicking a history entry copies it into the search line.
    emit history->itemDoubleClicked(history->item(1));
    EXPECT_EQ(text->text(), QStringLiteral("前々回"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("findSwitch")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // On accept, the searched text goes on top of the history without its older copy being
    // removed, so it appears twice.
    EXPECT_EQ(dialog.history(), (QStringList{QStringLiteral("前々回"), QStringLiteral("前回"),
                                             QStringLiteral("前々回")}));
    EXPECT_EQ(dialog.size(), QSize(220, 164));
}

TEST(FrmSeektext, EnterInTheTextSearches)
{
    FrmSeektext dialog(QString(), {}, QFont());
    dialog.show();
    auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("Findstring"));
    text->setFocus();
    text->setText(QStringLiteral("牛乳"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.searchText(), QStringLiteral("牛乳"));
    // With an empty starting history, Return in the line accepts the dialog and the history holds
    // only the searched text.
    EXPECT_EQ(dialog.history(), QStringList{QStringLiteral("牛乳")});
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("findSwitch"))->isDefault());
}

} // namespace
