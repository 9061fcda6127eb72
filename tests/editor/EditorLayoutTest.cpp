/*
 * Checks layoutEditor, which turns a client size in twips, a keyword panel width, a docked strip
 * height and, optionally, the read-outs' text widths into rectangles and lines for every control.
 * The expected values come from three places: fixed rectangles at one size, the same call at
 * MinLayoutWidth for narrow clients, and the call without text widths for wide clients. The last
 * test sweeps several client widths with two sets of text widths. For each, it checks that the
 * read-outs never overlap, are never narrower than their texts, and stay inside the counts' frame.
 */
#include "tallyra/editor/EditorLayout.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

TEST(EditorLayout, ControlsFollowTheClientSize)
{
    // The arguments are client width, client height, keyword panel width and docked strip height,
    // all in twips; 0 means no docked strip.
    const EditorLayout l = layoutEditor(9000, 6000, 1500, 0);
    EXPECT_EQ(l.base, QRect(0, 0, 9000, 6000));
    // The text base keeps 75 twips on each side, so it is 9000 - 150 = 8850 wide, and it ends 50
    // twips above the client bottom: 520 + 5430 = 5950.
    EXPECT_EQ(l.textbase, QRect(75, 520, 8850, 5430));
    // These are relative to the text base: the text takes its width less the 1500 twip panel, 8850
    // - 1500 = 7350, and the panel starts at 7320, 30 twips inside the text's right edge.
    EXPECT_EQ(l.textDsp, QRect(0, 0, 7350, 5430));
    EXPECT_EQ(l.keywordPanel, QRect(7320, 0, 1500, 5430));
    EXPECT_EQ(l.yensiguma, QRect(2460, 180, 1215, 270));
    // The counts are placed from the client's right edge: at 9000 wide the line count starts at
    // 9000 - 2265 + 60 = 6795.
    EXPECT_EQ(l.gyoulabel.left(), 9000 - 2265 + 60);
    EXPECT_EQ(l.receiptlabel1.left(), 9000 - 1350);
    EXPECT_EQ(l.receiptlabel2.left(), 9000 - 1095);
    // The frame's top runs from 6735 to 8610 at y 60, and the tool line continues from 8610 to the
    // client edge at y 510.
    EXPECT_EQ(l.frameTop, QLine(6735, 60, 8610, 60));
    EXPECT_EQ(l.toolLineRight, QLine(8610, 510, 9000, 510));
}

TEST(EditorLayout, NarrowWindowKeepsTheCountsWhereTheyStandAtMinimumWidth)
{
    // For a client narrower than MinLayoutWidth, the counts and their frame take the places
    // computed at MinLayoutWidth; only the text area follows the real width, 3000 - 150.
    const EditorLayout narrow = layoutEditor(3000, 4000, 45, 0);
    const EditorLayout minimum = layoutEditor(MinLayoutWidth, 4000, 45, 0);
    EXPECT_EQ(narrow.gyoulabel, minimum.gyoulabel);
    EXPECT_EQ(narrow.frameLeft, minimum.frameLeft);
    EXPECT_EQ(narrow.toolLineRight, minimum.toolLineRight);
    // The text area still follows the real width.
    EXPECT_EQ(narrow.textbase.width(), 3000 - 150);
}

TEST(EditorLayout, DockedInputStripPushesTheTextDown)
{
    // A docked strip of 405 twips moves the text base top from 520 to 925 and cuts its height from
    // 5430 to 5025, so its bottom stays at 5950.
    const EditorLayout l = layoutEditor(9000, 6000, 1500, 405);
    EXPECT_EQ(l.textbase, QRect(75, 925, 8850, 5025));
    EXPECT_EQ(l.textDsp.height(), 5025);
}

// The read-outs' texts at the project's 9 pt interface font, in twips: "0",
// "1,234,567.89", "円", "Lines   1", "Lines 140001", "× 3", "× 20000".
constexpr ReadoutWidths SmallTexts{120, 180, 750, 315};
// The larger set raises the amount, sign and line count widths; each field is checked below as a
// lower bound on one read-out's width.
constexpr ReadoutWidths LargeTexts{1200, 180, 1215, 780};

TEST(EditorLayout, WideWindowKeepsTheDesignedPlacesWhileTheTextsFit)
{
    // Text widths that already fit must move nothing, so the call without widths gives the places
    // to compare against.
    const EditorLayout plain = layoutEditor(9000, 6000, 1500, 0);
    const EditorLayout withTexts = layoutEditor(9000, 6000, 1500, 0, SmallTexts);
    EXPECT_EQ(withTexts.yensiguma, plain.yensiguma);
    EXPECT_EQ(withTexts.gyoulabel, plain.gyoulabel);
    EXPECT_EQ(withTexts.receiptlabel2, plain.receiptlabel2);
    EXPECT_EQ(withTexts.frameTop, plain.frameTop);
}

TEST(EditorLayout, ReadoutsNeverCoverOrCutEachOther)
{
    // 5790 is the designed window's client width.
    for (const int width : {5790, 6200, 7500, 9000, 15000}) {
        // Each client width is tried with both text sets. This catches a layout that fits only the
        // small texts, or fits only at one width.
        for (const ReadoutWidths& texts : {SmallTexts, LargeTexts}) {
            SCOPED_TRACE(testing::Message()
                         << "client width " << width << ", amount text " << texts.amount);
            const EditorLayout l = layoutEditor(width, 4000, 1500, 0, texts);
            const QRect readouts[] = {l.yensiguma, l.yenLabel, l.gyoulabel, l.receiptlabel1,
                                      l.receiptlabel2};
            // Every pair of the five read-outs is tested once (i < j), and the failure names the
            // pair by its index in the array.
            for (std::size_t i = 0; i < std::size(readouts); ++i)
                for (std::size_t j = i + 1; j < std::size(readouts); ++j)
                    EXPECT_FALSE(readouts[i].intersects(readouts[j])) << i << " and " << j;
            // Each read-out must be at least as wide as its text, so no text is clipped.
            EXPECT_GE(l.yensiguma.width(), texts.amount);
            EXPECT_GE(l.yenLabel.width(), texts.yenSign);
            EXPECT_GE(l.gyoulabel.width(), texts.lineCount);
            EXPECT_GE(l.receiptlabel2.width(), texts.receiptCount);
            // Clear of the buttons, inside the window and inside the counts' frame.
            EXPECT_GE(l.yensiguma.left(), 1785);
            EXPECT_LE(l.frameRight.x1(), width);
            EXPECT_LT(l.yenLabel.right(), l.frameLeft.x1());
            // The sign right after the amount, wherever the amount stands.
            EXPECT_LE(l.yenLabel.left() - l.yensiguma.right(), 45);
            // The line and receipt counts must sit strictly between the frame's two vertical
            // lines.
            EXPECT_GT(l.gyoulabel.left(), l.frameLeft.x1());
            EXPECT_LT(l.receiptlabel2.right(), l.frameRight.x1());
        }
    }
}

} // namespace
