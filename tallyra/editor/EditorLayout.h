#pragma once

#include <QLine>
#include <QRect>

namespace tallyra {

// The widths, in twips, that the texts of the read-outs in the toolbar row
// need at the window's font. Zero widths ask for nothing beyond the designed
// places.
struct ReadoutWidths {
    int amount = 0;       // Yensiguma's total
    int yenSign = 0;      // the "円" after it
    int lineCount = 0;    // gyoulabel's caption
    int receiptCount = 0; // Receiptlabel2's caption
};

// Where the editor window's controls stand, in twips, for a client area of
// the given size. Recomputed on every resize of a window that is not minimised
// and whenever a read-out's text changes.
struct EditorLayout {
    QRect base;                            // the frame filling the client area
    QRect toolbar;                         // the image buttons' strip
    QRect yensiguma;                       // the selected-amount read-out
    QRect yenLabel;                        // the "円" after it
    QLine frameLeft, frameTop, frameRight; // the frame around the counts
    QLine toolLineLeft, toolLineRight;     // the separator under the toolbar
    QRect gyoulabel;                       // the line count
    QRect receiptlabel1;                   // the receipt picture
    QRect receiptlabel2;                   // the receipt count
    QRect textbase;                        // the grey area holding the editor and the keyword panel
    QRect textDsp;                         // the editor, relative to textbase
    QRect keywordPanel;                    // bunruikeywords, relative to textbase
};

// Narrower windows keep the counts where a window this wide has them.
inline constexpr int MinLayoutWidth = 4740;

// `stripHeight` is the height of the mouse input strip while it is docked
// under the toolbar and visible, else 0. The read-outs stand at their
// designed places while their texts fit there; otherwise the counts are
// packed against the right edge at their texts' widths and the amount box
// gives up its empty width, so that no read-out covers or cuts another.
EditorLayout layoutEditor(int clientWidth, int clientHeight, int panelWidth, int stripHeight,
                          const ReadoutWidths& texts = {});

// Where the problems list opens, in pixels of the window: beside the text
// while a third of the window gives the list a useful width, else under the
// text; either way the text keeps two thirds of the window.
struct ProblemsDockPlace {
    bool below = false;
    int size = 0; // the list's width beside the text, or its height under it
};
inline constexpr int ProblemsDockMinSideWidth = 220;
ProblemsDockPlace placeProblemsDock(int windowWidth, int windowHeight);

} // namespace tallyra
