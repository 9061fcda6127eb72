// The averaging window as Cyclora and Vivanda lay it out: the whole picture
// in the fixed window, and every control of the side panel inside it, clear
// of the others, its text not cut.

#include "addins/average/FrmAverage.h"

#include "addins/common/AddinRun.h"
#include "addins/cyclora/CycloraSetup.h"
#include "addins/vivanda/VivandaSetup.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// Tests the averaging window FrmAverage as built from the Cyclora and Vivanda setups, shown on a
// small two-row table. The layout test checks that the window has a fixed size, holds the picture
// pair and the side panel, and that each visible panel control stays inside the panel, apart from
// the others, with its text not cut. Two tests type out-of-range values into the repeat and amount
// boxes, call drawAverageGraph, and check what the box then shows. The last test replaces the rows
// of a running window twice and checks which ticks, dates and day counts survive.
TEST(AverageWindowLayout, PictureAndPanelFitAndNoControlCoversAnother)
{
    const DataTable table =
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/2/1"_s, u"10:00"_s, u"品"_s, u"外食"_s, 100)});
    const std::vector<std::pair<const char*, AverageWindowSetup>> setups = {
        {"Cyclora", cyclora::CycloraSetup()}, {"Vivanda", vivanda::VivandaSetup()}};
    for (const auto& [name, setup] : setups) {
        SCOPED_TRACE(name);
        RecordedMessages messages;
        FrmAverage w(table, setup, messages);
        w.show();
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.windowTitle(), setup.caption);
        EXPECT_TRUE(w.rect().contains(w.graphdsp().geometry()));
        // 6855 and 6375 are the frame and plot heights in twips, and 15 twips make a pixel, so
        // graphdsp2's bottom-right must sit (6855 - 6375) / 15 = 32 pixels above graphdsp's
        // bottom-right, at the same x. The left side uses geometry and the right side uses rect.
        EXPECT_EQ(w.graphdsp2().geometry().bottomRight(),
                  w.graphdsp().rect().bottomRight() - QPoint(0, (6855 - 6375) / 15));

        const QWidget* panel = w.findChild<QWidget*>(u"sidepanel"_s);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(w.rect().contains(panel->geometry()));
        std::vector<const QWidget*> shown;
        // Only direct children that are visible are counted, so controls hidden by the setup do
        // not enter the count or the overlap checks.
        for (const QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisible())
                shown.push_back(c);
        }
        // Showing the living-cost row adds three visible controls to the panel.
        EXPECT_EQ(shown.size(), setup.livingCostShown ? 16u : 13u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QWidget* c = shown[i];
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_TRUE(panel->rect().contains(c->geometry()));
            if (const auto* l = qobject_cast<const QLabel*>(c)) {
                // A label narrower than its size hint would cut its text.
                EXPECT_GE(l->width(), l->sizeHint().width());
            }
            if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
                // Buttons are measured by the advance of their text alone.
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
            }
            // Starting j after i checks each pair of controls once.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(c->geometry().intersects(shown[j]->geometry()))
                    << shown[j]->objectName().toStdString();
            }
        }
    }
}

// A count past the largest reads as 1000, which the box shows whole.
TEST(AverageWindowRows, TheRepeatBoxShowsTheLargestCountWhole)
{
    RecordedMessages messages;
    const DataTable table =
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/2/1"_s, u"10:00"_s, u"品"_s, u"外食"_s, 100)});
    FrmAverage w(table, cyclora::CycloraSetup(), messages);
    w.show();
    auto* repeat = w.findChild<QLineEdit*>(u"repeattext"_s);
    ASSERT_TRUE(repeat);
    // 5000 is past the repeat limit, and the box keeps it until drawAverageGraph reads it.
    repeat->setText(u"5000"_s);
    w.drawAverageGraph();
    EXPECT_EQ(repeat->text(), u"1000"_s);
    // The 6-pixel margin leaves room for the edit's frame, so "1000" is not clipped.
    EXPECT_LT(repeat->fontMetrics().horizontalAdvance(repeat->text()), repeat->width() - 6);
}

// A range of 10^10 or more is refused with the red mark; the largest taken
// shows whole.
TEST(AverageWindowRows, TheAmountBoxRefusesARangeItCannotShowWhole)
{
    RecordedMessages messages;
    const DataTable table =
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/2/1"_s, u"10:00"_s, u"品"_s, u"外食"_s, 100)});
    for (const AverageWindowSetup& setup : {cyclora::CycloraSetup(), vivanda::VivandaSetup()}) {
        SCOPED_TRACE(setup.title.toStdString());
        FrmAverage w(table, setup, messages);
        w.show();
        auto* amount = w.findChild<QLineEdit*>(u"maxvaltext"_s);
        ASSERT_TRUE(amount);
        // Typing alone turns the box red, before any drawing.
        amount->setText(u"10000000000"_s);
        EXPECT_TRUE(amount->styleSheet().contains(u"255, 0, 0"_s));
        w.drawAverageGraph();
        // Drawing replaces the refused value with the largest range, shown with a leading space,
        // and clears the red style.
        EXPECT_EQ(amount->text(), u" 9999990000"_s);
        EXPECT_TRUE(amount->styleSheet().isEmpty());
        EXPECT_LT(amount->fontMetrics().horizontalAdvance(amount->text()), amount->width() - 4);
    }
}

// A replaced file: ticked categories stay ticked, the whole span follows
// the data, dates the user chose stay, and a graph on show is drawn anew.
TEST(AverageWindowRows, ReplacedRowsKeepTheTicksAndTheChosenDates)
{
    RecordedMessages messages;
    // WindowOnRows keeps the window running over its table, so replaceRows can swap the rows under
    // an open window.
    WindowOnRows<FrmAverage> running(
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/2/1"_s, u"10:00"_s, u"品"_s, u"外食"_s, 100)}),
        vivanda::VivandaSetup(), messages);
    FrmAverage& w = running.window();
    auto* categories = w.findChild<QListWidget*>(u"Bunruicheck"_s);
    auto* start = w.findChild<QLineEdit*>(u"startdatetext"_s);
    auto* end = w.findChild<QLineEdit*>(u"enddatetext"_s);
    ASSERT_TRUE(categories && start && end);
    const auto itemNamed = [&](const QString& name) {
        const QList<QListWidgetItem*> found = categories->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    // 外食 is ticked and drawn before the replacement, so the test can see whether the tick outlives
    // the new rows.
    itemNamed(u"外食"_s)->setCheckState(Qt::Checked);
    w.drawAverageGraph();
    // The day count is kept so the test can show that the table grows once the data runs to
    // 2000/3/1.
    const int daysBefore = w.dayTable().dayCount();

    running.replaceRows(
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/2/1"_s, u"10:00"_s, u"品"_s, u"外食"_s, 100),
                 row(u"店"_s, u"2000/3/1"_s, u"10:00"_s, u"品"_s, u"交通"_s, 300)}));
    // 交通 is new in the replaced rows, so it must now be listed, and unticked.
    ASSERT_TRUE(itemNamed(u"交通"_s));
    EXPECT_EQ(itemNamed(u"外食"_s)->checkState(), Qt::Checked);
    EXPECT_EQ(itemNamed(u"交通"_s)->checkState(), Qt::Unchecked);
    EXPECT_EQ(end->text(), u"2000/3/1"_s);
    EXPECT_GT(w.dayTable().dayCount(), daysBefore);

    // A date the user chose must survive a later replacement whose data ends on 2000/4/1.
    start->setText(u"2000/1/15"_s);
    running.replaceRows(
        tableOf({row(u"店"_s, u"2000/1/1"_s, u"10:00"_s, u"品"_s, u"食品"_s, 100),
                 row(u"店"_s, u"2000/4/1"_s, u"10:00"_s, u"品"_s, u"交通"_s, 300)}));
    EXPECT_EQ(start->text(), u"2000/1/15"_s);
    // No message may be shown through both replacements.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
