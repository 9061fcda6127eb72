// Thriftel: Prodigo's windows with eleven graphs and no range selection.

#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"

#include "addins/core/AddinStatusBar.h"
#include "addins/core/FrmGraph.h"
#include "addins/core/FrmMain.h"
#include "addins/core/GraphPicture.h"
#include "addins/core/PieGraphs.h"
#include "addins/thriftel/ThriftelProgram.h"
#include "common/widgets/FrmAbout.h"
#include "tests/drawing/DrawingProbe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// Two stores over two months; 八百屋 spends a quarter of the whole.
const QStringList ShopRows = {
    row(u"八百屋"_s, u"2003/5/4"_s, u"9:05"_s, u"きゅうり"_s, u"食品"_s, 100),
    row(u"魚屋"_s, u"2003/5/4"_s, u"18:30"_s, u"鯵"_s, u"魚"_s, 200),
    row(u"魚屋"_s, u"2003/6/20"_s, u"18:30"_s, u"鯛"_s, u"魚"_s, 100),
};

// Checks the program description alone, without a window. The window tests below read
// program.graphTabs by tab position, so the order asserted here is also the order the tab strip is
// expected to show.
TEST(ThriftelProgram, ElevenGraphsInTheirOrderAndNoRangeSelection)
{
    const AddinProgram p = thriftel::ThriftelProgram();
    EXPECT_EQ(p.title, u"Thriftel");
    EXPECT_EQ(p.description,
              u"フィルターウィンドウに節約したい事項を入力し、全体をグラフで見通します。");
    EXPECT_FALSE(p.rangeSelection);
    const std::vector<std::pair<QString, GraphKind>> expected = {
        {u"全体"_s, GraphKind::TotalPie},
        {u"日ごと"_s, GraphKind::Daily},
        {u"週ごと"_s, GraphKind::Weekly},
        {u"月ごと"_s, GraphKind::Monthly},
        {u"曜日別"_s, GraphKind::WeekdayPies},
        {u"レシート別"_s, GraphKind::ReceiptsByStore},
        {u"店別"_s, GraphKind::StorePies},
        {u"分類別"_s, GraphKind::CategoryPies},
        {u"時間帯別"_s, GraphKind::Hourly},
        {u"低額高額商品別"_s, GraphKind::PriceBandPies},
        {u"一ヶ月消費動向"_s, GraphKind::MonthTrend},
    };
    // ASSERT rather than EXPECT: the loop runs over the expected list, so a shorter graphTabs
    // would be read past its end.
    ASSERT_EQ(p.graphTabs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.graphTabs[i].caption, expected[i].first) << i;
        EXPECT_EQ(p.graphTabs[i].kind, expected[i].second) << i;
    }
}

// Builds a mouse event by hand so that a move can carry held buttons apart from the button that
// changed. sendEvent delivers it at once, so the state can be checked on the next line.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Each test gets a fresh window over the three shop rows. Members are built in declaration order,
// so session, messages and program exist before window is built from them.
class ThriftelWindowTest : public ::testing::Test {
protected:
    ThriftelWindowTest()
    {
        // The per-tab comparison below sets the same font on its own surface, so both drawings
        // print with one font and their images can be compared pixel for pixel.
        window.graph().picture().surface().setFontName(u"IPAGothic"_s);
        window.show();
    }
    QTabBar* tabs() { return window.findChild<QTabBar*>(u"TabStrip1"_s); }
    QScrollBar* scroll() { return window.findChild<QScrollBar*>(u"HScroll1"_s); }
    GraphPicture& picture() { return window.graph().picture(); }
    QWidget* graphBase() { return window.findChild<QWidget*>(u"GraphBase"_s); }
    // Selects the tab with this caption; with duplicates the last one wins. The ASSERT only
    // returns from this helper, not from the calling test, which then goes on with whatever tab
    // was current.
    void showTab(const QString& caption)
    {
        for (int i = 0; i < tabs()->count(); ++i)
            if (tabs()->tabText(i) == caption)
                tabs()->setCurrentIndex(i);
        ASSERT_EQ(tabs()->tabText(tabs()->currentIndex()), caption);
    }
    // Collects the texts printed by the current drawing. Tests look for labels in it with
    // contains, so order and position do not matter.
    QStringList printed()
    {
        QStringList out;
        for (const drawing::PrintedText& t : picture().surface().printedTexts())
            out << t.text;
        return out;
    }

    // A test may replace these rows later, but it must then call window.rowsReplaced() before it
    // looks at a graph.
    AddinSession session = sessionOf(ShopRows);
    RecordedMessages messages;
    AddinProgram program = thriftel::ThriftelProgram();
    FrmMain window{session, program, messages};
};

TEST_F(ThriftelWindowTest, OpensOnTheGrandTotalWithElevenTabs)
{
    EXPECT_EQ(window.windowTitle(), u"Thriftel");
    ASSERT_EQ(tabs()->count(), 11);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(window.graph().currentKind(), GraphKind::TotalPie);
    // The grand-total label carries a trailing space, and the match is exact.
    EXPECT_TRUE(printed().contains(u"総計 "_s));
    EXPECT_TRUE(scroll()->isHidden());
}

TEST_F(ThriftelWindowTest, EachTabDrawsItsGraphAndOnlyTheWideOnesScroll)
{
    // The seven captions whose graphs get the scroll bar. The other four (全体, 曜日別, 時間帯別, 低額高額商品別)
    // are expected to show without it.
    const QStringList scrolled = {u"日ごと"_s, u"週ごと"_s, u"月ごと"_s,        u"レシート別"_s,
                                  u"店別"_s,   u"分類別"_s, u"一ヶ月消費動向"_s};
    // Twice round, so every graph is also drawn after every kind of other one.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < tabs()->count(); ++i) {
            const QString caption = tabs()->tabText(i);
            SCOPED_TRACE(caption.toStdString());
            // Changing the current index alone is expected to switch the graph; no click or other
            // call follows.
            tabs()->setCurrentIndex(i);
            const GraphKind kind = program.graphTabs[std::size_t(i)].kind;
            EXPECT_EQ(window.graph().currentKind(), kind);
            EXPECT_EQ(!scroll()->isHidden(), scrolled.contains(caption));
            EXPECT_EQ(scroll()->value(), 0);

            // What is shown is the whole graph, as it draws on its own.
            drawing::PictureSurface alone;
            alone.setFontName(u"IPAGothic"_s);
            // The graph drawn on its own must match what the window shows: the same pixels, the
            // same number of printed texts, its dspOffset as the picture's position, and its image
            // size as the picture's size.
            const GraphFrame frame =
                DrawGraph(kind, session, {graphBase()->width(), graphBase()->height(), 0}, alone);
            // The images are compared with == inside EXPECT_TRUE, so a failure gives no detail of
            // the images.
            EXPECT_TRUE(picture().surface().image() == alone.image());
            EXPECT_EQ(picture().surface().printedTexts().size(), alone.printedTexts().size());
            EXPECT_EQ(picture().pos(), frame.dspOffset);
            EXPECT_EQ(picture().size(), alone.image().size());
        }
    }
}

// A wide drawing moves a page at a time, the width GraphBase shows, by a
// click in the scroll bar's trough or by PageDown and PageUp on the drawing.
TEST_F(ThriftelWindowTest, TroughClicksAndPageKeysMoveTheDrawingByItsVisibleWidth)
{
    // Two years of days.
    session.replaceRows(
        tableOf({row(u"八百屋"_s, u"2003/1/1"_s, u"9:05"_s, u"なす"_s, u"食品"_s, 100),
                 row(u"魚屋"_s, u"2004/12/31"_s, u"9:05"_s, u"鯵"_s, u"魚"_s, 200)}));
    // Called after replaceRows so the window picks up the two-year table before the daily tab is
    // shown.
    window.rowsReplaced();
    showTab(u"日ごと"_s);
    QScrollBar* bar = scroll();
    ASSERT_TRUE(bar->isVisible());
    const int page = graphBase()->width();
    // More than three pages of range are needed, so that the PageDown steps below, which reach
    // three pages, never stop at the maximum.
    ASSERT_GT(bar->maximum(), 3 * page);
    EXPECT_EQ(bar->pageStep(), page);

    // At value 0 the handle sits at the left end. A point three quarters along the bar lies in the
    // trough to its right, so a click there moves one page step, the width of GraphBase.
    const QPoint trough(bar->width() * 3 / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, trough);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, trough);
    EXPECT_EQ(bar->value(), page);
    // The drawing's viewport origin follows the scroll bar value in pixels, so bar and picture
    // stay in step.
    EXPECT_EQ(picture().surface().viewportOriginPixels(), page);

    // A click or Tab gives the drawing the keys.
    EXPECT_EQ(picture().focusPolicy(), Qt::StrongFocus);
    // From one page, two PageDowns reach three pages and four PageUps come back down. The last
    // PageUp is pressed at 0 already, and it shows the value stays clamped at the bottom of the
    // range.
    const struct {
        Qt::Key key;
        int value;
    } keys[] = {{Qt::Key_PageDown, 2 * page}, {Qt::Key_PageDown, 3 * page},
                {Qt::Key_PageUp, 2 * page},   {Qt::Key_PageUp, page},
                {Qt::Key_PageUp, 0},          {Qt::Key_PageUp, 0}};
    for (const auto& k : keys) {
        QTest::keyClick(&picture(), k.key);
        EXPECT_EQ(bar->value(), k.value) << k.key;
        EXPECT_EQ(picture().surface().viewportOriginPixels(), k.value) << k.key;
    }
    // A graph without a scroll bar lets the keys go on.
    showTab(u"全体"_s);
    // The total pie has no scroll bar, so PageDown must leave the viewport at 0.
    QTest::keyClick(&picture(), Qt::Key_PageDown);
    EXPECT_EQ(picture().surface().viewportOriginPixels(), 0);
}

// The disc is square, sized to the shorter side of GraphBase and centred along the longer one. For
// a base of 800×600, the side is 600 and the position is (100, 0). Integer halving puts an odd
// spare pixel on the right or bottom.
TEST_F(ThriftelWindowTest, TheTotalPieStandsInTheMiddleOfGraphBase)
{
    showTab(u"全体"_s);
    const QSize base = graphBase()->size();
    const int side = std::min(base.width(), base.height());
    ASSERT_GT(side, 100);
    ASSERT_NE(base.width(), base.height()); // else there is nothing to centre
    EXPECT_EQ(picture().height(), side);
    EXPECT_EQ(picture().width(), side); // no filter: the label sits above the disc
    EXPECT_EQ(picture().pos(), QPoint((base.width() - side) / 2, (base.height() - side) / 2));
    // A bar graph that follows starts at GraphBase's corner again.
    showTab(u"日ごと"_s);
    // The centring must not carry over: the next bar graph is placed at the corner again.
    EXPECT_EQ(picture().pos(), QPoint(0, 0));
}

// Ticking a store in the filter list redraws the graph on the tab that is current, and that tab
// stays current.
TEST_F(ThriftelWindowTest, AFilterClickRedrawsTheTabShown)
{
    auto* stores = window.findChild<QListWidget*>(u"StoreLists"_s);
    ASSERT_EQ(stores->item(0)->text(), u"八百屋");

    showTab(u"店別"_s);
    // With nothing ticked, every store's share prints as 0%. The two spaces between the name and
    // the percentage are part of the label.
    EXPECT_TRUE(printed().contains(u"八百屋  0%"_s));
    stores->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(window.graph().currentKind(), GraphKind::StorePies);
    EXPECT_TRUE(printed().contains(u"八百屋  100%"_s));
    EXPECT_TRUE(printed().contains(u"魚屋  0%"_s));

    // The total pie prints the ticked stores' share of everything. With 八百屋 ticked it is 100 of
    // 400 spent, 25%. Ticking 魚屋 too makes it 400 of 400, 100%, and with none ticked it falls to
    // 0%.
    showTab(u"全体"_s);
    EXPECT_TRUE(printed().contains(u"25%"_s));
    stores->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(printed().contains(u"100%"_s));
    stores->item(0)->setCheckState(Qt::Unchecked);
    stores->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(printed().contains(u"0%"_s));
    EXPECT_EQ(window.graph().currentKind(), GraphKind::TotalPie);
}

// The daily graph has no hint label, no tooltip, no mouse tracking and no hit areas. A
// press-and-drag over it therefore shows no drag, selects no window and leaves status panels 3 and
// 4 empty.
TEST_F(ThriftelWindowTest, TheGraphHasNoHintAndNothingToDrag)
{
    EXPECT_EQ(window.findChild<QLabel*>(u"HintText"_s), nullptr);
    showTab(u"日ごと"_s);
    EXPECT_TRUE(picture().toolTip().isEmpty());
    EXPECT_FALSE(picture().hasMouseTracking());
    EXPECT_TRUE(window.graph().frame().hits.empty());

    // Half the picture's height keeps every point inside the drawing. The drag goes 60 pixels to
    // the left with the left button held all the way.
    const int y = picture().height() / 2;
    mouse(&picture(), QEvent::MouseMove, {80, y}, Qt::NoButton, Qt::NoButton);
    mouse(&picture(), QEvent::MouseButtonPress, {80, y}, Qt::LeftButton, Qt::LeftButton);
    mouse(&picture(), QEvent::MouseMove, {20, y}, Qt::NoButton, Qt::LeftButton);
    mouse(&picture(), QEvent::MouseButtonRelease, {20, y}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(picture().dragShown());
    EXPECT_EQ(window.selectedWindow(), nullptr);
    EXPECT_TRUE(window.statusPanels().panelText(3).isEmpty());
    EXPECT_TRUE(window.statusPanels().panelText(4).isEmpty());
}

// The version window is expected to be modal. The zero-delay timer runs once it is up, reads its
// title and description, and clicks OK. After that, trigger() returns and the texts are checked.
TEST_F(ThriftelWindowTest, TheVersionWindowNamesThriftel)
{
    QString title, description;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        // This ASSERT only leaves the lambda. If no modal window appears, the texts stay empty and
        // the checks after trigger fail.
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        description = shown->findChild<QLabel*>(u"lblDescription"_s)->text();
        shown->findChild<QPushButton*>(u"cmdOK"_s)->click();
    });
    window.findChild<QAction*>(u"mnuAbout"_s)->trigger();
    // The description shown is the program description checked in the first test.
    EXPECT_EQ(title, u"Thriftelのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(description,
              u"フィルターウィンドウに節約したい事項を入力し、全体をグラフで見通します。");
}

} // namespace
