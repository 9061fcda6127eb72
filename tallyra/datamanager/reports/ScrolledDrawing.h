#pragma once
// A report drawing the totals window shows one frame of at a time.

#include "common/drawing/PictureSurface.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace tallyra {

// A drawing worked out once when its report opened, which draws any part of
// itself again: the window keeps only the part in its frame as pixels, so a
// list of thousands of stores or a graph over decades of days costs no more
// memory than the frame.
class ScrolledDrawing {
public:
    virtual ~ScrolledDrawing() = default;

    // Draws the part `view` (twips of the whole drawing) on `surface`, sized to
    // the whole drawing `wholeWidth` twips wide. Every pixel comes out as it
    // would in the whole drawing.
    virtual void drawPart(drawing::PictureSurface& surface, int wholeWidth,
                          const QRect& view) const = 0;
    virtual int heightTwips() const = 0;
    // The height of its rows of text where it is made of them, else 0.
    virtual int rowHeightTwips() const { return 0; }

    // The whole drawing, `wholeWidth` twips wide, as one image; nothing when
    // either side would be longer than LargestCopiedSide pixels.
    std::optional<QImage> wholeImage(int wholeWidth) const;
};

} // namespace tallyra
