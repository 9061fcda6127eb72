#include "common/widgets/WindowPlacement.h"

#include "tests/PrintQt.h"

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
        EXPECT_EQ(widgets::besideWindow(c.anchor, c.size, screen), c.at)
            << c.anchor.x() << "," << c.anchor.y();
}

TEST(WindowPlacement, TwoWindowsOpenSideBySideCentredTogether)
{
    struct Case {
        QRect screen;
        QPoint first, second;
    };
    // An averaging window 630 x 480 beside a 3-D view 672 x 580, both 100 down.
    const Case cases[] = {
        {{0, 0, 1366, 740}, {32, 100}, {662, 100}},
        // No room for both: the second as far over as the screen lets it.
        {{0, 0, 800, 600}, {0, 100}, {0, 20}},
    };
    for (const Case& c : cases) {
        const widgets::PairPlaces p =
            widgets::sideBySide(QSize(630, 480), 100, QSize(672, 580), c.screen);
        EXPECT_EQ(p.first, c.first) << c.screen.width();
        EXPECT_EQ(p.second, c.second) << c.screen.width();
    }
}

} // namespace
