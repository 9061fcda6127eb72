/*
 * Places the editor window's controls, in twips, from the client size, the keyword panel width,
 * the docked strip's height and the read-outs' text widths. The toolbar row stands at its designed
 * places when every text fits; otherwise the counts are packed against the right margin and the
 * amount box shrinks, and if the amount still runs into the buttons the right margin is given up.
 * placeProblemsDock separately chooses a side or the bottom for the problems list.
 */
#include "tallyra/editor/EditorLayout.h"

#include <algorithm>

namespace tallyra {

namespace {

// All in twips, the unit of layoutEditor's input and output.
constexpr int ReadoutTop = 150;
constexpr int ReadoutHeight = 300;
constexpr int AmountLeft = 2460;
constexpr int AmountTop = 180;
constexpr int AmountWidth = 1215;
constexpr int AmountHeight = 270;
constexpr int PictureWidth = 240;
constexpr int ButtonsRight = 1785; // the reload button's right edge
constexpr int Gap = 30;            // between packed read-outs
constexpr int DesignedMargin = 390;
constexpr int SmallestMargin = 60;

// The toolbar row: the amount box and its sign, the counts and their frame.
struct ReadoutRow {
    QRect amount, yenSign, lineCount, picture, receiptCount;
    int frameLeft = 0, frameRight = 0;
};

ReadoutRow designedRow(int w)
{
    ReadoutRow r;
    r.amount = QRect(AmountLeft, AmountTop, AmountWidth, AmountHeight);
    r.yenSign = QRect(r.amount.right() + 30, AmountTop, 210, AmountHeight);
    // The counts are placed from the right edge: at w = 7000 the frame spans 4735 to 6610, right
    // of the sign's edge at 3913, so there only the texts' widths decide the fit.
    r.frameLeft = w - 2265;
    r.frameRight = w - DesignedMargin;
    r.lineCount = QRect(r.frameLeft + 60, ReadoutTop, 850, ReadoutHeight);
    r.picture = QRect(w - 1350, ReadoutTop, PictureWidth, ReadoutHeight);
    r.receiptCount = QRect(w - 1095, ReadoutTop, 700, ReadoutHeight);
    return r;
}

bool textsFit(const ReadoutRow& r, const ReadoutWidths& texts)
{
    return texts.amount <= r.amount.width() && texts.yenSign <= r.yenSign.width() &&
           r.yenSign.right() < r.frameLeft && texts.lineCount <= r.lineCount.width() &&
           texts.receiptCount <= r.receiptCount.width();
}

// The counts from the right edge leftwards at their texts' widths, then the
// amount box in what is left of its designed place.
ReadoutRow packedRow(int w, int margin, const ReadoutWidths& texts)
{
    ReadoutRow r;
    r.frameRight = w - margin;
    const int countLeft = r.frameRight - Gap - texts.receiptCount;
    r.receiptCount = QRect(countLeft, ReadoutTop, texts.receiptCount + Gap / 3, ReadoutHeight);
    r.picture = QRect(countLeft - 15 - PictureWidth, ReadoutTop, PictureWidth, ReadoutHeight);
    const int lineLeft = r.picture.left() - Gap - texts.lineCount;
    r.lineCount = QRect(lineLeft, ReadoutTop, texts.lineCount + Gap / 3, ReadoutHeight);
    r.frameLeft = lineLeft - 60;
    // The sign follows the amount as at the designed place.
    const int signWidth = texts.yenSign + Gap / 3;
    // Worked through: w = 7000, margin 390, texts 1000, 200, 800 and 600 put frameLeft at 4835, so
    // amountRight is min(3675, 4565) = 3675 and amountLeft min(2460, 2660) = 2460, the designed
    // place.
    const int amountRight = std::min(AmountLeft + AmountWidth, r.frameLeft - Gap - signWidth - 30);
    const int amountLeft = std::min(AmountLeft, amountRight - texts.amount - 15);
    r.amount = QRect(amountLeft, AmountTop, amountRight - amountLeft, AmountHeight);
    r.yenSign = QRect(amountRight + 30, AmountTop, signWidth, AmountHeight);
    return r;
}

ReadoutRow layoutReadouts(int w, const ReadoutWidths& texts)
{
    const ReadoutRow designed = designedRow(w);
    if (textsFit(designed, texts))
        return designed;
    ReadoutRow packed = packedRow(w, DesignedMargin, texts);
    // Still into the buttons: give up the right margin, as far as it goes.
    const int shortfall = ButtonsRight + Gap - packed.amount.left();
    if (shortfall > 0)
        packed = packedRow(w, std::max(SmallestMargin, DesignedMargin - shortfall), texts);
    return packed;
}

} // namespace

EditorLayout layoutEditor(int clientWidth, int clientHeight, int panelWidth, int stripHeight,
                          const ReadoutWidths& texts)
{
    // Narrow windows are laid out as if MinLayoutWidth wide; base and the text area still use the
    // real client width.
    const int w = std::max(clientWidth, MinLayoutWidth);
    const ReadoutRow row = layoutReadouts(w, texts);
    EditorLayout l;
    l.base = QRect(0, 0, clientWidth, clientHeight);
    l.toolbar = QRect(0, 15, 2460, 480);
    l.yensiguma = row.amount;
    l.yenLabel = row.yenSign;
    l.frameLeft = QLine(row.frameLeft, 75, row.frameLeft, 510);
    l.frameTop = QLine(row.frameLeft, 60, row.frameRight, 60);
    l.frameRight = QLine(row.frameRight, 510, row.frameRight, 75);
    l.toolLineLeft = QLine(0, 510, row.frameLeft, 510);
    l.toolLineRight = QLine(row.frameRight, 510, w, 510);
    l.gyoulabel = row.lineCount;
    l.receiptlabel1 = row.picture;
    l.receiptlabel2 = row.receiptCount;
    // The text area starts below the toolbar row and any docked strip, with 75 twips on each side.
    l.textbase = QRect(75, 520 + stripHeight, clientWidth - 150, clientHeight - 570 - stripHeight);
    const int textbaseWidth = l.textbase.width();
    l.textDsp = QRect(0, 0, textbaseWidth - panelWidth, l.textbase.height());
    // Both are relative to textbase; the panel starts 30 twips left of the editor's right edge.
    l.keywordPanel = QRect(textbaseWidth - panelWidth - 30, 0, panelWidth, l.textbase.height());
    return l;
}

ProblemsDockPlace placeProblemsDock(int windowWidth, int windowHeight)
{
    // A 900 by 600 window gets a 300-pixel list beside the text; at 600 wide a third is 200, under
    // 220, so the list goes below at a third of the height.
    if (windowWidth / 3 >= ProblemsDockMinSideWidth)
        return {false, windowWidth / 3};
    return {true, windowHeight / 3};
}

} // namespace tallyra
