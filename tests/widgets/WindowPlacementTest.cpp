#include "WindowPlacement.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, BesideTheWindowWhereThereIsRoomElseOverItsRightEdge)
{
    const QRect screen(0, 0, 1366, 740);
    struct Case {
        QRect anchor;
        QSize size;
        QPoint at;
    };
    const Case cases[] = {
        {{100, 50, 600, 400}, {300, 200}, {700, 50}},   // right
        {{700, 50, 600, 400}, {300, 200}, {400, 50}},   // no room right: left
        {{136, 74, 1093, 592}, {640, 400}, {589, 74}},  // a large window: over its right edge
        {{900, 600, 300, 300}, {300, 400}, {600, 340}}, // kept inside the screen's bottom
        {{0, 0, 1366, 740}, {1500, 900}, {0, 0}},       // larger than the screen: top left
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgets::besideWindow(c.anchor, c.size, screen), c.at) << c.anchor.x() << "," << c.anchor.y();
}

} // namespace
