// Hebdora's window headless: its controls as they open, what each event
// changes, the zero buttons' walk back and the picture's size.

#include "addins/hebdora/ReceiptThreeDGraph.h"

#include "addins/hebdora/ControlTexts.h"
#include "addins/hebdora/HebdoraScene.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"
#include "tests/drawing/DrawingProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSet>
#include <QTest>

using namespace hebdora;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

QString dayRow(const char* date, double amount)
{
    return row(u"店"_s, QString::fromUtf8(date), u"10:00"_s, u"x"_s, u"食品"_s, amount);
}

// November 2000 to March 2001, all Mondays but the last; November is the
// busiest month by far, and lies outside March's three months.
QStringList fiveMonths()
{
    return {dayRow("2000/11/6", 6000), dayRow("2001/1/8", 100), dayRow("2001/3/5", 1000),
            dayRow("2001/3/6", 500)};
}

// Paints of the picture, with the X bar's value at each.
class PaintLog : public QObject {
public:
    PaintLog(QWidget* picture, QScrollBar* bar) : m_bar(bar) { picture->installEventFilter(this); }
    std::vector<int> values;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            values.push_back(m_bar->value());
        return false;
    }

private:
    QScrollBar* m_bar;
};

class HebdoraWindowTest : public ::testing::Test {
protected:
    HebdoraWindowTest() : table(tableOf(fiveMonths())), window(table, messages)
    {
        window.show();
        QApplication::processEvents();
    }

    template <typename T> T* find(const QString& name)
    {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QScrollBar* bar(const QString& name) { return find<QScrollBar>(name); }
    QString text(const QString& name) { return find<QLineEdit>(name)->text(); }
    void choose(const QString& combo, int index)
    {
        QComboBox* c = find<QComboBox>(combo);
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // Waits for the walk back of bar `axis` to end.
    bool zeroed(int axis)
    {
        return QTest::qWaitFor([&] { return !window.zeroing(axis); }, 5000);
    }

    addins::DataTable table;
    RecordedMessages messages;
    ReceiptThreeDGraph window;
};

TEST_F(HebdoraWindowTest, OpensWithTheLatestMonthAndTheStartView)
{
    EXPECT_EQ(window.windowTitle(), u"Tallyra  3D graph"_s);
    QComboBox* months = find<QComboBox>(u"monthcombo"_s);
    ASSERT_EQ(months->count(), 5);
    EXPECT_EQ(months->itemText(0), u"2000年11月"_s);
    EXPECT_EQ(months->currentText(), u"2001年03月"_s);
    EXPECT_EQ(find<QLabel>(u"termlabel"_s)->text(), u"2000/11/6～2001/3/6"_s);
    EXPECT_EQ(find<QComboBox>(u"programselector"_s)->currentText(), u"曜日別支出額　(過去3ヶ月)"_s);
    QListWidget* programs = find<QListWidget>(u"ProgramList"_s);
    EXPECT_FALSE(programs->isVisible());
    EXPECT_EQ(programs->currentRow(), 0);
    QComboBox* zoom = find<QComboBox>(u"magnify_reduceChanger"_s);
    EXPECT_EQ(zoom->count(), 6);
    EXPECT_EQ(zoom->currentText(), u"1"_s);

    const QStringList axes = {u"X"_s, u"Y"_s, u"Z"_s};
    const QStringList degrees = {u"8"_s, u"0"_s, u"0"_s}; // 0.15 rad is 8 degrees
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(axes[a].toStdString());
        EXPECT_EQ(find<QPushButton>(axes[a] + u"radzero"_s)->text(), axes[a] + u"→0"_s);
        QScrollBar* b = bar(axes[a] + u"radscroll"_s);
        EXPECT_EQ(b->minimum(), -628);
        EXPECT_EQ(b->maximum(), 628);
        EXPECT_EQ(b->singleStep(), 3);
        EXPECT_EQ(b->pageStep(), 25);
        EXPECT_EQ(text(axes[a] + u"radtext"_s), degrees[a]);
    }
    EXPECT_EQ(bar(u"Xradscroll"_s)->value(), 15);
    EXPECT_EQ(find<QLabel>(u"Label2"_s)->text(), u"視点"_s);
    EXPECT_EQ(find<QLabel>(u"Label3"_s)->text(), u"拡縮"_s);
    QScrollBar* distance = bar(u"threedZCenterscroll"_s);
    EXPECT_EQ(distance->minimum(), 10);
    EXPECT_EQ(distance->maximum(), 100);
    EXPECT_EQ(distance->value(), 100);
    EXPECT_EQ(text(u"threedZCenterText"_s), u"100000"_s);

    const ViewParameters& v = window.view();
    EXPECT_EQ(v.angleX, 0.15);
    EXPECT_EQ(v.ViewDistance, 100000);
    EXPECT_EQ(v.Zoom, 1);
    // March's weeks are drawn on the scale of March, the only month seen yet.
    EXPECT_EQ(window.weekGraph().month, (addins::CalendarMonth{2001, 3}));
    EXPECT_EQ(window.weekGraph().WeekMax, 1000);
    EXPECT_TRUE(messages.shown.empty());

    // The legend is in the picture: the markers are shown from the start.
    const QImage& image = window.picture().surface().image();
    EXPECT_EQ(colorAt(image, 24, 24), nameOf(MonthColor(0, true)));
}

// A replaced file: the months and term follow, the month shown stays.
TEST_F(HebdoraWindowTest, ReplacedRowsKeepTheMonthShown)
{
    choose(u"monthcombo"_s, 2);
    QComboBox* months = find<QComboBox>(u"monthcombo"_s);
    const QString shown = months->currentText();
    table = tableOf(fiveMonths() << dayRow("2001/4/2", 700));
    window.rowsReplaced();
    EXPECT_EQ(find<QLabel>(u"termlabel"_s)->text(), u"2000/11/6～2001/4/2"_s);
    EXPECT_EQ(months->count(), 6);
    EXPECT_EQ(months->currentText(), shown);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HebdoraWindowTest, ScrollBarsAndListsSetTheView)
{
    bar(u"Xradscroll"_s)->setValue(628);
    EXPECT_EQ(text(u"Xradtext"_s), u"359"_s);
    bar(u"Yradscroll"_s)->setValue(-628);
    EXPECT_EQ(text(u"Yradtext"_s), u"-359"_s);
    bar(u"Zradscroll"_s)->setValue(100);
    EXPECT_EQ(text(u"Zradtext"_s), u"57"_s);
    EXPECT_EQ(window.view().angleX, 6.28);
    EXPECT_EQ(window.view().angleY, -6.28);
    EXPECT_EQ(window.view().angleZ, 1.0);

    bar(u"threedZCenterscroll"_s)->setValue(10);
    EXPECT_EQ(text(u"threedZCenterText"_s), u" 10000"_s);
    EXPECT_EQ(window.view().ViewDistance, 10000);

    choose(u"magnify_reduceChanger"_s, 5);
    EXPECT_EQ(window.view().Zoom, 3);
    choose(u"magnify_reduceChanger"_s, 0);
    EXPECT_EQ(window.view().Zoom, 0.5);
}

TEST_F(HebdoraWindowTest, ChoosingAMonthGathersItsWeeksOnTheLargestScaleSeen)
{
    choose(u"monthcombo"_s, 2); // January 2001: November to January
    EXPECT_EQ(window.weekGraph().month, (addins::CalendarMonth{2001, 1}));
    EXPECT_EQ(window.weekGraph().table.at(0, 0), 100);
    EXPECT_EQ(window.weekGraph().table.at(0, 2), 6000);
    EXPECT_EQ(window.weekGraph().WeekMax, 6000);

    // March again: its markers now stand on January's scale.
    choose(u"monthcombo"_s, 4);
    EXPECT_EQ(window.weekGraph().table.at(0, 0), 1000);
    EXPECT_EQ(window.weekGraph().WeekMax, 6000);
    EXPECT_EQ(MarkerHeight(window.weekGraph(), 0, 2), 300);

    // Choosing the graph again keeps the scale too.
    choose(u"programselector"_s, 0);
    EXPECT_EQ(window.weekGraph().WeekMax, 6000);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HebdoraWindowTest, ZeroButtonWalksBackWithAPaintAtEveryStep)
{
    QScrollBar* x = bar(u"Xradscroll"_s);
    x->setValue(-100);
    QSignalSpy moves(x, &QScrollBar::valueChanged);
    PaintLog paints(&window.picture(), x);
    QPushButton* zero = find<QPushButton>(u"Xradzero"_s);
    zero->click();
    EXPECT_TRUE(window.zeroing(0));
    // Clicked again while it runs: neither started over nor run twice.
    QTest::qWait(40);
    zero->click();
    ASSERT_TRUE(zeroed(0));
    QTest::qWait(50); // the last step's paint

    std::vector<int> passed;
    for (const QList<QVariant>& m : moves)
        passed.push_back(m.at(0).toInt());
    // -100 itself is where it stood, so the bar moves from -85 on.
    const std::vector<int> steps = {-85, -70, -55, -40, -25, -10, 0};
    EXPECT_EQ(passed, steps);
    for (const int v : steps)
        EXPECT_NE(std::find(paints.values.begin(), paints.values.end(), v), paints.values.end())
            << "no paint at " << v;
    EXPECT_EQ(text(u"Xradtext"_s), u"0"_s);
    EXPECT_EQ(window.view().angleX, 0);

    // From 0 it sets 0 once and ends.
    zero->click();
    ASSERT_TRUE(zeroed(0));
    EXPECT_EQ(x->value(), 0);
}

TEST_F(HebdoraWindowTest, ZeroButtonsOfDifferentBarsRunSideBySide)
{
    bar(u"Yradscroll"_s)->setValue(90);
    bar(u"Zradscroll"_s)->setValue(-45);
    find<QPushButton>(u"Yradzero"_s)->click();
    find<QPushButton>(u"Zradzero"_s)->click();
    EXPECT_TRUE(window.zeroing(1));
    EXPECT_TRUE(window.zeroing(2));
    ASSERT_TRUE(zeroed(1));
    ASSERT_TRUE(zeroed(2));
    EXPECT_EQ(bar(u"Yradscroll"_s)->value(), 0);
    EXPECT_EQ(bar(u"Zradscroll"_s)->value(), 0);
}

TEST_F(HebdoraWindowTest, PictureFillsTheWindowAndNeverGoesNegative)
{
    widgets::PictureBox& picture = window.picture();
    window.resize(900, 600);
    QApplication::processEvents();
    // 120 twips (8 px) each side and below, 1140 (76 px) above.
    EXPECT_EQ(picture.geometry(), QRect(8, 76, 900 - 16, 600 - 84));
    EXPECT_EQ(picture.surface().image().size(), QSize(900 - 16, 600 - 84));
    // The room is drawn again about the new picture's centre: its floor, right
    // of the markers.
    const drawing::PictureSurface& surface = picture.surface();
    const QPoint floor = *PixelOf(ProjectPoint(window.view(), {1680, 900, 0}), surface.widthTwips(),
                                  surface.heightTwips());
    EXPECT_EQ(colorAt(surface.image(), floor.x(), floor.y()), nameOf(SceneColor::FloorLit));

    // Made as small as it goes: every control still fits, and the picture
    // keeps the whole room with the weekday names under its floor.
    window.resize(1, 1);
    QApplication::processEvents();
    EXPECT_GE(picture.width(), 0);
    EXPECT_GT(picture.height(), 0);
    const drawing::PictureSurface& least = picture.surface();
    for (const Point3& corner : Framepointset()) {
        const QPoint p =
            *PixelOf(ProjectPoint(window.view(), corner), least.widthTwips(), least.heightTwips());
        EXPECT_TRUE(least.image().rect().contains(p)) << p.x() << "," << p.y();
    }
    QStringList weekdays;
    for (int d = 0; d < 7; ++d)
        weekdays << addins::WeekdayNameMondayFirst(d);
    QSet<QString> names;
    for (const drawing::PrintedText& t : least.printedTexts()) {
        if (!weekdays.contains(t.text))
            continue;
        names.insert(t.text);
        EXPECT_GE(t.yTwips, 0) << t.text.toStdString();
        EXPECT_LE(t.yTwips + least.lineHeight(), least.heightTwips()) << t.text.toStdString();
    }
    EXPECT_EQ(names.size(), 7);
    const QRect client = window.rect();
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

} // namespace
