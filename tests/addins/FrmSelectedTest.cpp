// Dragging a period over Prodigo's graph and the window of its items: sort,
// selected sum, and one window kept while it is open.

#include "tests/addins/AddinRows.h"
#include "tests/addins/RangeMenuItems.h"
#include "tests/addins/RecordedMessages.h"

#include "addins/core/AddinStatusBar.h"
#include "addins/core/FrmGraph.h"
#include "addins/core/FrmMain.h"
#include "addins/core/FrmSelected.h"
#include "addins/core/GraphPicture.h"
#include "addins/core/SelectedItems.h"
#include "addins/core/SelectedListModel.h"
#include "addins/prodigo/ProdigoProgram.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

using namespace addins;
using namespace addins::test;

namespace {

// 2003/5/3 three items, 2003/5/5 one, 2003/6/1 one.
const QStringList PeriodRows = {
    row("八百屋", "2003/5/3", "9:05", "きゅうり", "食品", 100),
    row("八百屋", "2003/5/3", "9:05", "なす", "食品", 98.5),
    row("電器店", "2003/5/3", "15:00", "電球", "家電", 1000),
    row("魚屋", "2003/5/5", "18:30", "鯵", "魚", 50),
    row("魚屋", "2003/6/1", "18:30", "鯛", "魚", 700),
};

// Reads column c of each row as display text, top row first, so a sort's result can be compared as
// one list; an empty model gives an empty list.
QStringList column(const QAbstractItemModel& model, int c)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, c).data().toString();
    return out;
}

// Builds the event with both the widget-local point and its screen point, and delivers it
// synchronously with sendEvent, so the widget has reacted before the call returns. `button` is the
// button that changed; `held` is the set down after the event, so a drag's move passes NoButton
// with LeftButton held.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Each test gets a fresh session over PeriodRows; open() replaces any earlier window, destroying
// it through the unique_ptr.
class FrmSelectedTest : public ::testing::Test {
protected:
    // The period is inclusive at both ends: 5/3 to 5/5 lists the three rows of 5/3 and the one of
    // 5/5, four in all.
    FrmSelected& open(QDate start, QDate end)
    {
        window = std::make_unique<FrmSelected>(session, start, end,
                                               QStringLiteral("Prodigo - 選択された明細"));
        window->show();
        return *window;
    }
    // Looks a child up by objectName. A missing one is reported with its name, but the test goes
    // on and the null pointer is still returned.
    template <typename T> T* find(const char* name)
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableView* list() { return find<QTableView>("ListView1"); }
    QString sum() { return find<QLineEdit>("SelectedSum")->text(); }
    // Emits the header's own signal rather than clicking, so no section geometry or mouse position
    // is involved.
    void clickHeader(int c)
    {
        QHeaderView* h = list()->horizontalHeader();
        emit h->sectionClicked(c);
    }

    AddinSession session = sessionOf(PeriodRows);
    std::unique_ptr<FrmSelected> window;
};

// With no click yet, amounts run largest first: 1000, 100, 98.5, 50.
TEST_F(FrmSelectedTest, OpensWithThePeriodsItemsMostExpensiveFirst)
{
    FrmSelected& w = open(QDate(2003, 5, 3), QDate(2003, 5, 5));
    EXPECT_EQ(w.windowTitle(), u"Prodigo - 選択された明細");
    EXPECT_EQ(find<QLabel>("termlabel")->text(), u"2003/05/03～2003/05/05");
    const QAbstractItemModel& m = w.model();
    QStringList headers;
    for (int c = 0; c < m.columnCount(); ++c)
        headers << m.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"明細", "分類", "金額", "店名", "日付", "時間"}));
    EXPECT_EQ(column(m, SelAmount), QStringList({"1000", "100", "98.5", "50"}));
    EXPECT_EQ(column(m, SelItem), QStringList({"電球", "きゅうり", "なす", "鯵"}));
    EXPECT_EQ(m.index(1, SelDate).data().toString(), u"2003/05/03 (土)");
    EXPECT_EQ(m.index(1, SelTime).data().toString(), u"09:05");
    EXPECT_TRUE(m.index(0, SelAmount).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // Nothing selected yet: the sum says nothing.
    EXPECT_TRUE(sum().isEmpty());
}

TEST_F(FrmSelectedTest, HeaderClicksFlipTheOrderAndSortAmountsByValue)
{
    FrmSelected& w = open(QDate(2003, 5, 3), QDate(2003, 5, 5));
    // Each click flips the order first, here from descending to ascending. Amounts compare as
    // numbers, since as text "100" would come before "50".
    clickHeader(SelAmount);
    EXPECT_EQ(column(w.model(), SelAmount), QStringList({"50", "98.5", "100", "1000"}));
    // The time column only flips the order...
    clickHeader(SelTime);
    EXPECT_EQ(column(w.model(), SelAmount), QStringList({"50", "98.5", "100", "1000"}));
    EXPECT_EQ(w.model().sortOrder(), Qt::DescendingOrder);
    // ...which the next sort takes.
    clickHeader(SelAmount);
    EXPECT_EQ(column(w.model(), SelAmount), QStringList({"50", "98.5", "100", "1000"}));
    // The order flips to descending, and names compare by code point (魚 above 電 above 八), so the
    // two 八百屋 rows come last.
    clickHeader(SelStore);
    EXPECT_EQ(column(w.model(), SelStore), QStringList({"魚屋", "電器店", "八百屋", "八百屋"}));
    // Back to ascending: the kana names come before the kanji ones, and 電 comes before 鯵.
    clickHeader(SelItem);
    EXPECT_EQ(column(w.model(), SelItem), QStringList({"きゅうり", "なす", "電球", "鯵"}));
}

TEST_F(FrmSelectedTest, TheSumFollowsTheSelectionAlsoThroughASort)
{
    FrmSelected& w = open(QDate(2003, 5, 3), QDate(2003, 5, 5));
    QItemSelectionModel* selection = list()->selectionModel();
    // Selects whole row r in the model's current order, whatever sort is in force.
    const auto select = [&](int r) {
        selection->select(w.model().index(r, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    select(0); // 1000
    EXPECT_EQ(sum(), u"1,000");
    select(2); // 98.5
    // 1000 + 98.5 = 1098.5, shown rounded and grouped as "1,099"; with every row, 1248.5 becomes
    // "1,249".
    EXPECT_EQ(sum(), u"1,099");
    // A sort moves the rows, not the selection off them.
    clickHeader(SelAmount);
    QStringList selected;
    for (const QModelIndex& i : selection->selectedRows(SelAmount))
        selected << i.data().toString();
    selected.sort();
    EXPECT_EQ(selected, QStringList({"1000", "98.5"}));
    EXPECT_EQ(sum(), u"1,099");
    list()->selectAll();
    EXPECT_EQ(sum(), u"1,249");
    selection->clearSelection();
    EXPECT_TRUE(sum().isEmpty());
}

TEST_F(FrmSelectedTest, CloseButtonClosesIt)
{
    open(QDate(2003, 5, 5), QDate(2003, 5, 5));
    // Only 鯵 falls on 5/5.
    EXPECT_EQ(window->model().rowCount(), 1);
    // Clearing WA_DeleteOnClose keeps close() from scheduling a deletion, so `window` stays valid
    // for the checks below and for the unique_ptr's own delete.
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    find<QPushButton>("Command1")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(find<QPushButton>("Command1")->text(), u"close");
}

// ---- dragging over the graph ------------------------------------------------

class GraphDragTest : public ::testing::Test {
protected:
    // Tab 2 is the daily graph, which TheGraphWindowHasProdigosTabsAndHint confirms, so each slot
    // is one day.
    GraphDragTest()
    {
        main.show();
        tabs()->setCurrentIndex(2); // 日ごと
    }
    QTabBar* tabs() { return main.findChild<QTabBar*>(QStringLiteral("TabStrip1")); }
    GraphPicture* picture() { return &main.graph().picture(); }
    // The widget column over the middle of day slot k.
    int slotX(int k)
    {
        const GraphFrame& f = main.graph().frame();
        const int twips = f.hits.at(std::size_t(k)).left + f.slotWidth / 2;
        return twips / 15 - picture()->surface().viewportOriginPixels();
    }
    // A press on one slot, one move with the left button held, and a release on the other slot,
    // all at mid-height.
    void drag(int fromSlot, int toSlot)
    {
        const int y = picture()->height() / 2;
        mouse(picture(), QEvent::MouseButtonPress, {slotX(fromSlot), y}, Qt::LeftButton,
              Qt::LeftButton);
        mouse(picture(), QEvent::MouseMove, {slotX(toSlot), y}, Qt::NoButton, Qt::LeftButton);
        mouse(picture(), QEvent::MouseButtonRelease, {slotX(toSlot), y}, Qt::LeftButton,
              Qt::NoButton);
    }
    QString panel(int i) { return main.statusPanels().panelText(i); }

    // These are declared before `main`, so they are built before it and destroyed after it.
    AddinSession session = sessionOf(PeriodRows);
    RecordedMessages messages;
    AddinProgram program = prodigo::ProdigoProgram();
    FrmMain main{session, program, messages};
};

TEST_F(GraphDragTest, TheGraphWindowHasProdigosTabsAndHint)
{
    QStringList captions;
    for (int i = 0; i < tabs()->count(); ++i)
        captions << tabs()->tabText(i);
    EXPECT_EQ(captions, QStringList({"月ごと", "週ごと", "日ごと"}));
    EXPECT_EQ(main.graph().currentKind(), GraphKind::Daily);
    EXPECT_EQ(picture()->toolTip(), u"範囲をマウスで指定");
    auto* hint = main.findChild<QLabel*>(QStringLiteral("HintText"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), u"範囲をマウスで指定");
    EXPECT_FALSE(hint->isEnabled());
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(GraphDragTest, HoverShowsTheDateAndADropListsThePeriod)
{
    // The rows span 5/3 to 6/1, which is 30 daily slots. That keeps every slotX() index used here
    // in range.
    ASSERT_GE(main.graph().frame().hits.size(), 30u); // 2003/5/3 ... 2003/6/1
    mouse(picture(), QEvent::MouseMove, {slotX(2), 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel(3), u"2003/5/5");

    // Dragged right to left, the period still runs from 5/3 to 5/5: panel tags 3 and 4 hold the
    // earlier and the later date. The list gets four rows, since 5/4 has none.
    drag(2, 0); // right to left
    EXPECT_EQ(panel(4), u"2003/5/3");
    EXPECT_EQ(main.statusPanels().panelTag(3), QDate(2003, 5, 3));
    EXPECT_EQ(main.statusPanels().panelTag(4), QDate(2003, 5, 5));
    FrmSelected* shown = main.selectedWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->model().rowCount(), 4);
    // It opens beside the main window, not in a corner of the screen.
    EXPECT_EQ(shown->pos().y(), main.frameGeometry().top());
    EXPECT_TRUE(shown->frameGeometry().intersects(main.frameGeometry()) ||
                shown->pos().x() == main.frameGeometry().right() + 1);
    // The line and box stay where the drag ended.
    EXPECT_TRUE(picture()->dragShown());

    // A hover after the drop empties panel 4.
    mouse(picture(), QEvent::MouseMove, {slotX(1), 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(panel(4).isEmpty());

    // While it is open, a further drop only brings it forward: same window, same period.
    drag(0, 0);
    EXPECT_EQ(main.selectedWindow(), shown);
    EXPECT_EQ(shown->start(), QDate(2003, 5, 3));
    EXPECT_EQ(shown->end(), QDate(2003, 5, 5));
    EXPECT_EQ(main.statusPanels().panelTag(4), QDate(2003, 5, 3));

    // A new data range leaves its list as it was.
    openRangeSubmenus(main.findChild<QMenu*>(QStringLiteral("mnuRange")));
    main.findChild<QAction*>(QStringLiteral("mnuMonthrange_2"))->trigger();
    EXPECT_EQ(session.rowCount(), 1);
    EXPECT_EQ(shown->model().rowCount(), 4);
    EXPECT_EQ(column(shown->model(), SelItem), QStringList({"電球", "きゅうり", "なす", "鯵"}));

    // Closed, the next drop opens a new list of the new period.
    main.findChild<QAction*>(QStringLiteral("mnuALLrange"))->trigger();
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.selectedWindow(), nullptr);
    // The daily tab is chosen again before dragging. The new drop covers 5/3 only, which holds
    // three rows.
    tabs()->setCurrentIndex(2);
    drag(0, 0);
    ASSERT_NE(main.selectedWindow(), nullptr);
    EXPECT_EQ(main.selectedWindow()->model().rowCount(), 3);
    // Closing the main window takes the list with it.
    main.close();
    // Either no list is left, or the one left is hidden.
    EXPECT_FALSE(main.selectedWindow() && main.selectedWindow()->isVisible());
}

// The drag's hatched box covers what the window shows of the drawing, down
// to the scroll bar, and never the strip below it.
TEST_F(GraphDragTest, TheDragBoxStopsAtTheScrollBar)
{
    const auto* bar = main.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    ASSERT_TRUE(bar->isVisible());
    // The bar's top edge is mapped into the picture's coordinates so it can be compared with rows
    // of the grabbed image.
    const int barTop = picture()->mapFrom(bar->parentWidget(), bar->geometry().topLeft()).y();
    ASSERT_LT(barTop + bar->height(), picture()->height()); // the picture runs on below it
    drag(0, 2);
    ASSERT_TRUE(picture()->dragShown());
    const QImage image = picture()->grab().toImage();
    const QColor hatch(255, 128, 128);
    // Finds the lowest pixel row that holds the hatch colour. It must fall within the two rows
    // just above the bar.
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == hatch)
                lowest = y;
    EXPECT_GE(lowest, barTop - 2);
    EXPECT_LT(lowest, barTop);
}

TEST_F(GraphDragTest, ATabClickOrNewRangeTakesTheDragAway)
{
    drag(0, 1);
    ASSERT_TRUE(picture()->dragShown());
    main.selectedWindow()->close();
    // Switching to the monthly tab clears the line and box drawn by the drag.
    tabs()->setCurrentIndex(0);
    EXPECT_FALSE(picture()->dragShown());
    EXPECT_EQ(main.graph().currentKind(), GraphKind::Monthly);

    // Left of every slot is no period.
    const int y = picture()->height() / 2;
    // Pixel columns 1 and 2 lie left of the first slot, so no period is found and no list opens.
    // The earlier list was closed, and the flush below destroys it, so selectedWindow() must be
    // null.
    mouse(picture(), QEvent::MouseButtonPress, {1, y}, Qt::LeftButton, Qt::LeftButton);
    mouse(picture(), QEvent::MouseButtonRelease, {2, y}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.selectedWindow(), nullptr);
}

} // namespace
