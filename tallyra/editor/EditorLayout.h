#pragma once

#include <QLine>
#include <QRect>

namespace tallyra {

// Where the editor window's controls stand, in twips, for a client area of
// the given size. Recomputed on every resize of a window that is not minimised.
struct EditorLayout {
    QRect base;                            // the frame filling the client area
    QRect toolbar;                         // the image buttons' strip
    QRect yensiguma;                       // the selected-amount read-out
    QLine frameLeft, frameTop, frameRight; // the frame around the counts
    QLine toolLineLeft, toolLineRight;     // the separator under the toolbar
    int gyoulabelLeft = 0;                 // the line count
    int receiptlabel1Left = 0;             // the receipt picture
    int receiptlabel2Left = 0;             // the receipt count
    QRect textbase;                        // the grey area holding the editor and the keyword panel
    QRect textDsp;                         // the editor, relative to textbase
    QRect keywordPanel;                    // bunruikeywords, relative to textbase
};

// Narrower windows keep the counts where a window this wide has them.
inline constexpr int MinLayoutWidth = 4740;

// `stripHeight` is the height of the mouse input strip while it is docked
// under the toolbar and visible, else 0.
EditorLayout layoutEditor(int clientWidth, int clientHeight, int panelWidth, int stripHeight);

} // namespace tallyra
