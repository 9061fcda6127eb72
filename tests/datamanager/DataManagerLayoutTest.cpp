/*
 * Checks the pixel rectangles that layoutDataManager gives the top row and the pages for a window
 * size. While the list total fits beside the tabs it sits left of the filter button. Otherwise it
 * moves to a row of its own under the button and pushes the pages down.
 */
#include "tallyra/datamanager/DataManagerLayout.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// Tabs 260 pixels wide, an 80 × 22 filter button, a list total whose text
// needs 150 pixels.
TopRowSizes topRow(bool sumShown = true)
{
    return {260, 21, QSize(80, 22), 150, sumShown};
}

TEST(DataManagerLayout, ListTotalKeepsItsWidthBesideTheFilterWhenThereIsRoom)
{
    const DataManagerLayout l = layoutDataManager(QSize(800, 500), topRow());
    EXPECT_EQ(l.filterButton, QRect(720, 4, 80, 22));
    EXPECT_EQ(l.sumPrice, QRect(496, 4, 220, 22));
    EXPECT_EQ(l.tabs, QRect(6, 6, 795, 21));
    EXPECT_EQ(l.base, QRect(7, 29, 792, 468));
    EXPECT_EQ(l.page, QRect(4, 0, 784, 468));
    EXPECT_EQ(l.totalsList, QRect(4, 28, 774, 432));
}

TEST(DataManagerLayout, ListTotalNeverCoversATab)
{
    struct Case {
        int width;
        int sumWidth; // 0: a row of its own
    };
    // The expected widths keep the total's left edge clear of the tabs, which end at 266. At 600
    // it starts at 600 − 84 − 220 = 296, and at 520 at 520 − 84 − 166 = 270. At 504, 504 − 84 −
    // 150 also gives 270, with the total squeezed to its 150-pixel text. At 420 it would start at
    // 186, over the tabs, so it drops to a row of its own.
    for (const Case c :
         {Case{600, 220}, Case{520, 166}, Case{504, 150}, Case{420, 0}, Case{300, 0}}) {
        SCOPED_TRACE(c.width);
        const DataManagerLayout l = layoutDataManager(QSize(c.width, 400), topRow());
        const QRect tabs(6, 6, 260, 21);
        EXPECT_FALSE(l.sumPrice.intersects(tabs)) << "covers the tabs";
        EXPECT_GE(l.sumPrice.width(), 150) << "cuts its text";
        if (c.sumWidth > 0) {
            EXPECT_EQ(l.sumPrice, QRect(c.width - 84 - c.sumWidth, 4, c.sumWidth, 22));
            EXPECT_EQ(l.base.top(), 29);
        } else {
            // Under the filter button, and the pages start below it.
            EXPECT_EQ(l.sumPrice.top(), 29);
            EXPECT_EQ(l.sumPrice.right(), c.width - 5);
            EXPECT_GT(l.base.top(), l.sumPrice.bottom());
            EXPECT_EQ(l.base.bottom(), 400 - 4);
        }
    }
}

TEST(DataManagerLayout, OtherPagesKeepTheirHeightWhenTheTotalIsHidden)
{
    const DataManagerLayout l = layoutDataManager(QSize(420, 400), topRow(false));
    EXPECT_EQ(l.base, QRect(7, 29, 412, 368));
}

} // namespace
