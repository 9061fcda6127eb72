// Contrast between colours, the darker shades that reach a ratio and the
// text colour chosen for a ground.

#include "common/drawing/ColorContrast.h"

#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using drawing::ContrastRatio;

const QColor kWindowGrey(240, 240, 240);

TEST(ContrastRatio, FromTheSameToBlackOnWhite)
{
    struct Case {
        QColor a;
        QColor b;
        double ratio;
    };
    const std::vector<Case> cases = {
        {Qt::black, Qt::white, 21.0},
        {QColor(0, 0, 128), QColor(0, 0, 128), 1.0},
        // The averaging texts as they were: cyan and green on the grey plot.
        {QColor(0, 255, 255), kWindowGrey, 1.10},
        {QColor(0, 192, 0), kWindowGrey, 2.16},
        {QColor(255, 255, 0), Qt::white, 1.07},
        {QColor(128, 128, 128), Qt::white, 3.95},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << nameOf(c.a).toStdString();
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
}

TEST(DarkenedFor, TheLightestShadeOfTheSameHueThatReachesTheRatio)
{
    struct Case {
        QColor color;
        QColor ground;
        double ratio;
    };
    const std::vector<Case> cases = {
        {QColor(0, 255, 255), kWindowGrey, 4.5}, {QColor(0, 192, 0), kWindowGrey, 4.5},
        {QColor(255, 255, 0), Qt::white, 2.0},   {QColor(192, 192, 192), Qt::white, 2.0},
        {QColor(255, 100, 180), Qt::white, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.color).toStdString());
        const QColor d = drawing::DarkenedFor(c.color, c.ground, c.ratio);
        EXPECT_GE(ContrastRatio(d, c.ground), c.ratio);
        // Every channel scaled by one factor: the same hue, darker.
        const double f = double(std::max({d.red(), d.green(), d.blue()})) /
                         std::max({c.color.red(), c.color.green(), c.color.blue()});
        EXPECT_LT(f, 1.0);
        EXPECT_NEAR(d.red(), c.color.red() * f, 1.0);
        EXPECT_NEAR(d.green(), c.color.green() * f, 1.0);
        EXPECT_NEAR(d.blue(), c.color.blue() * f, 1.0);
        // And no darker than it must be.
        const QColor lighter(std::min(255, int(c.color.red() * (f + 0.02))),
                             std::min(255, int(c.color.green() * (f + 0.02))),
                             std::min(255, int(c.color.blue() * (f + 0.02))));
        EXPECT_LT(ContrastRatio(lighter, c.ground), c.ratio);
    }
    // What already stands far enough off stays, and so does what only a
    // lighter shade could take further from a dark ground.
    EXPECT_EQ(drawing::DarkenedFor(QColor(0, 0, 128), Qt::white, 2.0), QColor(0, 0, 128));
    EXPECT_EQ(drawing::DarkenedFor(QColor(255, 255, 0), Qt::black, 4.5), QColor(255, 255, 0));
}

TEST(TextColorOn, ThePreferredColourWhereItReadsElseBlackOrWhite)
{
    const QColor lightGrey(200, 200, 200);
    struct Case {
        QColor ground;
        QColor text;
    };
    const std::vector<Case> cases = {
        {QColor(0, 0, 128), lightGrey}, // navy: the light label reads
        {Qt::black, lightGrey},
        {QColor(255, 255, 0), Qt::black},   // yellow
        {QColor(0, 255, 255), Qt::black},   // cyan
        {QColor(192, 192, 192), Qt::black}, // light grey
        // Green: neither the light grey (3.1:1) nor black (4.1:1) reads; white does.
        {QColor(0, 128, 0), Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.ground).toStdString());
        const QColor text = drawing::TextColorOn(c.ground, lightGrey);
        EXPECT_EQ(nameOf(text), nameOf(c.text));
        EXPECT_GE(ContrastRatio(text, c.ground), drawing::TextContrast);
    }
}

} // namespace
