// Cyclora's averaging window headless: what it shows and draws at start, and
// the "全平均" press with its hidden living-cost series.

#include "addins/cyclora/CycloraSetup.h"

#include "addins/average/AverageGraph.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"
#include "tests/drawing/DrawingProbe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// Only the date, category and amount vary. The store, time and item are fixed. The date comes in
// as UTF-8 bytes.
QString dayRow(const char* date, const QString& category, double amount)
{
    return row(u"店"_s, QString::fromUtf8(date), u"10:00"_s, u"品"_s, category, amount);
}

// Four days, 2000/1/30 to 2000/2/2; the largest day is 23456.
QStringList fourDays()
{
    // Three rows over four days, with no row for 2000/2/1. The day count therefore comes from the
    // date span, not from the number of rows. The amounts add up to 400 + 23456 + 144 = 24000.
    return {dayRow("2000/1/30", u"食品"_s, 400), dayRow("2000/1/31", u"外食"_s, 23456),
            dayRow("2000/2/2", u"食品"_s, 144)};
}

// Scans the rows fromY to toY, both included. A negative toY stands for the last row, so
// imageHas(image, c, h - 1) looks at the bottom row only.
bool imageHas(const QImage& image, const QColor& color, int fromY = 0, int toY = -1)
{
    if (toY < 0)
        toY = image.height() - 1;
    for (int y = fromY; y <= toY; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

// Looks a child up by its objectName and records a test failure, naming it, when there is no such
// child.
template <typename T> T* child(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}

TEST(CycloraWindow, StartsWithSevenDaysDrawnAndTheLivingCostControlsHidden)
{
    QStringList rows = fourDays();
    // Three weeks of 10000 a day, which seven-day smoothing keeps well above the bottom.
    for (int d = 3; d <= 23; ++d)
        rows << dayRow(QDate(2000, 2, d).toString(u"yyyy/M/d"_s).toUtf8().constData(), u"食品"_s,
                       10000);
    const DataTable table = tableOf(rows);
    RecordedMessages messages;
    // The CycloraSetup passed here is what makes the category list, the graph choice and the
    // living-cost label hidden, as checked below.
    FrmAverage w(table, cyclora::CycloraSetup(), messages);

    EXPECT_EQ(w.windowTitle(), u"平均値算出全体"_s);
    EXPECT_TRUE(child<QListWidget>(w, u"Bunruicheck"_s)->isHidden());
    EXPECT_TRUE(child<QCheckBox>(w, u"graphselect_1"_s)->isHidden());
    EXPECT_TRUE(child<QLabel>(w, u"livingcostlabel"_s)->isHidden());
    EXPECT_EQ(child<QListWidget>(w, u"Averagecycle"_s)->currentItem()->text(), u"7日"_s);
    EXPECT_EQ(child<QLineEdit>(w, u"repeattext"_s)->text(), u"10"_s);
    QLineEdit* start = child<QLineEdit>(w, u"startdatetext"_s);
    EXPECT_EQ(start->text(), u"2000/1/30"_s);
    EXPECT_TRUE(start->isReadOnly());
    EXPECT_EQ(child<QLineEdit>(w, u"enddatetext"_s)->text(), u"2000/2/23"_s);
    // The expected maximum text includes a leading space, and the comparison is exact.
    EXPECT_EQ(child<QLineEdit>(w, u"maxvaltext"_s)->text(), u" 30000"_s);

    // Drawn at once: every day, the overall curve, and the zero living-cost
    // series along the bottom of the plot only.
    EXPECT_EQ(w.dayTable().dayCount(), 25);
    const QImage& plot = w.graphdsp2().surface().image();
    // About 10000 of 30000: a third of the way up.
    EXPECT_TRUE(imageHas(plot, OverallColor, plot.height() / 2, plot.height() * 3 / 4));
    // Only the bottom row is required to have the living-cost colour. Rows from the top down to h
    // - 3 must have none of it, which leaves row h - 2 unchecked as a one-pixel tolerance.
    EXPECT_TRUE(imageHas(plot, LivingCostColor, plot.height() - 1));
    EXPECT_FALSE(imageHas(plot, LivingCostColor, 0, plot.height() - 3));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(CycloraWindow, AllAverageShowsTheEmptyLivingCostAverage)
{
    const DataTable table = tableOf(fourDays());
    RecordedMessages messages;
    FrmAverage w(table, cyclora::CycloraSetup(), messages);
    QListWidget* cycle = child<QListWidget>(w, u"Averagecycle"_s);
    // Choosing row 1 of the cycle list sets the repeat text to 0 without a press.
    cycle->setCurrentRow(1);
    EXPECT_EQ(child<QLineEdit>(w, u"repeattext"_s)->text(), u"0"_s);
    child<QPushButton>(w, u"graphdrawer"_s)->click();

    QStringList texts;
    for (const drawing::PrintedText& t : w.graphdsp2().surface().printedTexts())
        texts << t.text;
    // 24000 over four days.
    EXPECT_EQ(texts, QStringList({u"全平均 "_s, u"6,000"_s, u"円"_s, u"生活費平均 "_s, u"円"_s}));
    // Every day holds the same overall value, 24000 / 4 = 6000, so the whole-period average gives
    // a flat series.
    for (const double value : w.dayTable().overall)
        EXPECT_EQ(value, 6000);

    // Choosing row 9 puts the repeat text back to the start value of 10.
    cycle->setCurrentRow(9);
    EXPECT_EQ(child<QLineEdit>(w, u"repeattext"_s)->text(), u"10"_s);
}

} // namespace
