// Lastcart's window: its tabs, the option items of the trends, the copy and
// the version window, headless.

#include "addins/lastcart/FrmLastcart.h"

#include "addins/core/GraphPicture.h"
#include "addins/core/Palette.h"
#include "common/text/Twips.h"
#include "common/widgets/FrmAbout.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace addins;
using namespace addins::test;
using namespace lastcart;
using namespace Qt::StringLiterals;

namespace {

// Passes the store first and fixes the time and item, so the tests vary only date, category, store
// and amount.
QString rowOf(const QString& date, const QString& category, const QString& store, double amount)
{
    return row(store, date, u"10:10"_s, u"品"_s, category, amount);
}

// Three categories and three stores in May, the latest day the 10th.
QStringList threeOfEach()
{
    // Builds 30 rows: on each of ten days, three rows, each category always paired with the same
    // store. The third store name holds a "&" that the menu captions must escape.
    QStringList rows;
    for (int d = 1; d <= 10; ++d) {
        rows << rowOf(u"2003/5/%1"_s.arg(d), u"食品"_s, u"八百屋"_s, 300)
             << rowOf(u"2003/5/%1"_s.arg(d), u"日用品"_s, u"薬局"_s, 500)
             << rowOf(u"2003/5/%1"_s.arg(d), u"外食"_s, u"喫茶&軽食"_s, 200);
    }
    return rows;
}

// session is declared before window, so it is built first and is ready when the window's
// initializer reads it.
class FrmLastcartTest : public ::testing::Test {
protected:
    FrmLastcartTest() : session(sessionOf(threeOfEach())), window(session)
    {
        // Sizing and showing, then handling events, lets layout and the first drawing finish
        // before any test reads geometry or pixels.
        window.resize(900, 600);
        window.show();
        QApplication::processEvents();
    }

    QTabBar* tabs() { return window.findChild<QTabBar*>(u"TabStrip1"_s); }
    QScrollBar* bar(const char* name) { return window.findChild<QScrollBar*>(name); }
    QFrame* graphBase() { return window.findChild<QFrame*>(u"GraphBase"_s); }
    // Handles events after the switch so the tab change reaches the window and its drawing before
    // the test probes them.
    void showTab(int i)
    {
        tabs()->setCurrentIndex(i);
        QApplication::processEvents();
    }
    QStringList optionCaptions()
    {
        QStringList captions;
        // Reads optionItems() afresh on each call, so the captions reflect the tab shown at that
        // moment.
        for (const QAction* item : window.optionItems())
            captions << item->text();
        return captions;
    }
    std::vector<bool> optionChecks()
    {
        std::vector<bool> checks;
        for (const QAction* item : window.optionItems())
            checks.push_back(item->isChecked());
        return checks;
    }
    // How many pixels of the drawing have colour `c`.
    int pixelsOf(const QColor& c)
    {
        // Counts only exact colour matches, so blended edge pixels of a line are not counted.
        const QImage& image = window.picture().surface().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == c;
        }
        return n;
    }

    AddinSession session;
    FrmLastcart window;
};

TEST_F(FrmLastcartTest, OneWindowWithFourTabsAndItsMenus)
{
    EXPECT_EQ(window.objectName(), u"frmGraph");
    EXPECT_EQ(window.windowTitle(), u"Lastcart");
    QStringList captions;
    for (int i = 0; i < tabs()->count(); ++i)
        captions << tabs()->tabText(i);
    EXPECT_EQ(captions, (QStringList{u"一日分分析"_s, u"一か月分の中の一日購入分"_s,
                                     u"分類別支出額推移"_s, u"店名別支出額推移"_s}));
    QStringList menus;
    for (const QAction* a : window.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{u"ﾌｧｲﾙ(&F)"_s, u"ｸﾞﾗﾌ(&G)"_s, u"ﾍﾙﾌﾟ(&H)"_s}));
    EXPECT_EQ(window.findChild<QAction*>(u"mnuExit"_s)->text(), u"終了(&X)");
    EXPECT_EQ(window.findChild<QAction*>(u"mnuCopy"_s)->text(), u"コピー(&C)");
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr);

    // GraphBase below the offsets of the whole window, the tab headers under it.
    const QWidget* client = window.centralWidget();
    const QRect base = graphBase()->geometry();
    // GraphBase sits one pixel in from the client's top-left and is two narrower, one pixel each
    // side; the 45 pixels taken off its height leave room for the tab headers.
    EXPECT_EQ(base.topLeft(), QPoint(1, 1));
    EXPECT_EQ(base.width(), client->width() - 2);
    EXPECT_EQ(base.height(), client->height() - 45);
    EXPECT_EQ(tabs()->geometry().top(), base.bottom() + 1);
    // The tab bar must end inside the client area, not past its bottom.
    EXPECT_LE(tabs()->geometry().bottom(), client->height() - 1);
}

TEST_F(FrmLastcartTest, OptionItemsListTheCategoriesAllShownAndTheStoresFirstOnly)
{
    struct Case {
        int tab;
        QStringList captions;
        std::vector<bool> checks;
    };
    // Tabs are visited out of order, so a tab without items follows one with them and the other
    // way round. This shows the item list is replaced on each switch.
    const std::vector<Case> cases = {
        {0, {}, {}},
        {2, {u"食品"_s, u"日用品"_s, u"外食"_s}, {true, true, true}},
        {1, {}, {}},
        // "&" is shown as it is, not taken for a key.
        {3, {u"八百屋"_s, u"薬局"_s, u"喫茶&&軽食"_s}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        EXPECT_EQ(optionCaptions(), c.captions);
        EXPECT_EQ(optionChecks(), c.checks);
        // Names follow the item's index, e.g. the third item is mnuGraphoptions_2.
        for (std::size_t k = 0; k < window.optionItems().size(); ++k)
            EXPECT_EQ(window.optionItems()[k]->objectName(), u"mnuGraphoptions_%1"_s.arg(k));
    }
    // The items stand in the graph menu after the copy and a separator.
    const QList<QAction*> menu = window.findChild<QMenu*>(u"mnuGraph"_s)->actions();
    // Five actions, because the last tab shown is 3, which has three store items.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_TRUE(menu[1]->isSeparator());
    EXPECT_EQ(menu[2], window.optionItems()[0]);
}

// A replaced file: the tab stays, and so do the lines picked where their
// names are still there; a new store gets its line as at the start.
TEST_F(FrmLastcartTest, ReplacedRowsKeepTheTabAndThePickedLines)
{
    showTab(3);
    // Before the replace, the first and second stores are checked.
    window.optionItems()[1]->trigger(); // 薬局 shown too
    QStringList rows = threeOfEach();
    // A fourth store, seen only on the 11th, comes last and, like every store but the first at the
    // start, unchecked.
    rows << rowOf(u"2003/5/11"_s, u"食品"_s, u"魚屋"_s, 400);
    session.replaceRows(tableOf(rows));
    // The window is told of the new rows explicitly after the session holds them.
    window.rowsReplaced();
    EXPECT_EQ(window.currentTab(), FrmLastcart::StoreTrend);
    EXPECT_EQ(optionCaptions(), QStringList({u"八百屋"_s, u"薬局"_s, u"喫茶&&軽食"_s, u"魚屋"_s}));
    EXPECT_EQ(optionChecks(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(FrmLastcartTest, CheckingASecondStoreAddsItsLineInTheNextColour)
{
    showTab(3);
    // At the start only the first store's line is drawn; the second colour is absent altogether.
    EXPECT_GT(pixelsOf(LineColor(0)), 0);
    EXPECT_EQ(pixelsOf(LineColor(1)), 0);
    window.optionItems()[1]->trigger();
    EXPECT_TRUE(window.optionItems()[1]->isChecked());
    // More than 100 pixels, because both the legend swatch and the line use this colour.
    EXPECT_GT(pixelsOf(LineColor(1)), 100); // its legend swatch and its line
    window.optionItems()[1]->trigger();
    EXPECT_EQ(pixelsOf(LineColor(1)), 0);

    // Unchecking a category takes its line away; a new tab starts afresh.
    showTab(2);
    EXPECT_GT(pixelsOf(LineColor(2)), 0);
    window.optionItems()[2]->trigger();
    EXPECT_EQ(pixelsOf(LineColor(2)), 0);
    // Leaving the category tab and coming back resets all its checks to true.
    showTab(3);
    showTab(2);
    EXPECT_EQ(optionChecks(), (std::vector<bool>{true, true, true}));
}

TEST_F(FrmLastcartTest, ScrollBarsFollowTheTab)
{
    // Only the two trend tabs, 2 and 3, show the sideways bar.
    const std::vector<std::pair<int, bool>> horizontal = {
        {0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& [tab, shown] : horizontal) {
        showTab(tab);
        EXPECT_EQ(bar("HScroll1")->isVisible(), shown) << tab;
        // Three of each fit: no list to scroll.
        EXPECT_FALSE(bar("VScroll1")->isVisible()) << tab;
    }
}

TEST_F(FrmLastcartTest, CopyPutsTheWholeTrendOnTheClipboardAlsoWhereItIsScrolledOut)
{
    // GraphBase narrower than the 31 days: the trend scrolls.
    window.resize(300, 400);
    QApplication::processEvents();
    showTab(2);
    ASSERT_GT(bar("HScroll1")->maximum(), 0);
    EXPECT_EQ(window.picture().surface().image().width(), graphBase()->width());

    window.findChild<QAction*>(u"mnuCopy"_s)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    // y0 lies 1210 twips above the drawing's bottom; 30 twips below it the probe meets a tick.
    const int y0 = text::pixelsToTwips(graphBase()->height()) - 1210;
    // The copy is the full trend, 7620 twips or 508 pixels wide, at the window's drawing height.
    ASSERT_EQ(copied.size(), QSize(7620 / 15, graphBase()->height()));
    // Day 31's tick, far right of what the window shows.
    EXPECT_EQ(colorAt(copied, text::twipsToPixels(1050 + 210 * 30), text::twipsToPixels(y0 + 30)),
              nameOf(Qt::black));
    // The window's own drawing is left as it was.
    EXPECT_EQ(window.picture().surface().image().width(), graphBase()->width());
}

TEST_F(FrmLastcartTest, PageKeysMoveATrendSidewaysByWhatGraphBaseShows)
{
    window.resize(200, 400);
    QApplication::processEvents();
    showTab(2);
    QScrollBar* sideways = bar("HScroll1");
    // The maximum must exceed one page, so a single PageDown moves a whole GraphBase width without
    // being clamped.
    ASSERT_GT(sideways->maximum(), graphBase()->width());
    QTest::keyClick(&window.picture(), Qt::Key_PageDown);
    EXPECT_EQ(sideways->value(), graphBase()->width());
    // The surface's viewport origin follows the bar's value, in pixels.
    EXPECT_EQ(window.picture().surface().viewportOriginPixels(), graphBase()->width());
    QTest::keyClick(&window.picture(), Qt::Key_PageUp);
    EXPECT_EQ(sideways->value(), 0);
}

TEST(FrmLastcart, ALongListScrollsDownwardsAndCopiesWhole)
{
    QStringList rows;
    // Forty rows on one day, each with its own category and store, and amounts 100 to 139.
    for (int i = 0; i < 40; ++i)
        rows << rowOf(u"2003/5/10"_s, u"分類%1"_s.arg(i), u"店%1"_s.arg(i), 100 + i);
    const AddinSession session = sessionOf(rows);
    FrmLastcart window(session);
    window.resize(800, 500);
    window.show();
    QApplication::processEvents();
    window.findChild<QTabBar*>(u"TabStrip1"_s)->setCurrentIndex(1);
    QApplication::processEvents();

    QScrollBar* down = window.findChild<QScrollBar*>(u"VScroll1"_s);
    ASSERT_TRUE(down->isVisible());
    // Whole list height in twips: 900 plus 500 per row, so 20900 for 40 rows.
    const int whole = 900 + 500 * 40;
    // The bar's range is the part of the list below GraphBase, in pixels rounded up. If GraphBase
    // were 400 pixels (6000 twips), that gives (20900 − 6000 + 14) / 15 = 994.
    EXPECT_EQ(
        down->maximum(),
        (whole - text::pixelsToTwips(window.findChild<QFrame*>(u"GraphBase"_s)->height()) + 14) /
            15);
    // PageDown on the drawing goes a page down the list, as a trough click does.
    QTest::keyClick(&window.picture(), Qt::Key_PageDown);
    EXPECT_EQ(down->value(), window.findChild<QFrame*>(u"GraphBase"_s)->height());
    down->setValue(down->maximum());
    bool lastShown = false;
    for (const drawing::PrintedText& t : window.picture().surface().printedTexts())
        lastShown |= t.text == u"分類0 ";
    EXPECT_TRUE(lastShown); // the smallest month, listed last

    window.copyDrawing();
    // The copy holds the whole list: (20900 + 14) / 15 = 1394 pixels high.
    EXPECT_EQ(QApplication::clipboard()->image().height(), (whole + 14) / 15);

    // Other tabs have no list to scroll.
    window.findChild<QTabBar*>(u"TabStrip1"_s)->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_FALSE(down->isVisible());
}

TEST_F(FrmLastcartTest, TheVersionMenuShowsLastcartModally)
{
    QString title, description;
    bool modal = false;
    // The zero timer fires inside the dialog's own event loop, started by trigger(). It reads the
    // dialog and clicks OK so that trigger() returns.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        modal = true;
        title = shown->windowTitle();
        description = shown->findChild<QLabel*>(u"lblDescription"_s)->text();
        shown->findChild<QPushButton*>(u"cmdOK"_s)->click();
    });
    window.findChild<QAction*>(u"mnuAbout"_s)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, u"Lastcartのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(description, u"買い物をした最新日についての内容を検討するためのプログラムです。");
}

} // namespace
