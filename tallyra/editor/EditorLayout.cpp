#include "EditorLayout.h"

#include <algorithm>

namespace tallyra {

EditorLayout layoutEditor(int clientWidth, int clientHeight, int panelWidth, int stripHeight)
{
    const int w = std::max(clientWidth, MinLayoutWidth);
    EditorLayout l;
    l.base = QRect(0, 0, clientWidth, clientHeight);
    l.toolbar = QRect(0, 15, 2460, 480);
    l.yensiguma = QRect(2460, 180, 1215, 270);
    l.frameLeft = QLine(w - 2265, 75, w - 2265, 510);
    l.frameTop = QLine(w - 2265, 60, w - 390, 60);
    l.frameRight = QLine(w - 390, 510, w - 390, 75);
    l.toolLineLeft = QLine(0, 510, w - 2265, 510);
    l.toolLineRight = QLine(w - 390, 510, w, 510);
    l.gyoulabelLeft = w - 2265;
    l.receiptlabel1Left = w - 1350;
    l.receiptlabel2Left = w - 1095;
    l.textbase = QRect(75, 520 + stripHeight, clientWidth - 150, clientHeight - 570 - stripHeight);
    const int textbaseWidth = l.textbase.width();
    l.textDsp = QRect(0, 0, textbaseWidth - panelWidth, l.textbase.height());
    l.keywordPanel = QRect(textbaseWidth - panelWidth - 30, 0, panelWidth, l.textbase.height());
    return l;
}

} // namespace tallyra
