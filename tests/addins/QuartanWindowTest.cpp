// Quartan's window: no view at first, a chosen view's chart, its
// explanation, the software information and the layout after a resize.

#include "addins/quartan/FrmQuartan.h"

#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

using namespace addins;
using namespace addins::test;
using namespace quartan;
using namespace Qt::StringLiterals;

namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

// Shop, item and category are fixed, so only the date, the time text and the amount vary; the
// receipt counts compare the date and time texts.
QString spend(const QString& date, const QString& time, double amount)
{
    return row(u"店"_s, date, time, u"品"_s, u"食品"_s, amount);
}

// November 2000 to February 2001, nothing in December.
QStringList fixture()
{
    // The two rows of 2001/1/8 differ in time and count as two receipts on a Monday; December has
    // no rows, yet the month list still holds four months, from 2000年11月 to 2001年02月.
    return {spend(u"2000/11/3"_s, u"10:00"_s, 300), spend(u"2001/1/8"_s, u"10:00"_s, 500),
            spend(u"2001/1/8"_s, u"12:00"_s, 200), spend(u"2001/2/14"_s, u"9:00"_s, 1000)};
}

// Keeps the texts in the order they were printed and drops their places, so tests can compare
// printing order.
QStringList textsOf(const drawing::PictureSurface& s)
{
    QStringList out;
    for (const drawing::PrintedText& t : s.printedTexts())
        out << t.text;
    return out;
}

// Members are built in declaration order: table, then messages, then window, so the window gets an
// already filled table and its message recorder. Showing the window and running the event loop
// settles geometry and visibility before each test body.
class QuartanWindow : public ::testing::Test {
protected:
    QuartanWindow() : table(tableOf(fixture())), window(table, messages)
    {
        window.show();
        QApplication::processEvents();
    }

    // A missing widget fails the expectation with its name; null is still returned.
    template <typename T> T* child(const QString& name)
    {
        T* w = window.findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    QWidget* graphBase() { return child<QWidget>(u"Graphbase"_s); }
    QWidget* selector() { return child<QWidget>(u"selector"_s); }
    QString title() { return child<QLabel>(u"Titlelabel"_s)->text(); }
    const drawing::PictureSurface& chart()
    {
        return child<widgets::PictureBox>(u"graphdsp"_s)->surface();
    }
    const drawing::PictureSurface& kaisetu()
    {
        return child<widgets::PictureBox>(u"kaisetudsp"_s)->surface();
    }
    // Clicks the radio button named "Option<n>"; option 1 gives View::MonthComparison and option 5
    // the receipt counts.
    void choose(int option) { child<QRadioButton>(u"Option%1"_s.arg(option))->click(); }
    void clickInfo()
    {
        // (5, 5) lies inside the button label, so the press and the release both reach it.
        QTest::mouseClick(child<QWidget>(u"button1_2"_s), Qt::LeftButton, {}, {5, 5});
    }
    // The selector sits 2 pixels up and left of a heading label; Label1 and Label2 are the
    // headings the tests check.
    QPoint selectorOver(const char* heading)
    {
        return child<QLabel>(QString::fromLatin1(heading))->pos() - QPoint(2, 2);
    }

    // Reassigned by ReplacedRowsKeepTheMonthAndRedrawTheView before rowsReplaced is called.
    DataTable table;
    RecordedMessages messages;
    FrmQuartan window;
};

TEST_F(QuartanWindow, OpensWithTheLastMonthAndNoView)
{
    EXPECT_EQ(window.windowTitle(), u"Quartan"_s);
    EXPECT_EQ(child<QLabel>(u"termlabel"_s)->text(), u"2000/11/3～2001/2/14"_s);
    QComboBox* months = child<QComboBox>(u"MonthCombo"_s);
    ASSERT_EQ(months->count(), 4);
    EXPECT_EQ(months->itemText(0), u"2000年11月"_s);
    EXPECT_EQ(months->currentText(), u"2001年02月"_s);
    EXPECT_FALSE(window.selectedView());
    EXPECT_FALSE(graphBase()->isVisible());
    EXPECT_FALSE(selector()->isVisible());
    EXPECT_TRUE(kaisetu().printedTexts().isEmpty());
    // No view: a month change draws nothing.
    months->setCurrentIndex(1);
    EXPECT_TRUE(chart().printedTexts().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

// A replaced file: the term and months follow, the month shown stays, and
// the chart on show is drawn from the new rows.
TEST_F(QuartanWindow, ReplacedRowsKeepTheMonthAndRedrawTheView)
{
    QComboBox* months = child<QComboBox>(u"MonthCombo"_s);
    // Month index 2 is January 2001; rowsReplaced must keep this choice even though the list
    // grows.
    months->setCurrentIndex(2); // 2001年01月
    choose(1);
    const auto texts = [&] {
        QStringList out;
        for (const drawing::PrintedText& t : chart().printedTexts())
            out << t.text;
        return out;
    };
    const QStringList before = texts();
    // Adds 4000 in January and a March row, so the term ends on 2001/3/2, the list grows to five
    // months, and January's total rises from 700 to 4700.
    table = tableOf(fixture() << spend(u"2001/1/20"_s, u"10:00"_s, 4000)
                              << spend(u"2001/3/2"_s, u"10:00"_s, 700));
    window.rowsReplaced();
    EXPECT_EQ(child<QLabel>(u"termlabel"_s)->text(), u"2000/11/3～2001/3/2"_s);
    ASSERT_EQ(months->count(), 5);
    EXPECT_EQ(months->currentText(), u"2001年01月"_s);
    EXPECT_EQ(window.selectedView(), View(1));
    // Different texts show that the chart was redrawn from the new rows.
    EXPECT_NE(texts(), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuartanWindow, AChosenViewIsDrawnUnderItsHeading)
{
    choose(1);
    EXPECT_EQ(window.selectedView(), View::MonthComparison);
    EXPECT_TRUE(graphBase()->isVisible());
    EXPECT_TRUE(selector()->isVisible());
    EXPECT_EQ(selector()->pos(), selectorOver("Label1"));
    EXPECT_EQ(title(), u"総合支出額比較"_s);
    // December is empty, January 700, February 1000.
    EXPECT_TRUE(textsOf(chart()).contains(u"1,000"_s));
    EXPECT_TRUE(textsOf(chart()).contains(u"700"_s));
    // The chart picture is as wide as Graphbase, measured in twips.
    EXPECT_EQ(chart().widthTwips(), pixelsToTwips(graphBase()->width()));

    // View 5 moves the selector to the second heading.
    choose(5);
    EXPECT_EQ(selector()->pos(), selectorOver("Label2"));
    EXPECT_EQ(title(), u"曜日別レシート枚数"_s);
    // Two receipts on Monday the 8th of January, one on Wednesday the 14th of February.
    EXPECT_EQ(textsOf(chart()).mid(0, 3), (QStringList{u" 2"_s, u" 0"_s, u" 1"_s}));

    // Another month redraws the chart only: of the window ending with
    // November there is one receipt, on Friday the 3rd.
    child<QComboBox>(u"MonthCombo"_s)->setCurrentIndex(0);
    // With November selected, the window covers only November's row, a Friday, which is index 4
    // counting from Monday.
    EXPECT_EQ(textsOf(chart()).mid(0, 7),
              (QStringList{u" 0"_s, u" 0"_s, u" 0"_s, u" 0"_s, u" 1"_s, u" 0"_s, u" 0"_s}));
    EXPECT_EQ(title(), u"曜日別レシート枚数"_s);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuartanWindow, ExplanationReplacesTheChart)
{
    choose(2);
    // Checking the explanation hides the chart but keeps the selector.
    child<QCheckBox>(u"KaisetuCheck"_s)->click();
    EXPECT_FALSE(graphBase()->isVisible());
    EXPECT_TRUE(selector()->isVisible());
    EXPECT_EQ(textsOf(kaisetu()),
              (QStringList{u" 解説"_s, u"\u3000 \u3000指定日の３ヶ月前からの支出額推移"_s,
                           u"\u3000\u3000を示します。 各月の１日から末日ま"_s,
                           u"\u3000\u3000での、日ごとの支出を折れ線グラフで"_s,
                           u"\u3000\u3000描きます。"_s}));
    // Lines stand two line heights apart, so the third text starts at 4 lines.
    EXPECT_EQ(kaisetu().printedTexts()[2].yTwips, 4 * kaisetu().lineHeight());
    EXPECT_EQ(kaisetu().printedTexts()[0].size, 14.25);

    // Another view keeps to the explanation; a month change leaves it alone.
    choose(4);
    // Choosing a view while the explanation is on rewrites the explanation; the month change below
    // leaves it unchanged.
    EXPECT_EQ(textsOf(kaisetu())[1], u"   \u3000指定日の３ヶ月前からの曜日別支出"_s);
    child<QComboBox>(u"MonthCombo"_s)->setCurrentIndex(2);
    EXPECT_EQ(textsOf(kaisetu())[1], u"   \u3000指定日の３ヶ月前からの曜日別支出"_s);
    EXPECT_FALSE(graphBase()->isVisible());

    // Unchecking draws the chart for the current month, index 2 (January): 700 on Monday and 300
    // on a Friday in November give 70.% and 30.%.
    child<QCheckBox>(u"KaisetuCheck"_s)->click();
    EXPECT_TRUE(graphBase()->isVisible());
    // Drawn for January: 700 on Monday, 300 on a Friday in November.
    EXPECT_EQ(textsOf(chart()).mid(0, 5),
              (QStringList{u"70.%"_s, u"0%"_s, u"0%"_s, u"0%"_s, u"30.%"_s}));
}

TEST_F(QuartanWindow, InformationButtonShowsAndHidesTheInformation)
{
    QLabel* button = child<QLabel>(u"button1_2"_s);
    // The button is a label whose pixmap swaps between two images held by Picture1_0 (pressed) and
    // Picture1_1 (raised); cacheKey tells which one is shown.
    const qint64 pressed = child<QLabel>(u"Picture1_0"_s)->pixmap().cacheKey();
    const qint64 raised = child<QLabel>(u"Picture1_1"_s)->pixmap().cacheKey();
    ASSERT_NE(pressed, raised);
    EXPECT_EQ(button->pixmap().cacheKey(), raised);

    choose(3);
    // The press shows the pressed image, and the release raises it again and toggles the
    // information.
    QTest::mousePress(button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(button->pixmap().cacheKey(), pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(button->pixmap().cacheKey(), raised);
    EXPECT_TRUE(window.infoShown());
    EXPECT_FALSE(graphBase()->isVisible());
    EXPECT_FALSE(selector()->isVisible());
    EXPECT_EQ(textsOf(kaisetu()), (QStringList{u"Tallyra用"_s, u"\u3000 add-in software  "_s}));
    EXPECT_EQ(kaisetu().printedTexts()[0].xTwips, 1200);
    EXPECT_EQ(kaisetu().printedTexts()[0].yTwips, 1200);
    EXPECT_TRUE(kaisetu().printedTexts()[0].bold);

    // A resize keeps the information up.
    window.resize(window.width() + 40, window.height() + 30);
    QApplication::processEvents();
    EXPECT_TRUE(window.infoShown());
    EXPECT_EQ(textsOf(kaisetu())[0], u"Tallyra用"_s);

    // The second click goes back to the chosen view.
    clickInfo();
    EXPECT_FALSE(window.infoShown());
    EXPECT_TRUE(graphBase()->isVisible());
    // The selector returns over Label1, the heading of view 3.
    EXPECT_EQ(selector()->pos(), selectorOver("Label1"));
}

TEST_F(QuartanWindow, ADoubleClickIsOneClick)
{
    QWidget* button = child<QWidget>(u"button1_2"_s);
    const QPoint at(5, 5);
    // Sends raw events to the button instead of QTest helpers, so the exact double-click sequence
    // is reproduced; a release carries no held buttons.
    const auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, at, button->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    };
    // What the window system sends for a double click.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    // The double-click event shows the pressed image like a press.
    EXPECT_EQ(child<QLabel>(u"button1_2"_s)->pixmap().cacheKey(),
              child<QLabel>(u"Picture1_0"_s)->pixmap().cacheKey());
    send(QEvent::MouseButtonRelease);
    // Two releases arrive, yet the information stays shown, so only one of them toggles it.
    EXPECT_TRUE(window.infoShown());
    EXPECT_EQ(child<QLabel>(u"button1_2"_s)->pixmap().cacheKey(),
              child<QLabel>(u"Picture1_1"_s)->pixmap().cacheKey());
}

TEST_F(QuartanWindow, ResizeFollowsTheWindowAndRedraws)
{
    choose(1);
    window.resize(900, 600);
    QApplication::processEvents();
    // Graphbase keeps (2355, 1035) and 300 twips to the right and bottom edges.
    EXPECT_EQ(graphBase()->geometry(), QRect(157, 69, 900 - 157 - 20, 600 - 69 - 20));
    EXPECT_EQ(child<QWidget>(u"kaisetudsp"_s)->geometry(), graphBase()->geometry());
    EXPECT_EQ(child<QWidget>(u"graphdsp"_s)->geometry(), QRect(QPoint(0, 0), graphBase()->size()));
    // The menu panel's height follows the window: 600 px is 9000 twips, minus 945 and 210.
    EXPECT_EQ(child<QWidget>(u"Menubar"_s)->geometry(),
              QRect(4, 63, 136, twipsToPixels(600 * 15 - 945 - 210)));
    // Drawn for the new size: "最大" stands at 3/4 of the width.
    EXPECT_EQ(chart().widthTwips(), pixelsToTwips(723));
    for (const drawing::PrintedText& t : chart().printedTexts()) {
        if (t.text == u"最大") {
            // pixelsToTwips(723) is 10845, so 最大 stands at lround(8133.75) = 8134.
            EXPECT_EQ(t.xTwips, std::lround(3 * pixelsToTwips(723) / 4.0));
        }
    }

    // The menu panel never gets shorter than 4875 twips, and the window
    // not smaller than its design.
    window.resize(200, 200);
    QApplication::processEvents();
    // 8400 twips is 560 pixels: the window refuses the smaller 200 x 200 size.
    EXPECT_GE(window.width(), twipsToPixels(8400));
    EXPECT_GE(child<QWidget>(u"Menubar"_s)->height(), twipsToPixels(4875));
}

} // namespace
