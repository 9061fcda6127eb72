/*
 * Renders a scrolled drawing whole into one image. The size check is made in pixels on both sides
 * before anything is drawn, so an oversized drawing is refused without the cost of drawing it.
 */
#include "tallyra/datamanager/reports/ScrolledDrawing.h"

#include "common/text/Twips.h"
#include "tallyra/datamanager/reports/TotalsWindowRules.h"

namespace tallyra {

std::optional<QImage> ScrolledDrawing::wholeImage(int wholeWidth) const
{
    if (text::twipsToPixels(wholeWidth) > LargestCopiedSide ||
        text::twipsToPixels(heightTwips()) > LargestCopiedSide)
        return std::nullopt;
    drawing::PictureSurface whole;
    drawPart(whole, wholeWidth, QRect(0, 0, wholeWidth, heightTwips()));
    return whole.image();
}

} // namespace tallyra
