/*
 * Tests the input tool window through its widgets. The tool opens on the page named in its
 * Context, builds a text from its lists or its typed line, and hands that text to an insert
 * callback when confirmed. openTool wires the Context callbacks to a Recorded struct, so each test
 * can read what was inserted, which messages were shown and over which window, and the last return
 * count reported. The tool also finishes when it loses activation, except during a settling time
 * after a message. The return-count tests drive this with synthetic activation events.
 */
#include "tallyra/editor/FrmInputtool.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace tallyra;

namespace {

// Filled by the callbacks that openTool installs; returnTimes stays -1 until the tool reports a
// count.
struct Recorded {
    QStringList inserted;
    QStringList told;
    QWidget* toldOver = nullptr;
    int returnTimes = -1;
    std::function<void()> whileTelling; // what a message box does meanwhile
};

// A tool on one page whose insertions and messages are recorded.
FrmInputtool* openTool(const char16_t* page, Recorded& r, QStringList names = {},
                       QDate today = QDate(2005, 3, 7))
{
    FrmInputtool::Context c;
    c.page = QString::fromUtf16(page);
    c.names = std::move(names);
    c.today = today;
    c.returnTimes = 0;
    // The callbacks capture r by reference, so the Recorded must outlive the tool.
    c.insert = [&r](const QString& t) { r.inserted << t; };
    c.tell = [&r](QWidget* over, const QString& t) {
        r.told << t;
        r.toldOver = over;
        if (r.whileTelling)
            r.whileTelling();
    };
    c.returnTimesChanged = [&r](int n) { r.returnTimes = n; };
    auto* tool = new FrmInputtool(std::move(c));
    // Delete-on-close is switched off so that closing the tool never deletes an object that a test
    // still owns through a unique_ptr.
    tool->setAttribute(Qt::WA_DeleteOnClose, false);
    return tool;
}

QListWidget* list(QWidget* tool, const QString& name)
{
    return tool->findChild<QListWidget*>(name);
}

void clickOk(QWidget* tool)
{
    QTest::mouseClick(tool->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

TEST(InputTool, DatePageOpensOnTodayAndInsertsALine)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"日付", r));
    EXPECT_EQ(tool->toolText(), QStringLiteral("2005/3/07"));
    list(tool.get(), QStringLiteral("dayselect2"))->setCurrentRow(0); // month 12
    EXPECT_EQ(tool->toolText(), QStringLiteral("2005/12/07"));
    clickOk(tool.get());
    // A date is inserted with a CRLF after it, so the next entry starts on a new line.
    EXPECT_EQ(r.inserted, QStringList{QStringLiteral("2005/12/07\r\n")});

    Recorded r2;
    std::unique_ptr<FrmInputtool> newYear(openTool(u"日付", r2, {}, QDate(2006, 1, 1)));
    const auto buttons = newYear->findChildren<QPushButton*>();
    // The yesterday button is found by its label rather than by object name.
    for (QPushButton* b : buttons)
        if (b->text() == QStringLiteral("昨日"))
            QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(newYear->toolText(), QStringLiteral("2005/12/31"));
}

TEST(InputTool, TimePageSwitchesToAfternoonAndBack)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"時間", r));
    EXPECT_EQ(tool->toolText(), QStringLiteral("0:00"));
    // In the descending 24-hour list, row 23 - 15 = 8 is hour 15.
    list(tool.get(), QStringLiteral("Timeselect1"))->setCurrentRow(23 - 15);
    // am_pm_2 selects P.M. and am_pm_0 selects 24 hours, as the texts that follow show.
    QTest::mouseClick(tool->findChild<QRadioButton*>(QStringLiteral("am_pm_2")), Qt::LeftButton);
    EXPECT_EQ(tool->toolText(), QStringLiteral("P.M.3:00"));
    QTest::mouseClick(tool->findChild<QRadioButton*>(QStringLiteral("am_pm_0")), Qt::LeftButton);
    EXPECT_EQ(tool->toolText(), QStringLiteral("15:00"));
}

TEST(InputTool, AmountDigitsInsertWithoutALineBreak)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"金額", r));
    EXPECT_EQ(tool->toolText(), QStringLiteral("\\"));
    const int digits[] = {0, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 7; ++i)
        list(tool.get(), QStringLiteral("kingakulist_%1").arg(i))->setCurrentRow(9 - digits[i]);
    EXPECT_EQ(tool->toolText(), QStringLiteral("\\12,345"));
    clickOk(tool.get());
    // Unlike a date, an amount is inserted with no line break after it.
    EXPECT_EQ(r.inserted, QStringList{QStringLiteral("\\12,345")});

    // All zeros: nothing is inserted, the tool closes all the same.
    Recorded none;
    std::unique_ptr<FrmInputtool> empty(openTool(u"金額", none));
    clickOk(empty.get());
    EXPECT_TRUE(none.inserted.isEmpty());
}

// Each of the seven digit lists must fit every row inside its viewport with no scroll bar, and
// each cell must be at least as wide as the digit 9 in the list's font.
TEST(InputTool, EveryAmountDigitShowsWithoutScrolling)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"金額", r));
    tool->show();
    for (int i = 0; i < 7; ++i) {
        auto* digits = list(tool.get(), QStringLiteral("kingakulist_%1").arg(i));
        ASSERT_NE(digits, nullptr) << i;
        EXPECT_FALSE(digits->horizontalScrollBar()->isVisible()) << i;
        EXPECT_FALSE(digits->verticalScrollBar()->isVisible()) << i;
        for (int row = 0; row < digits->count(); ++row) {
            const QRect cell = digits->visualItemRect(digits->item(row));
            EXPECT_TRUE(digits->viewport()->rect().contains(cell)) << i << " row " << row;
            EXPECT_GE(cell.width(), digits->fontMetrics().horizontalAdvance(u'9')) << i;
        }
    }
}

TEST(InputTool, TypingOnTheStoreAndItemPages)
{
    Recorded r;
    const QStringList names{QStringLiteral("スーパー西"), QStringLiteral("スーパー東"),
                            QStringLiteral("八百屋")};
    std::unique_ptr<FrmInputtool> stores(openTool(u"店名", r, names));
    auto* text = stores->findChild<QLineEdit*>(QStringLiteral("inputtooltextdsp"));
    text->setText(QStringLiteral("スーパー"));
    // QLineEdit::setText does not emit textEdited, so the test emits it itself to run the
    // completion that typing would trigger.
    emit text->textEdited(text->text());
    // The list is sorted (東 before 西); the last entry that matches is selected.
    EXPECT_EQ(list(stores.get(), QStringLiteral("StoreSelect"))->currentItem()->text(),
              QStringLiteral("スーパー西"));
    // On the store page the typed text stays as typed; the list selection does not replace it.
    // Return then inserts it with a line break.
    EXPECT_EQ(stores->toolText(), QStringLiteral("スーパー"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(r.inserted, QStringList{QStringLiteral("スーパー\r\n")});

    Recorded ri;
    std::unique_ptr<FrmInputtool> items(
        openTool(u"明細", ri, {QStringLiteral("りんご"), QStringLiteral("みかん")}));
    auto* itemText = items->findChild<QLineEdit*>(QStringLiteral("inputtooltextdsp"));
    itemText->setText(QStringLiteral("り"));
    emit itemText->textEdited(itemText->text());
    // On the item page, typing completes to the matching item, and OK inserts it without a line
    // break.
    EXPECT_EQ(items->toolText(), QStringLiteral("りんご"));
    clickOk(items.get());
    EXPECT_EQ(ri.inserted, QStringList{QStringLiteral("りんご")});
}

TEST(InputTool, ReturnInsertsUpToTenLineBreaks)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"ﾘﾀｰﾝ", r));
    auto* count = tool->findChild<QLineEdit*>(QStringLiteral("returntimes"));
    auto* button = tool->findChild<QPushButton*>(QStringLiteral("Command2"));
    count->setText(QStringLiteral("11"));
    // The count is reported through returnTimesChanged as the text changes, even when it is over
    // the limit.
    EXPECT_EQ(r.returnTimes, 11);
    // The message box takes the activation from the tool, which must stay
    // open for a corrected count.
    bool finished = false;
    QObject::connect(tool.get(), &FrmInputtool::finished, [&] { finished = true; });
    QEvent activate(QEvent::WindowActivate);
    // The tool is made active first, so that the later deactivation is a loss it could react to.
    QCoreApplication::sendEvent(tool.get(), &activate);
    // whileTelling runs inside the tell callback, acting as a message box that takes the
    // activation while it is open.
    r.whileTelling = [&] {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(tool.get(), &deactivate);
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(r.told, QStringList{QStringLiteral("10を超えてﾘﾀｰﾝ回数を指定できません。")});
    EXPECT_EQ(r.toldOver, tool.get()); // the box closes back onto the tool
    EXPECT_TRUE(r.inserted.isEmpty());
    // A deactivation while the message is shown must not finish the tool.
    EXPECT_FALSE(finished);
    // A window system may tell of the lost activation only after the box
    // closed, and may activate the main window once more after the tool has
    // it back: the tool settles for a moment before a lost activation counts.
    r.whileTelling();
    EXPECT_FALSE(finished);
    QCoreApplication::sendEvent(tool.get(), &activate);
    r.whileTelling();
    EXPECT_FALSE(finished);
    QCoreApplication::sendEvent(tool.get(), &activate);
    // With a valid count of 3, the same button inserts three CRLF pairs and the tool finishes.
    count->setText(QStringLiteral("3"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(r.inserted, QStringList{QStringLiteral("\r\n\r\n\r\n")});
    EXPECT_TRUE(finished);
}

TEST(InputTool, AClickElsewhereLongAfterTheReturnCountMessageCloses)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"ﾘﾀｰﾝ", r));
    tool->findChild<QLineEdit*>(QStringLiteral("returntimes"))->setText(QStringLiteral("11"));
    bool finished = false;
    QObject::connect(tool.get(), &FrmInputtool::finished, [&] { finished = true; });
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(tool.get(), &activate);
    QTest::mouseClick(tool->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCoreApplication::sendEvent(tool.get(), &activate);
    // Waiting longer than SettleAfterMessageMs makes the next deactivation count as a real loss,
    // so the tool finishes.
    QTest::qWait(FrmInputtool::SettleAfterMessageMs + 100);
    QCoreApplication::sendEvent(tool.get(), &deactivate);
    EXPECT_TRUE(finished);
}

TEST(InputTool, EscClosesWithoutInserting)
{
    Recorded r;
    std::unique_ptr<FrmInputtool> tool(openTool(u"日付", r));
    bool finished = false;
    QObject::connect(tool.get(), &FrmInputtool::finished, [&] { finished = true; });
    // Esc in the text line finishes the tool without calling insert.
    QTest::keyClick(tool->findChild<QLineEdit*>(QStringLiteral("inputtooltextdsp")),
                    Qt::Key_Escape);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(r.inserted.isEmpty());
}

TEST(InputTool, OpensBelowThePointerInsideTheScreen)
{
    const QSize screen(1024, 768), window(190, 200);
    // The window opens 8 below the pointer. At x 1000 a 190-wide window would pass 1024, so x is
    // pulled back to 834. At y 700 it would pass 768, so it opens above the pointer instead: 700 +
    // 8 - 200 - 16 = 492.
    EXPECT_EQ(FrmInputtool::placement({100, 100}, window, screen), QPoint(100, 108));
    EXPECT_EQ(FrmInputtool::placement({1000, 100}, window, screen), QPoint(1024 - 190, 108));
    EXPECT_EQ(FrmInputtool::placement({100, 700}, window, screen), QPoint(100, 700 + 8 - 200 - 16));
}

} // namespace
