// The averaging window as Cyclora and Vivanda lay it out: the whole picture
// in the fixed window, and every control of the side panel inside it, clear
// of the others, its text not cut.

#include "FrmAverage.h"

#include "AddinRows.h"
#include "CycloraSetup.h"
#include "PictureBox.h"
#include "PrintQt.h"
#include "RecordedMessages.h"
#include "VivandaSetup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace addins;
using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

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
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.windowTitle(), setup.caption);
        EXPECT_TRUE(w.rect().contains(w.graphdsp().geometry()));
        EXPECT_EQ(w.graphdsp2().geometry().bottomRight(),
                  w.graphdsp().rect().bottomRight() - QPoint(0, (6855 - 6375) / 15));

        const QWidget* panel = w.findChild<QWidget*>(u"sidepanel"_s);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(w.rect().contains(panel->geometry()));
        std::vector<const QWidget*> shown;
        for (const QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisible())
                shown.push_back(c);
        }
        EXPECT_EQ(shown.size(), setup.livingCostShown ? 16u : 13u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QWidget* c = shown[i];
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_TRUE(panel->rect().contains(c->geometry()));
            if (const auto* l = qobject_cast<const QLabel*>(c)) {
                EXPECT_GE(l->width(), l->sizeHint().width());
            }
            if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
            }
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(c->geometry().intersects(shown[j]->geometry()))
                    << shown[j]->objectName().toStdString();
            }
        }
    }
}

} // namespace
