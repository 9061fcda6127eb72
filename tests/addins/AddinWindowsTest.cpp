// The add-ins' start-up path, the version window and Prodigo's main window
// with its data range menu and data list, headless.

#include "tests/addins/AddinRows.h"
#include "tests/addins/RangeMenuItems.h"
#include "tests/addins/RecordedMessages.h"

#include "addins/common/AddinRun.h"
#include "addins/common/DataFileWatcher.h"
#include "addins/common/StartData.h"
#include "addins/core/AddinStatusBar.h"
#include "addins/core/FrmDatalist.h"
#include "addins/core/FrmFilter.h"
#include "addins/core/FrmGraph.h"
#include "addins/core/FrmMain.h"
#include "addins/core/RangeListModel.h"
#include "addins/core/WindowOnSession.h"
#include "addins/prodigo/ProdigoProgram.h"
#include "common/widgets/FrmAbout.h"
#include "tests/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace addins;
using namespace addins::test;

namespace {

// ---- start-up -------------------------------------------------------------

class StartDataTest : public ::testing::Test {
protected:
    // Every call writes the same receipt.dat in the temporary folder, replacing what an earlier
    // call wrote; the path is returned for the expected messages.
    QString writeDat(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("receipt.dat"));
        tallyra::test::writeBytes(path, bytes);
        return path;
    }
    // "Prodigo" is the title LoadReceiptDataForStart puts on its messages; an empty result means
    // nothing was loaded and a message was recorded.
    std::optional<DataTable> load(const QString& path)
    {
        return LoadReceiptDataForStart(path, QStringLiteral("Prodigo"), messages);
    }

    // Removed with the fixture, so each test starts in an empty folder.
    QTemporaryDir dir;
    RecordedMessages messages;
};

TEST_F(StartDataTest, ReadErrorsTellTheFileAndLineAndGiveNoTable)
{
    // Built before any file is written, so this path names a file that does not exist yet.
    const QString missing = dir.filePath(QStringLiteral("receipt.dat"));
    EXPECT_FALSE(load(missing));
    const QString shortLine =
        writeDat(datBytes({row("八百屋", "2000/1/1", "10:10", "きゅうり", "食品", 100),
                           QStringLiteral("八百屋,2000/1/2,10:10,なす")}));
    EXPECT_FALSE(load(shortLine));

    // One message per failed load and none for the good first row of the short file.
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& shown : messages.shown) {
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
        EXPECT_EQ(shown.title, u"Prodigo");
        EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    }
    EXPECT_EQ(
        messages.shown[0].text,
        QStringLiteral("receipt.dat 読み込みエラーです。\n%1 が見つかりません。").arg(missing));
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("receipt.dat 読み込みエラーです。\n"
                             "%1 の 2 行目は項目が足りません (7 項目が必要です)。")
                  .arg(shortLine));
}

TEST_F(StartDataTest, AFileWithoutRowsSaysSo)
{
    // Only blank lines: no row at all, so the no-data message comes instead of a read error.
    const QString empty = writeDat(QByteArray("\r\n\r\n"));
    EXPECT_FALSE(load(empty));
    // The file is named: it need not be the one beside the program.
    ASSERT_EQ(messages.texts(),
              QStringList{QStringLiteral("データがありません。\n%1 には読み込める行がありません。")
                              .arg(QFileInfo(empty).absoluteFilePath())});

    // Rows that all had to be left out: the count of them is the reason.
    messages.shown.clear();
    // Month 13 is no date, so the only row is dropped; the no-data message then adds the count, 1
    // row, and the first such line, 1.
    EXPECT_FALSE(load(writeDat(datBytes({row("a", "2000/13/1", "10:10", "x", "", 1)}))));
    ASSERT_EQ(messages.texts(),
              QStringList{QStringLiteral("データがありません。\n%1 には読み込める行がありません。\n"
                                         "日付の読めない行が 1 行あり、集計から除きました "
                                         "(最初は 1 行目)。")
                              .arg(QFileInfo(dir.filePath("receipt.dat")).absoluteFilePath())});
}

TEST_F(StartDataTest, RowsLeftOutAreToldOnceAndTheRestIsGiven)
{
    const std::optional<DataTable> table = load(writeDat(datBytes(
        {row("a", "2000/1/1", "10:10", "x", "", 1), row("a", "2000/2/30", "10:10", "y", "", 2),
         row("a", "", "10:10", "z", "", 3), row("a", "2000/1/3", "10:10", "w", "", 4)})));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Information, not Critical, since a table is still returned.
    EXPECT_EQ(messages.shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(messages.shown[0].text,
              u"日付の読めない行が 2 行あり、集計から除きました (最初は 2 行目)。");

    messages.shown.clear();
    // A file whose rows all read gives no message at all.
    ASSERT_TRUE(load(writeDat(datBytes({row("a", "2000/1/1", "10:10", "x", "", 1)}))));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(StartData, TheDataFileIsInTheProgramFolder)
{
    EXPECT_EQ(ProgramFolderDataFile(), QCoreApplication::applicationDirPath() + "/receipt.dat");
}

TEST(StartData, TheDataFileNamedOnTheCommandLine)
{
    // With no arguments the file beside the program is used.
    EXPECT_EQ(DataFileFromArguments({}), ProgramFolderDataFile());
    EXPECT_EQ(DataFileFromArguments({"/home/a b/receipt.dat"}), u"/home/a b/receipt.dat");
    // A launcher that split the path at its spaces.
    EXPECT_EQ(DataFileFromArguments({"/home/a", "b/My", "Data/receipt.dat"}),
              u"/home/a b/My Data/receipt.dat");
}

// Every add-in starts the same way: on the file its arguments name, else
// on the one of the program folder; nothing opens on a file that cannot be read.
TEST_F(StartDataTest, AnAddinOpensOnTheFileItsArgumentsName)
{
    // The folder name holds a space, so splitting the path at spaces below gives two arguments
    // that must be joined again.
    const QString folder = dir.filePath(QStringLiteral("my data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/receipt.dat");
    tallyra::test::writeBytes(path, datBytes({row("a", "2000/1/1", "10:10", "x", "", 1),
                                              row("b", "2000/1/2", "10:10", "y", "", 2)}));
    // Does nothing on show, replaceRows and tell, so StartAddin can be checked without any widget.
    struct NoWindow : RunningAddin {
        void show() override {}
        void replaceRows(DataTable) override {}
        void tell(const QString&) override {}
    };
    // Stays -1 while the factory has not been called.
    int opened = -1;
    // The factory keeps the count of rows it was given, which shows the file it was started on.
    const AddinStart counting{QStringLiteral("Test"), [&](DataTable rows, AddinMessages&) {
                                  opened = rows.rowCount();
                                  return std::make_unique<NoWindow>();
                              }};
    // A launcher may have split the path at its space.
    EXPECT_TRUE(StartAddin(path.split(u' '), counting, messages));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(messages.shown.empty());

    opened = -1;
    // Empty arguments fall back to the program folder's receipt.dat, which the test never writes:
    // loading fails, the factory is not called, and one message titled with the add-in's name
    // names that file.
    EXPECT_FALSE(StartAddin({}, counting, messages));
    EXPECT_EQ(opened, -1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, u"Test");
    EXPECT_TRUE(messages.shown[0].text.contains(ProgramFolderDataFile()));

    // Prodigo's own start, on the shared main window.
    messages.shown.clear();
    // MainWindowAddin turns the program into an AddinStart that opens the shared FrmMain; a
    // non-null result means the window was made.
    const std::unique_ptr<RunningAddin> prodigo =
        StartAddin({path}, MainWindowAddin(prodigo::ProdigoProgram()), messages);
    ASSERT_TRUE(prodigo);
    EXPECT_TRUE(messages.shown.empty());
}

// A running add-in reads its file again when Tallyra replaces it, and says so.
TEST_F(StartDataTest, ARunningAddinFollowsItsFile)
{
    const QString path = writeDat(datBytes({row("a", "2000/1/1", "10:10", "x", "", 1)}));
    // PollMs, the watcher's period, also bounds the waits below.
    DataFileWatcher watcher(path);
    const std::unique_ptr<RunningAddin> running =
        StartAddin({path}, MainWindowAddin(prodigo::ProdigoProgram()), messages);
    ASSERT_TRUE(running);
    // The cast relies on MainWindowAddin giving a WindowOnSession<FrmMain>; any other type throws
    // std::bad_cast here.
    auto& window = dynamic_cast<WindowOnSession<FrmMain>&>(*running).window();
    window.show();
    // After this call the list and the status bar follow the file, as the checks below show.
    FollowDataFile(watcher, *running);
    auto* list = window.findChild<QTableView*>(QStringLiteral("ListView1"));
    ASSERT_EQ(list->model()->rowCount(), 1);

    // The new content is written beside the file and renamed over it, so the test covers a file
    // that is replaced, not rewritten in place.
    const QString fresh = path + QStringLiteral(".new");
    tallyra::test::writeBytes(fresh, datBytes({row("a", "2000/1/1", "10:10", "x", "", 1),
                                               row("b", "2000/1/2", "10:10", "y", "", 2)}));
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(fresh, path));
    // Three poll periods leave room for a poll that falls just before the rename.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 2; },
                                3 * DataFileWatcher::PollMs));
    EXPECT_EQ(window.statusBar()->currentMessage(), u"receipt.dat を読み込み直しました。");

    QFile::remove(path);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.statusBar()->currentMessage().contains(u"見つかりません"); },
        3 * DataFileWatcher::PollMs));
    EXPECT_EQ(list->model()->rowCount(), 2); // the old data stays
}

// ---- version window -------------------------------------------------------

TEST(FrmAbout, ShowsTitleVersionAndDescriptionAndOkCloses)
{
    // Two version parts are shown as three: 2.5 becomes 2.5.0.
    widgets::FrmAbout about(QStringLiteral("Prodigo"), QStringLiteral("説明の文。"),
                            QVersionNumber(2, 5), nullptr);
    EXPECT_EQ(about.objectName(), u"frmAbout");
    EXPECT_EQ(about.windowTitle(), u"Prodigoのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text(), u"Prodigo");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), u"ﾊﾞｰｼﾞｮﾝ 2.5.0");
    EXPECT_EQ(about.findChild<QLabel*>("lblDescription")->text(), u"説明の文。");
    EXPECT_EQ(widgets::FrmAbout::versionText(QVersionNumber(1, 2, 3)), u"ﾊﾞｰｼﾞｮﾝ 1.2.3");

    // Shown first, so isVisible can be seen turning false after the click.
    about.show();
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u"OK");
    // OK accepts the dialog, which hides it and sets result() to Accepted.
    ok->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// ---- main window ----------------------------------------------------------

// 2003/11 and 2004/2 have rows, 2003/12 and 2004/1 have none.
const QStringList SpanRows = {
    row("八百屋", "2003/11/20", "9:5", "きゅうり", "食品", 100),
    row("魚屋", "2003/11/21", "21:30", "鯵", "魚", 2500),
    row("薬局", "2004/2/3", "10:00", "目薬", "", 98.5),
};

// Members are built in declaration order, so the session, messages and program exist before the
// window is given them.
class FrmMainTest : public ::testing::Test {
protected:
    // Shown at once, so the geometry and visibility checks see a laid-out window.
    FrmMainTest() { window.show(); }

    // A missing child fails the check and null is still returned.
    template <typename T> T* find(const QString& name)
    {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString panel(int i) { return window.statusPanels().panelText(i); }
    // The range submenus are opened first because their items may only exist once a menu was
    // opened, as the long span test shows.
    QAction* action(const QString& name)
    {
        openRangeSubmenus(find<QMenu>("mnuRange"));
        return find<QAction>(name);
    }
    // The first level of the range menu.
    QStringList rangeCaptions()
    {
        // Separators become "-", so their places are checked as well.
        QStringList out;
        for (QAction* a : find<QMenu>("mnuRange")->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    QStringList captionsIn(const QString& submenu)
    {
        QStringList out;
        for (QAction* a : find<QMenu>(submenu)->actions())
            out << a->text();
        return out;
    }
    // Collected over every level after opening the submenus; one name is expected, since one range
    // is chosen at a time.
    QStringList checkedRangeItems()
    {
        QStringList out;
        openRangeSubmenus(find<QMenu>("mnuRange"));
        for (QAction* a : rangeItemsUnder(find<QMenu>("mnuRange")))
            if (a->isChecked())
                out << a->objectName();
        return out;
    }
    QTableView* list() { return find<QTableView>("ListView1"); }

    // Rows from 2003/11 to 2004/2; the month menus list each month in between, also the two
    // without rows.
    AddinSession session = sessionOf(SpanRows);
    RecordedMessages messages;
    AddinProgram program = prodigo::ProdigoProgram();
    FrmMain window{session, program, messages};
};

TEST_F(FrmMainTest, StartsOnAllRowsWithTheRangeMenuBuilt)
{
    EXPECT_EQ(window.windowTitle(), u"Prodigo");
    // Years are shown with a leading space, then one submenu of months per year.
    EXPECT_EQ(rangeCaptions(), QStringList({"すべて", "-", " 2003年", " 2004年", "-",
                                            "2003年の各月", "2004年の各月"}));
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuALLrange"});
    EXPECT_EQ(captionsIn("mnuMonthsof_2003"), QStringList({"2003年11月", "2003年12月"}));
    EXPECT_EQ(captionsIn("mnuMonthsof_2004"), QStringList({"2004年1月", "2004年2月"}));
    EXPECT_EQ(action("mnuYearrange_2")->text(), u" 2004年");
    // Months are numbered from 1 across the whole span: 2003/11 is 1, so 2004/2 is 4; years
    // likewise, 2004 is 2.
    EXPECT_EQ(action("mnuMonthrange_4")->text(), u"2004年2月");
    EXPECT_EQ(panel(1), u"リストの合計 2,699円"); // 2698.5 rounds half away from zero
    EXPECT_EQ(panel(2), u"データ範囲: すべて");
    EXPECT_EQ(list()->model()->rowCount(), 3);

    const QStringList menus = [&] {
        QStringList out;
        for (QAction* a : window.menuBar()->actions())
            out << a->text();
        return out;
    }();
    EXPECT_EQ(menus, QStringList({"ﾌｧｲﾙ(&F)", "データ範囲(&R)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(action("mnuExit")->text(), u"終了(&X)");
    EXPECT_EQ(action("mnuArrange")->text(), u"画面上に整理");
    EXPECT_EQ(action("mnuAbout")->text(), u"バージョン情報");
}

TEST_F(FrmMainTest, ARangeClickCutsListsAndDrawsTheRange)
{
    auto* stores = find<QListWidget>("StoreLists");
    ASSERT_EQ(stores->count(), 3);
    auto* scroll = find<QScrollBar>("HScroll1");

    // 2003 keeps the first two rows: 100 + 2500 = 2600.
    action("mnuYearrange_1")->trigger();
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuYearrange_1"});
    EXPECT_EQ(panel(2), u"データ範囲:  2003年");
    EXPECT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(list()->model()->index(1, RangeListModel::Store).data().toString(), u"魚屋");
    EXPECT_EQ(panel(1), u"リストの合計 2,600円");

    // A month without rows: an empty list and graph, and a total that says nothing.
    action("mnuMonthrange_2")->trigger();
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuMonthrange_2"});
    EXPECT_EQ(panel(2), u"データ範囲: 2003年12月");
    EXPECT_EQ(list()->model()->rowCount(), 0);
    // With no rows the amount is left out before 円, not written as 0.
    EXPECT_EQ(panel(1), u"リストの合計 円");
    EXPECT_TRUE(scroll->isHidden());

    action("mnuMonthrange_4")->trigger();
    EXPECT_EQ(list()->model()->rowCount(), 1);
    // 98.5 rounds half away from zero to 99.
    EXPECT_EQ(panel(1), u"リストの合計 99円");
    // The filter lists keep every name of the file.
    EXPECT_EQ(stores->count(), 3);

    action("mnuALLrange")->trigger();
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuALLrange"});
    EXPECT_EQ(list()->model()->rowCount(), 3);
}

// A replaced file keeps the range and the filter where they still exist.
TEST_F(FrmMainTest, ReplacedRowsKeepTheRangeAndTheTickedNames)
{
    auto* stores = find<QListWidget>("StoreLists");
    stores->item(2)->setCheckState(Qt::Checked); // 薬局
    action("mnuMonthrange_4")->trigger();        // 2004年2月
    ASSERT_EQ(list()->model()->rowCount(), 1);

    // Here the span starts at 2003/12, so 2004/2 becomes month 3 and 2004/3 is added to the 2004
    // submenu.
    session.replaceRows(tableOf({row("魚屋", "2003/12/21", "21:30", "鯵", "魚", 2500),
                                 row("薬局", "2004/2/3", "10:00", "目薬", "", 98.5),
                                 row("薬局", "2004/2/9", "10:00", "湿布", "", 500),
                                 row("八百屋", "2004/3/1", "9:5", "なす", "食品", 80)}));
    // Must follow replaceRows: it rebuilds the menus and applies the range and the ticked names to
    // the new rows.
    window.rowsReplaced();
    EXPECT_EQ(rangeCaptions(), QStringList({"すべて", "-", " 2003年", " 2004年", "-",
                                            "2003年の各月", "2004年の各月"}));
    openRangeSubmenus(find<QMenu>("mnuRange"));
    EXPECT_EQ(captionsIn("mnuMonthsof_2004"), QStringList({"2004年1月", "2004年2月", "2004年3月"}));
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuMonthrange_3"});
    EXPECT_EQ(panel(2), u"データ範囲: 2004年2月");
    // The two 2004/2 rows: 98.5 + 500 = 598.5, shown as 599.
    EXPECT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(panel(1), u"リストの合計 599円");
    QStringList ticked;
    for (int i = 0; i < stores->count(); ++i)
        if (stores->item(i)->checkState() == Qt::Checked)
            ticked << stores->item(i)->text();
    EXPECT_EQ(ticked, QStringList{"薬局"});
    // One entry per row of the range; both rows are 薬局's, so both are marked.
    EXPECT_EQ(session.marked(), (std::vector<char>{1, 1})); // the filter applies to the new rows

    // A month that is gone: all rows.
    session.replaceRows(tableOf({row("魚屋", "2003/12/21", "21:30", "鯵", "魚", 2500)}));
    // 2004/2 no longer exists, so the range falls back to すべて.
    window.rowsReplaced();
    EXPECT_EQ(checkedRangeItems(), QStringList{"mnuALLrange"});
    EXPECT_EQ(list()->model()->rowCount(), 1);
}

// A small main window still leaves the filter's date box room for a date.
TEST_F(FrmMainTest, ASmallWindowLeavesTheDateBoxItsDate)
{
    // arrangeChildren lays the children out for the new size; tab 2 holds the date box, and
    // processEvents lets the layout settle before measuring.
    window.resize(760, 520);
    window.arrangeChildren();
    find<QTabWidget>("tabMain")->setCurrentIndex(2);
    QApplication::processEvents();
    auto* date = find<QLineEdit>("Dayinputtext");
    // Room for the widest date plus 8 pixels for the frame.
    EXPECT_GE(date->width(),
              date->fontMetrics().horizontalAdvance(QStringLiteral("2000/12/31")) + 8)
        << date->width();
}

TEST_F(FrmMainTest, TheDataListShowsRowsAndHighlightsTheMarkedOnes)
{
    const QAbstractItemModel* model = list()->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"店名", "日付", "時間", "明細", "分類", "金額"}));
    const QStringList firstRow = [&] {
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->index(0, c).data().toString();
        return out;
    }();
    // The date gains its weekday, 9:5 becomes 09:05, and whole amounts show no decimals while 98.5
    // keeps them.
    EXPECT_EQ(firstRow,
              QStringList({"八百屋", "2003/11/20 (木)", "09:05", "きゅうり", "食品", "100"}));
    EXPECT_EQ(model->index(2, RangeListModel::Amount).data().toString(), u"98.5");
    EXPECT_EQ(model->index(2, RangeListModel::Amount).data(Qt::TextAlignmentRole).toInt() &
                  Qt::AlignRight,
              Qt::AlignRight);
    // Nothing is ticked yet, so no row has a background.
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(model->index(r, 0).data(Qt::BackgroundRole).isValid()) << r;

    // Checking a store marks its rows in the list at once.
    auto* stores = find<QListWidget>("StoreLists");
    // Item 1 is 魚屋, the store of row 1 in the list.
    stores->item(1)->setCheckState(Qt::Checked);
    // Marked rows take the list's active highlight colours; others give an invalid QColor.
    const QColor highlight = list()->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightText =
        list()->palette().color(QPalette::Active, QPalette::HighlightedText);
    for (int r = 0; r < 3; ++r) {
        const bool marked = r == 1;
        EXPECT_EQ(model->index(r, 3).data(Qt::BackgroundRole).value<QColor>(),
                  marked ? highlight : QColor())
            << r;
        EXPECT_EQ(model->index(r, 3).data(Qt::ForegroundRole).value<QColor>(),
                  marked ? highlightText : QColor())
            << r;
    }
    // A new range starts without marks, then the filter marks again.
    action("mnuYearrange_2")->trigger();
    EXPECT_FALSE(model->index(0, 0).data(Qt::BackgroundRole).isValid());
    action("mnuALLrange")->trigger();
    // Back on all rows, 魚屋's row is marked again, since its tick stayed.
    EXPECT_TRUE(model->index(1, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(FrmMainTest, ChildWindowsArePlacedAndArrangedInTheClientArea)
{
    // The viewport, not the whole area, is the space the children share.
    const QSize client = find<QMdiArea>("MDIClient")->viewport()->size();
    const QRect graph = window.graph().parentWidget()->geometry();
    const QRect filter = window.filter().parentWidget()->geometry();
    const QRect data = window.dataList().parentWidget()->geometry();
    // The graph takes the left two thirds at full height less 2 pixels, the filter the upper
    // right, the data list the lower right half.
    EXPECT_EQ(graph.topLeft(), QPoint(0, 0));
    EXPECT_NEAR(graph.width(), client.width() * 2 / 3, 1);
    EXPECT_NEAR(graph.height(), client.height() - 2, 1);
    EXPECT_NEAR(filter.left(), client.width() * 2 / 3, 1);
    EXPECT_NEAR(data.top(), client.height() / 2, 1);

    // Moved and minimized children come back to their places.
    window.filter().parentWidget()->move(40, 50);
    // Each child sits in a QMdiSubWindow, so the cast holds.
    static_cast<QMdiSubWindow*>(window.dataList().parentWidget())->showMinimized();
    action("mnuArrange")->trigger();
    EXPECT_EQ(window.filter().parentWidget()->geometry().topLeft(), filter.topLeft());
    EXPECT_FALSE(window.dataList().parentWidget()->isMinimized());
    EXPECT_NEAR(window.dataList().parentWidget()->height(), client.height() / 2, 1);
    // After arranging, the graph fills the whole height, unlike the 2 pixels less at first.
    EXPECT_NEAR(window.graph().parentWidget()->height(), client.height(), 1);

    // The children stay as long as the main window.
    window.graph().parentWidget()->close();
    // Closing a child leaves it shown.
    EXPECT_TRUE(window.graph().parentWidget()->isVisible());
}

TEST_F(FrmMainTest, TheVersionMenuShowsTheProgramModally)
{
    QString title, version, description;
    bool modal = false;
    // The about dialog is modal and blocks trigger(), so the checks run from a zero timer inside
    // its event loop and click OK to end it; an ASSERT here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        modal = true;
        title = shown->windowTitle();
        version = shown->findChild<QLabel*>("lblVersion")->text();
        description = shown->findChild<QLabel*>("lblDescription")->text();
        shown->findChild<QPushButton*>("cmdOK")->click();
    });
    action("mnuAbout")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, u"Prodigoのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(version, widgets::FrmAbout::versionText(program.version));
    EXPECT_TRUE(version.startsWith(u"ﾊﾞｰｼﾞｮﾝ "));
    EXPECT_EQ(description,
              u"グラフの範囲をマウスで指定することにより、高額商品リストを表示します。");
}

// A span of thousands of years: few items are made, every menu fits the
// screen, and the keys reach the first year and the last month.
class LongSpanRangeMenuTest : public ::testing::Test {
protected:
    // Shown, so menus pop up against a real screen.
    LongSpanRangeMenuTest() { window.show(); }

    // Arrows down to the item with `caption` (or the last item), then opens
    // or chooses it as Right or Return would.
    QMenu* keyTo(QMenu* menu, const QString& caption = QString())
    {
        // Separators are left out because the arrow keys pass over them.
        QList<QAction*> items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a;
        QAction* target = caption.isNull() ? items.back() : nullptr;
        for (QAction* a : items)
            if (a->text() == caption)
                target = a;
        EXPECT_NE(target, nullptr) << caption.toStdString();
        // One press more than there are items reaches any item from any start, and a target never
        // highlighted ends the loop instead of hanging it.
        for (int k = 0; k <= int(items.size()) && menu->activeAction() != target; ++k)
            QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), target);
        if (!target)
            return nullptr;
        if (!target->menu()) {
            QTest::keyClick(menu, Qt::Key_Return);
            return nullptr;
        }
        // Right opens a submenu; Return chose a leaf above and ended the walk with null.
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = target->menu();
        EXPECT_TRUE(sub->isVisible()) << caption.toStdString();
        // On the screen whole, so whatever is highlighted in it can be seen.
        EXPECT_TRUE(free.contains(sub->geometry())) << caption.toStdString();
        return sub;
    }
    QMenu* openRangeMenu()
    {
        QMenu* range = window.findChild<QMenu*>(QStringLiteral("mnuRange"));
        // Popped up at the top left of the free area, so its size decides whether it fits.
        range->popup(free.topLeft());
        EXPECT_TRUE(free.contains(range->geometry()));
        return range;
    }
    QString panel(int i) { return window.statusPanels().panelText(i); }

    // A span from 2001 to 9999: 7999 years.
    AddinSession session = sessionOf({row("八百屋", "2001/1/1", "9:5", "きゅうり", "食品", 100),
                                      row("魚屋", "9999/12/31", "21:30", "鯵", "魚", 2500)});
    RecordedMessages messages;
    AddinProgram program = prodigo::ProdigoProgram();
    FrmMain window{session, program, messages};
    // The free part of the screen, the bound every menu must stay inside.
    QRect free = window.screen()->availableGeometry();
};

TEST_F(LongSpanRangeMenuTest, KeysReachTheLastMonthAndTheFirstYear)
{
    // 7999 × 12 = 95988 months, the number of the last month's action below.
    ASSERT_EQ(session.rangeMenus().months.size(), 7999u * 12u);
    // Fewer than 100 actions although there are 95988 months.
    EXPECT_LT(window.findChildren<QAction*>().size(), 100);

    // The last entry of each level holds the last month.
    QMenu* menu = openRangeMenu();
    QStringList path;
    // Always taking the last item leads down to the last month, where keyTo returns null.
    while (menu) {
        QMenu* next = keyTo(menu);
        if (next)
            path << next->title();
        menu = next;
    }
    EXPECT_EQ(path.back(), u"9999年の各月");
    EXPECT_EQ(panel(2), u"データ範囲: 9999年12月");
    // The range holds only the row of 9999/12/31.
    EXPECT_EQ(session.rowCount(), 1);
    QAction* lastMonth = window.findChild<QAction*>(QStringLiteral("mnuMonthrange_95988"));
    ASSERT_NE(lastMonth, nullptr);
    EXPECT_EQ(lastMonth->text(), u"9999年12月");
    EXPECT_TRUE(lastMonth->isChecked());

    // The first entry after すべて leads to the first year, a run at a time.
    menu = keyTo(openRangeMenu(), QStringLiteral("2001年～2999年"));
    while (menu) {
        const QAction* first = menu->actions().front();
        menu = keyTo(menu, first->text());
    }
    EXPECT_EQ(panel(2), u"データ範囲:  2001年");
    EXPECT_EQ(session.rowCount(), 1);
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("mnuYearrange_1"))->isChecked());
    EXPECT_FALSE(lastMonth->isChecked());
    // Only the menus opened were filled.
    EXPECT_LT(window.findChildren<QAction*>().size(), 200);
}

} // namespace
