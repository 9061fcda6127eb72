#include "EditorLayout.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

TEST(EditorLayout, ControlsFollowTheClientSize)
{
    const EditorLayout l = layoutEditor(9000, 6000, 1500, 0);
    EXPECT_EQ(l.base, QRect(0, 0, 9000, 6000));
    EXPECT_EQ(l.textbase, QRect(75, 520, 8850, 5430));
    EXPECT_EQ(l.textDsp, QRect(0, 0, 7350, 5430));
    EXPECT_EQ(l.keywordPanel, QRect(7320, 0, 1500, 5430));
    EXPECT_EQ(l.gyoulabelLeft, 9000 - 2265);
    EXPECT_EQ(l.receiptlabel1Left, 9000 - 1350);
    EXPECT_EQ(l.receiptlabel2Left, 9000 - 1095);
    EXPECT_EQ(l.frameTop, QLine(6735, 60, 8610, 60));
    EXPECT_EQ(l.toolLineRight, QLine(8610, 510, 9000, 510));
}

TEST(EditorLayout, NarrowWindowKeepsTheCountsWhereTheyStandAtMinimumWidth)
{
    const EditorLayout narrow = layoutEditor(3000, 4000, 45, 0);
    const EditorLayout minimum = layoutEditor(MinLayoutWidth, 4000, 45, 0);
    EXPECT_EQ(narrow.gyoulabelLeft, minimum.gyoulabelLeft);
    EXPECT_EQ(narrow.frameLeft, minimum.frameLeft);
    EXPECT_EQ(narrow.toolLineRight, minimum.toolLineRight);
    // The text area still follows the real width.
    EXPECT_EQ(narrow.textbase.width(), 3000 - 150);
}

TEST(EditorLayout, DockedInputStripPushesTheTextDown)
{
    const EditorLayout l = layoutEditor(9000, 6000, 1500, 405);
    EXPECT_EQ(l.textbase, QRect(75, 925, 8850, 5025));
    EXPECT_EQ(l.textDsp.height(), 5025);
}

} // namespace
