// The data manager window, headless: opening, commands, reload, pages, the
// jump into the editor, the filter panel and closing.

#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/FrmDataManager.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/files/SettingsFile.h"

#include "tests/PrintQt.h"
#include "tests/ScriptedDialogs.h"
#include "tests/TestFiles.h"
#include "tests/datamanager/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace tallyra;
using tallyra::test::receiptLines;
using tallyra::test::ScriptedDialogs;
using tallyra::test::sixRows;

namespace {

// Builds an editor holding the six fixture rows and a launcher for the data manager, both rooted
// in one temporary folder, so each test opens a fresh window over the same receipts.
class FrmDataManagerTest : public ::testing::Test {
protected:
    FrmDataManagerTest()
    {
        state.programFolder = dir.path();
        state.dataFolder = dir.path();
        state.currentFile = dir.filePath("家計簿.txt");
        // Links the editor to the launcher; the reload tests show that edits offer mnuReload while
        // the window opened through this link is up, and not after it closes.
        editor.setDataManagerLink(&launcher);
        editor.editor()->setEditorText(sixRows());
    }

    // Opening goes through the launcher, which reloads the editor's text; the returned reference
    // is good only until the window is closed and its posted deletion runs.
    FrmDataManager& openWindow()
    {
        launcher.open();
        EXPECT_NE(launcher.window(), nullptr);
        return *launcher.window();
    }
    template <typename T> T* find(const char* name)
    {
        // Looks the child up by object name anywhere under the data manager window, and marks the
        // test failed, naming the widget, when it is missing.
        T* w = launcher.window()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads the command channel, a line edit whose text the window acts on when it changes.
    QString commander() { return find<QLineEdit>("Commander")->text(); }
    QAction* reloadAction() { return editor.findChild<QAction*>(QStringLiteral("mnuReload")); }
    // Closes the window and lets its deferred deletion run.
    void closeWindow()
    {
        launcher.window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    TallyraState state;
    ScriptedDialogs dialogs;
    FrmInput editor{state, dialogs};
    // Members are built in declaration order and torn down in reverse. So the editor gets an
    // already built state and dialogs, the launcher gets a built editor, and the launcher is
    // destroyed before the editor it points to.
    DataManagerLauncher launcher{state, editor, dialogs};
};

TEST_F(FrmDataManagerTest, OpeningReloadsAndListsTheRows)
{
    FrmDataManager& window = openWindow();
    EXPECT_TRUE(state.dataManagerOpen);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tallyra - データ表示 - 家計簿.txt"));
    // Six parsed rows, and the total is 300 + 200 + 500 + 1000 + 300 + 100 = 2,400.
    EXPECT_EQ(window.dataList().rowCount(), 6);
    EXPECT_EQ(find<QLineEdit>("SumPrice")->text(), QStringLiteral("リストの合計 2,400円"));
    // Opening also exports the rows to receipt.dat in the data folder.
    EXPECT_TRUE(QFile::exists(dir.filePath("receipt.dat")));
    // A reload leaves the page command in the channel, so the next reload is a change again.
    EXPECT_EQ(commander(), QStringLiteral("datalist_on_click"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FrmDataManagerTest, ReloadTwiceInARowReadsTheTextTwice)
{
    FrmDataManager& window = openWindow();
    // Editing the text while the window is open offers the reload.
    EXPECT_FALSE(reloadAction()->isEnabled());
    // Appending an item line to the last receipt gives a seventh row.
    editor.editor()->setEditorText(sixRows() + QStringLiteral("\r\nみかん \\80"));
    EXPECT_TRUE(reloadAction()->isEnabled());
    reloadAction()->trigger();
    EXPECT_EQ(window.dataList().rowCount(), 7);
    // A reload greys the action out until the next edit.
    EXPECT_FALSE(reloadAction()->isEnabled());

    editor.editor()->setEditorText(sixRows());
    // The command channel reloads just as the menu does; the channel still held datalist_on_click,
    // so reload_click counts as a change and runs.
    window.writeCommand(QStringLiteral("reload_click"));
    EXPECT_EQ(window.dataList().rowCount(), 6);
}

TEST_F(FrmDataManagerTest, CommandsOutsideTheTableDoNothing)
{
    FrmDataManager& window = openWindow();
    // Switches to the reports page, which currentView records as 2.
    window.writeCommand(QStringLiteral("syuukei_on_click"));
    EXPECT_EQ(state.currentView, 2);
    auto* list = find<QListWidget>("Syuukeilist");
    EXPECT_EQ(list->count(), 17); // fourteen report rows, an empty row, the header, "(なし)"
    EXPECT_EQ(list->item(16)->text(), QStringLiteral("(なし)"));
    // "(なし)" starts nothing but says where add-ins would be.
    window.OpenReport(16);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages[0].startsWith(QStringLiteral("アドインがインストールされていません。")));
    EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(state.programFolder)));
    dialogs.messages.clear();
    // The term spans the first and last dates of the six rows.
    EXPECT_EQ(find<QLabel>("Termlabel")->text(), QStringLiteral("2026/3/1 ～ 2026/4/7"));
    window.writeCommand(QStringLiteral("listindex3"));
    EXPECT_EQ(list->currentRow(), 3);
    // None of these commands moves the row or the page. listindex14 is refused, and the other
    // three differ from accepted commands only by a capital letter or a trailing space.
    for (const char* ignored : {"listindex14", "Listindex4", "datalist_on_click ", "Reload_click"})
        window.writeCommand(QString::fromLatin1(ignored));
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(state.currentView, 2);

    window.writeCommand(QStringLiteral("doublecheck_on_click"));
    EXPECT_EQ(state.currentView, 1);
    // The page buttons switch the same views as their commands, and the tab bar follows them.
    find<QPushButton>("Syuukei_on")->click();
    EXPECT_EQ(state.currentView, 2);
    find<QPushButton>("Doublecheck_On")->click();
    EXPECT_EQ(state.currentView, 1);
    EXPECT_EQ(find<QTabBar>("TabStripmain")->currentIndex(), 1);
    // A reload shows the page shown last.
    window.writeCommand(QStringLiteral("reload_click"));
    EXPECT_EQ(commander(), QStringLiteral("doublecheck_on_click"));
}

TEST_F(FrmDataManagerTest, TabsShowTheirPagesAndTheFilterButtonOnlyOnTheList)
{
    FrmDataManager& window = openWindow();
    window.show();
    auto* tabs = find<QTabBar>("TabStripmain");
    auto* filter = find<QPushButton>("cmdFilter");
    EXPECT_TRUE(filter->isVisible());
    tabs->setCurrentIndex(1);
    EXPECT_EQ(state.currentView, 1);
    EXPECT_TRUE(find<QWidget>("Checkbase")->isVisible());
    EXPECT_FALSE(filter->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(find<QWidget>("SyuukeiBase")->isVisible());
    // The channel still holds the command of the last reload: only a change runs it.
    window.writeCommand(QStringLiteral("datalist_on_click"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    // An empty command clears the channel, so the same datalist_on_click written next counts as a
    // change and shows the list.
    window.writeCommand(QString());
    window.writeCommand(QStringLiteral("datalist_on_click"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(find<QTreeView>("ListView1")->isVisible());
    EXPECT_TRUE(filter->isVisible());
}

TEST_F(FrmDataManagerTest, TabsStayReachableAndTheListTotalWholeAtAnyWidth)
{
    FrmDataManager& window = openWindow();
    window.show();
    auto* tabs = find<QTabBar>("TabStripmain");
    auto* sum = find<QLineEdit>("SumPrice");
    // At each width the total must show all of its text and the pages must start below it. The
    // centre of every tab must also hit-test to the tab bar rather than to a widget laid over it.
    for (const int width : {420, 560, 900}) {
        SCOPED_TRACE(width);
        tabs->setCurrentIndex(0);
        window.resize(width, 400);
        QApplication::processEvents();
        EXPECT_GE(sum->width(), sum->fontMetrics().horizontalAdvance(sum->text()));
        EXPECT_GE(find<QWidget>("Base")->y(), sum->geometry().bottom());
        for (int i = 0; i < tabs->count(); ++i) {
            const QPoint centre = tabs->mapTo(&window, tabs->tabRect(i).center());
            EXPECT_EQ(window.childAt(centre), tabs) << "tab " << i << " is covered";
        }
        // A real mouse click at the tab's centre, so it has to reach the tab bar through whatever
        // lies on top.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_TRUE(find<QWidget>("SyuukeiBase")->isVisible());
    }
}

TEST_F(FrmDataManagerTest, NameCheckScrollsWhenThePageIsTallerThanThePanel)
{
    FrmDataManager& window = openWindow();
    window.show();
    // At 400 by 120 the name-check panel is far shorter than its page.
    window.resize(400, 120);
    window.writeCommand(QStringLiteral("doublecheck_on_click"));
    auto* picture = find<QWidget>("checkDsp");
    auto* vs = find<QScrollBar>("CheckVS");
    auto* panel = find<QWidget>("Checkpanel");
    // Three stores and five category places: 16 + 12 lines of 13 pixels.
    EXPECT_EQ(picture->height(), 16 + 12 * 13);
    // One scroll step is 15 pixels. Each range is the overhang, of the 172-pixel-tall page and of
    // a page 640 pixels wide, divided by 15 and rounded.
    EXPECT_EQ(vs->maximum(), qRound((picture->height() - panel->height()) / 15.0));
    EXPECT_EQ(find<QScrollBar>("CheckHS")->maximum(), qRound((640 - panel->width()) / 15.0));
    vs->setValue(2);
    // Two steps of 15 pixels move the page up by 30.
    EXPECT_EQ(picture->y(), -30);
    // A resize puts the page back at the top and works the ranges out again.
    window.resize(700, 600);
    EXPECT_EQ(picture->pos(), QPoint(0, 0));
    EXPECT_EQ(vs->maximum(), 0);
}

TEST_F(FrmDataManagerTest, DoubleClickJumpsToTheItemAfterItsDateLine)
{
    FrmDataManager& window = openWindow();
    // Finds the list row showing an item, or −1; jumpToItem takes a row index, not the item text.
    const auto lineOf = [&](const QString& item) {
        for (int line = 0; line < window.dataList().rowCount(); ++line)
            if (window.dataList().cell(line, ListItem) == item)
                return line;
        return -1;
    };
    window.jumpToItem(lineOf(QStringLiteral("ケーキ")));
    // The jump selects the item in the editor text and leaves it as the search string.
    EXPECT_EQ(editor.editor()->textCursor().selectedText(), QStringLiteral("ケーキ"));
    EXPECT_EQ(state.searchString, QStringLiteral("ケーキ"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_NE(launcher.window(), nullptr);

    // The item was renamed in the text since the reload: the find message, the window stays.
    QString text = sixRows();
    editor.editor()->setEditorText(
        text.replace(QStringLiteral("ケーキ"), QStringLiteral("タルト")));
    // The row still names ケーキ from the last reload, while the text now says タルト.
    window.jumpToItem(lineOf(QStringLiteral("ケーキ")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("文字列が見当たりません。")});
    EXPECT_NE(launcher.window(), nullptr);
}

TEST_F(FrmDataManagerTest, JumpWithoutTheDateLineClosesTheWindow)
{
    FrmDataManager& window = openWindow();
    // Replaces the text with one receipt dated 2025/1/1 without a reload, so the list still holds
    // the six rows.
    editor.editor()->setEditorText(QStringLiteral("店A\r\n2025/1/1\r\nパン \\1"));
    window.jumpToItem(5); // 2026/4/7 lies after every date of the text now
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("データがありません。")});
    // The window's deletion is posted, so it has to run before the launcher's pointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(launcher.window(), nullptr);
    EXPECT_FALSE(state.dataManagerOpen);
}

TEST_F(FrmDataManagerTest, JumpFromARowWithoutDateClosesTheWindow)
{
    // A receipt with a store and an item but no date line still parses into one row.
    editor.editor()->setEditorText(QStringLiteral("店A\r\nパン \\100"));
    FrmDataManager& window = openWindow();
    ASSERT_EQ(window.dataList().rowCount(), 1);
    window.jumpToItem(0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("日付の指定が間違っています。")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(launcher.window(), nullptr);
}

TEST_F(FrmDataManagerTest, FilterPanelKeepsTheRowsOfTheTickedConditions)
{
    FrmDataManager& window = openWindow();
    window.show();
    auto* list = find<QTreeView>("ListView1");
    // Emitting the header click sorts by amount, so the later check can see the filter drop the
    // sort.
    emit list->header()->sectionClicked(ListAmount); // sorted by amount first
    EXPECT_EQ(list->header()->sortIndicatorSection(), int(ListAmount));
    QTest::mouseClick(find<QPushButton>("cmdFilter"), Qt::LeftButton);
    QWidget* panel = find<QWidget>("filterdsp");
    EXPECT_TRUE(panel->isVisible());
    // The panel opens flush with the window's right edge.
    EXPECT_EQ(panel->geometry().right(), window.width() - 1);

    auto* storeBox = find<QComboBox>("misesitei");
    EXPECT_FALSE(storeBox->isEnabled());
    // Ticking the store condition enables its box, filled with the three stores.
    find<QCheckBox>("FilterCheck_0")->setChecked(true);
    EXPECT_TRUE(storeBox->isEnabled());
    EXPECT_EQ(storeBox->count(), 3);
    storeBox->setCurrentIndex(0);                       // 店A
    find<QCheckBox>("FilterCheck_3")->setChecked(true); // weekday, nothing chosen: dropped
    find<QCheckBox>("FilterCheck_1")->setChecked(true);
    EXPECT_EQ(find<QLabel>("Termlabel")->text(), QStringLiteral("2026/3/1～2026/4/7"));
    // With 店A, month index 1 leaves only ケーキ, the 1,000-yen row of 店A on 2026/4/5.
    find<QComboBox>("tukisitei")->setCurrentIndex(1); // 2026年04月
    QTest::mouseClick(find<QPushButton>("FilterOK"), Qt::LeftButton);

    EXPECT_EQ(window.dataList().rowCount(), 1);
    EXPECT_EQ(window.dataList().cell(0, ListItem), QStringLiteral("ケーキ"));
    EXPECT_EQ(find<QLineEdit>("SumPrice")->text(), QStringLiteral("リストの合計 1,000円"));
    // The total reads in the normal text colour; the rebuilt list is unsorted
    // and says so.
    EXPECT_TRUE(find<QLineEdit>("SumPrice")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>("SumPrice")->isReadOnly());
    // Sort indicator −1: the filter rebuilt the list without a sort.
    EXPECT_EQ(list->header()->sortIndicatorSection(), -1);
    EXPECT_FALSE(panel->isVisible());
    // Applying the filter unticked the weekday condition that had nothing chosen and kept the
    // store condition ticked.
    EXPECT_FALSE(find<QCheckBox>("FilterCheck_3")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("FilterCheck_0")->isChecked());

    // A reload lists every row again and unticks the conditions.
    window.writeCommand(QStringLiteral("reload_click"));
    EXPECT_EQ(window.dataList().rowCount(), 6);
    EXPECT_FALSE(find<QCheckBox>("FilterCheck_0")->isChecked());
}

TEST_F(FrmDataManagerTest, FilterWithAnUnreadableDateClosesTheWindow)
{
    FrmDataManager& window = openWindow();
    find<QCheckBox>("FilterCheck_2")->setChecked(true);
    find<QLineEdit>("hidukesitei")->setText(QStringLiteral("いつか"));
    // Calls the filter directly, without the OK button and without the panel shown.
    window.applyFilter();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("日付の指定が間違っています。")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(launcher.window(), nullptr);
}

TEST_F(FrmDataManagerTest, AnEmptyTextKeepsThePreviousRowsOnTheList)
{
    FrmDataManager& window = openWindow();
    // Keeps the exported bytes to show that an empty text neither replaces the rows nor rewrites
    // the file.
    const QByteArray exported = tallyra::test::readBytes(dir.filePath("receipt.dat"));
    editor.editor()->setEditorText(QString());
    window.writeCommand(QStringLiteral("reload_click"));
    EXPECT_EQ(window.dataList().rowCount(), 6);
    EXPECT_EQ(tallyra::test::readBytes(dir.filePath("receipt.dat")), exported);
    // Reports and add-ins do nothing without rows.
    window.writeCommand(QStringLiteral("syuukei_on_click"));
    // The report page shows the placeholder term here rather than the kept rows' dates.
    EXPECT_EQ(find<QLabel>("Termlabel")->text(), QStringLiteral("(期間)"));
    window.OpenReport(16);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FrmDataManagerTest, ClosingKeepsThePlacementAndTheEditorLearnsIt)
{
    FrmDataManager& window = openWindow();
    window.setGeometry(100, 80, 500, 400);
    closeWindow();
    EXPECT_FALSE(state.dataManagerOpen);
    // Sizes are kept in twips at 15 a pixel: 500 × 15 = 7,500 and 400 × 15 = 6,000.
    EXPECT_EQ(state.settings.subwidth, 500 * 15);
    EXPECT_EQ(state.settings.subheight, 400 * 15);
    // Closed: edits no longer offer a reload.
    editor.editor()->setEditorText(QStringLiteral("x"));
    EXPECT_FALSE(reloadAction()->isEnabled());
    // Opened again at the same place.
    EXPECT_EQ(openWindow().geometry().size(), QSize(500, 400));
}

TEST_F(FrmDataManagerTest, ClosingTheEditorKeepsTheOpenDataManagersPlacement)
{
    openWindow().setGeometry(120, 90, 520, 410);
    editor.show();
    // Closing the editor also closes the open data manager and writes its size into receipt.ini in
    // the temporary folder: 520 × 15 = 7,800 and 410 × 15 = 6,150.
    EXPECT_TRUE(editor.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(launcher.window(), nullptr);
    const Settings written =
        ReadSettings(QDir(dir.path()).filePath(QStringLiteral("receipt.ini"))).settings;
    EXPECT_EQ(written.subwidth, 520 * 15);
    EXPECT_EQ(written.subheight, 410 * 15);
}

} // namespace
