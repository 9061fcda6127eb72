// Vivanda's window headless: nothing drawn before "表示", the living-cost
// categories, and what a press does with unusable or too large entries.

#include "addins/vivanda/VivandaSetup.h"

#include "addins/average/AverageGraph.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"
#include "tests/drawing/DrawingProbe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// Ten days 2000/3/1 ... 2000/3/10, each 食品 3000, 日用品 2000, 外食 5000,
// and one row without a category.
DataTable tenDays()
{
    // Three categories a day for ten days, 10000 a day in all. The extra row on the last day has
    // an empty category and amount 0, so it adds nothing to any sum.
    QStringList rows;
    for (int d = 1; d <= 10; ++d) {
        const QString date = u"2000/3/%1"_s.arg(d);
        rows << row(u"店"_s, date, u"10:00"_s, u"品"_s, u"外食"_s, 5000)
             << row(u"店"_s, date, u"10:00"_s, u"品"_s, u"食品"_s, 3000)
             << row(u"店"_s, date, u"10:00"_s, u"品"_s, u"日用品"_s, 2000);
    }
    rows << row(u"店"_s, u"2000/3/10"_s, u"10:00"_s, u"品"_s, u""_s, 0);
    return tableOf(rows);
}

// Each test builds its own, so no state carries over. Members are built in order, so table and
// messages exist before w.
struct Vivanda {
    DataTable table = tenDays();
    RecordedMessages messages;
    FrmAverage w{table, vivanda::VivandaSetup(), messages};

    // When the child is missing, this records a failure but does not stop the test. Callers
    // dereference the result, so the test crashes right after the report.
    template <typename T> T* child(const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(QString::fromUtf8(name)); }
    void press() { child<QPushButton>(u"graphdrawer"_s)->click(); }
};

// Scans one row from x = 2 to the right edge for an exact colour match; the first two columns are
// not looked at.
bool rowHas(const QImage& image, int y, const QColor& color)
{
    for (int x = 2; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color)
            return true;
    }
    return false;
}

TEST(VivandaWindow, StartsUndrawnWithTheCategoriesUnticked)
{
    Vivanda v;
    EXPECT_EQ(v.w.windowTitle(), u"Vivanda"_s);
    QListWidget* list = v.child<QListWidget>(u"Bunruicheck"_s);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
    }
    // Categories are listed once each, in the order they first occur in the table, and the empty
    // category is left out.
    EXPECT_EQ(items, QStringList({u"外食"_s, u"食品"_s, u"日用品"_s}));
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(v.child<QCheckBox>(u"graphselect_1"_s)->isHidden());
    EXPECT_EQ(v.child<QListWidget>(u"Averagecycle"_s)->currentRow(), 0);
    EXPECT_EQ(v.box("repeattext")->text(), u"0"_s);
    EXPECT_FALSE(v.box("startdatetext")->isReadOnly());

    // Before any press, the frame prints no text and the plot's bottom row holds neither series
    // colour.
    EXPECT_TRUE(v.w.graphdsp().surface().printedTexts().isEmpty());
    const QImage& plot = v.w.graphdsp2().surface().image();
    EXPECT_FALSE(rowHas(plot, plot.height() - 1, OverallColor));
    EXPECT_FALSE(rowHas(plot, plot.height() - 1, LivingCostColor));

    v.child<QListWidget>(u"Averagecycle"_s)->setCurrentRow(2);
    EXPECT_EQ(v.box("repeattext")->text(), u"5"_s);
}

// Ticking 食品 (3000 a day) and 日用品 (2000) makes the living-cost series 5000 a day, while the
// overall series stays at 10000. With the maximum set to 10000, the overall line lies on the top
// row and the living cost halfway down.
TEST(VivandaWindow, TwoTickedCategoriesMakeTheLivingCostSeries)
{
    Vivanda v;
    QListWidget* list = v.child<QListWidget>(u"Bunruicheck"_s);
    list->item(1)->setCheckState(Qt::Checked); // 食品
    list->item(2)->setCheckState(Qt::Checked); // 日用品
    v.box("maxvaltext")->setText(u"10000"_s);
    v.press();
    EXPECT_EQ(v.w.dayTable().livingAt(4), 5000);
    const QImage& plot = v.w.graphdsp2().surface().image();
    // Overall 10000 at the top, living cost 5000 halfway.
    EXPECT_TRUE(rowHas(plot, 0, OverallColor));
    EXPECT_TRUE(rowHas(plot, plot.height() / 2, LivingCostColor));

    // Unticked, the living-cost curve is not drawn.
    v.child<QCheckBox>(u"graphselect_1"_s)->setChecked(false);
    v.press();
    // The image is read afresh for each row, so the check covers the drawing made by the second
    // press.
    for (int y = 0; y < plot.height(); ++y)
        ASSERT_FALSE(rowHas(v.w.graphdsp2().surface().image(), y, LivingCostColor)) << y;
}

TEST(VivandaWindow, UnusableDatesAreToldAndTheLastDrawingStays)
{
    // Each pair is a start and an end the press must refuse. They are text that is no date, an end
    // before its start, an empty end, a day February 2000 lacks, and a range wholly after the
    // data.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"abc", "2000/3/10"},      {"2000/3/5", "2000/3/4"}, {"2000/3/1", ""},
        {"2000/2/30", "2000/3/4"}, {"2001/1/1", "2001/2/1"}, // wholly after the data
    };
    for (const auto& [start, end] : cases) {
        SCOPED_TRACE(std::string(start) + " - " + end);
        Vivanda v;
        // A first press with the default boxes draws a picture to compare with. copy() keeps both
        // pictures apart from any later drawing on the surfaces.
        v.press();
        const QImage before = v.w.graphdsp2().surface().image().copy();
        const QImage frameBefore = v.w.graphdsp().surface().image().copy();
        v.box("startdatetext")->setText(QString::fromUtf8(start));
        v.box("enddatetext")->setText(QString::fromUtf8(end));
        v.press();
        // A refused press shows exactly one message, titled with the window's name, and leaves
        // both pictures as they were.
        ASSERT_EQ(v.messages.shown.size(), 1u);
        EXPECT_EQ(v.messages.shown[0].text, u"日付の指定が間違っています。"_s);
        EXPECT_EQ(v.messages.shown[0].title, u"Vivanda"_s);
        EXPECT_EQ(v.w.graphdsp2().surface().image(), before);
        EXPECT_EQ(v.w.graphdsp().surface().image(), frameBefore);
    }
}

// After a press, the boxes are rewritten with what was used. The dates are clamped to the data's
// first and last day and lose their leading zeros, the repeat count of 10^12 is cut to 1000, and
// the maximum shows as " 20000" with a leading space.
TEST(VivandaWindow, BoxesShowWhatWasUsed)
{
    Vivanda v;
    v.box("startdatetext")->setText(u"1999/12/1"_s);
    v.box("enddatetext")->setText(u"2000/03/20"_s);
    v.child<QListWidget>(u"Averagecycle"_s)->setCurrentRow(9); // 101日
    v.box("repeattext")->setText(u"1000000000000"_s);
    v.box("maxvaltext")->setText(u"25000"_s);
    v.press();
    EXPECT_TRUE(v.messages.shown.empty());
    EXPECT_EQ(v.box("startdatetext")->text(), u"2000/3/1"_s);
    EXPECT_EQ(v.box("enddatetext")->text(), u"2000/3/10"_s);
    EXPECT_EQ(v.box("repeattext")->text(), u"1000"_s);
    EXPECT_EQ(v.box("maxvaltext")->text(), u" 20000"_s);

    // A one-week range in the middle of the data plots only that week.
    v.box("startdatetext")->setText(u"2000/3/2"_s);
    v.box("enddatetext")->setText(u"2000/3/8"_s);
    v.child<QListWidget>(u"Averagecycle"_s)->setCurrentRow(1);
    v.press();
    // Only texts at 480 twips or more from the left are collected. The dates among them are 3/2,
    // 3/5 and 3/8, three days apart, so the axis runs over exactly the chosen week.
    QStringList labels;
    for (const drawing::PrintedText& t : v.w.graphdsp().surface().printedTexts()) {
        if (t.xTwips >= 480)
            labels << t.text;
    }
    EXPECT_EQ(labels, QStringList({u"2000/3/2"_s, u"2000/3/5"_s, u"2000/3/8"_s}));
}

} // namespace
