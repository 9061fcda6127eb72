#include "tallyra/editor/LineColours.h"

#include "common/drawing/ColorContrast.h"

#include <algorithm>

namespace tallyra {

LineColours LineColours::on(const QColor& background)
{
    // The colours were chosen on white. Each keeps the contrast it has there
    // (within 4.5 and 7 : 1), so that on a dark background, too, the greys of
    // comments, tax labels and the carry-over line stay apart.
    const auto readable = [&](int r, int g, int b) {
        const QColor designed(r, g, b);
        const double ratio =
            std::clamp(drawing::ContrastRatio(designed, Qt::white), MinContrast, 7.0);
        return drawing::ReadableOn(designed, background, ratio);
    };
    LineColours c;
    c.store = readable(0, 0, 160);
    c.date = readable(0, 110, 0);
    c.time = readable(0, 120, 120);
    c.income = readable(0, 130, 60);
    c.discount = readable(200, 0, 100);
    c.category = readable(128, 0, 128);
    c.amount = readable(170, 0, 0);
    c.quantity = readable(176, 96, 0);
    c.taxLabel = readable(90, 90, 90);
    c.comment = readable(128, 128, 128);
    c.carryOver = readable(100, 100, 100);
    c.unread = readable(140, 140, 140);
    return c;
}

} // namespace tallyra
