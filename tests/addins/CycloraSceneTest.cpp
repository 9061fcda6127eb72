// Cyclora's 3-D month scene: where the ribbons and boxes stand, and what the
// drawing leaves in the picture seen from straight above, where depth runs
// down the picture and every month is a band of its own.

#include "addins/cyclora/CycloraScene.h"

#include "common/drawing/PictureSurface.h"
#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace cyclora;
using namespace Qt::StringLiterals;
using threed::Point3;
using threed::ViewParameters;

namespace {

const QColor kFill(192, 255, 255);
const QColor kGrey(150, 150, 150);

// Probes sit mid-day (x = 50 t + 25): at 0.2 pixels a unit each day's
// quadrilateral is ten pixels wide between black outlines.

// Days from `first` to `last`, day d plotted as `value(d)`.
template <typename Value> addins::DayTable daysOf(QDate first, QDate last, Value value)
{
    addins::DayTable t;
    t.firstDate = first;
    for (int d = 0; d <= first.daysTo(last); ++d)
        t.overall.push_back(value(d));
    return t;
}

addins::DayTable flatDays(QDate first, QDate last, double value = 1000)
{
    return daysOf(first, last, [value](int) { return value; });
}

// Straight down from far above: scene x along the picture, scene z up it,
// 0.2 pixels per unit; heights do not show.
ViewParameters fromAbove()
{
    return {0, 0, -1e9, 20, 20, 0.2, -std::numbers::pi / 2, 0, 0};
}

constexpr int kSH = 300;

QPoint at(const ViewParameters& view, double x, double z)
{
    const std::optional<QPoint> p = threed::RotateAndProject(view, {x, 0, z}, kSH);
    EXPECT_TRUE(p.has_value());
    return p.value_or(QPoint(-1, -1));
}

drawing::PictureSurface drawn(const addins::DayTable& days, const ViewParameters& view)
{
    drawing::PictureSurface surface(6000, kSH * 15); // 400 x 300 pixels
    threed::PreparePicture(surface);
    surface.setFillColor(kFill);
    surface.setFillStyle(drawing::FillStyle::Solid);
    DrawMonthScene(surface, days, view);
    return surface;
}

TEST(CycloraMonthScene, RibbonsStandPerMonthOneBehindTheOther)
{
    // 15 January to 10 February: the 17th day is the first of February.
    const MonthScene s = BuildMonthScene(
        daysOf(QDate(2000, 1, 15), QDate(2000, 2, 10), [](int d) { return d * 100.0; }));
    ASSERT_EQ(s.front.size(), 27u);
    struct Expected {
        int day;
        Point3 at;
    };
    const Expected expected[] = {
        {0, {750, 0, 0}}, {16, {1550, 320, 0}}, {17, {50, 340, 200}}, {26, {500, 520, 200}}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.day);
        EXPECT_DOUBLE_EQ(s.front[e.day].x, e.at.x);
        EXPECT_DOUBLE_EQ(s.front[e.day].y, e.at.y);
        EXPECT_DOUBLE_EQ(s.front[e.day].z, e.at.z);
        EXPECT_EQ(s.monthStarts[e.day], e.day == 17);
    }
    EXPECT_EQ(s.months, (std::vector<QDate>{QDate(2000, 1, 1), QDate(2000, 2, 1)}));
    EXPECT_EQ(s.monthChanges(), 1);
    EXPECT_DOUBLE_EQ(s.top, 2600 / 5.0);

    // The turn of the year is a month change like any other.
    const MonthScene y = BuildMonthScene(flatDays(QDate(1999, 12, 30), QDate(2000, 1, 2)));
    EXPECT_EQ(y.months, (std::vector<QDate>{QDate(1999, 12, 1), QDate(2000, 1, 1)}));
    EXPECT_DOUBLE_EQ(y.front[2].z, 200);
    EXPECT_DOUBLE_EQ(y.front[2].x, 50);
}

TEST(CycloraMonthScene, NoQuadrilateralJoinsOneMonthToTheNext)
{
    const ViewParameters view = fromAbove();
    const drawing::PictureSurface s = drawn(flatDays(QDate(2000, 1, 15), QDate(2000, 2, 10)), view);
    const QImage& img = s.image();
    struct Probe {
        const char* what;
        double x, z;
        QColor expected;
    };
    const Probe probes[] = {
        {"January's ribbon", 1025, 50, kFill},
        {"February's ribbon", 325, 250, kFill},
        {"before 15 January", 400, 50, Qt::white},
        {"after 10 February", 800, 250, Qt::white},
        // Where a quadrilateral from 31 January to 1 February would lie.
        {"between the months", 825, 150, Qt::white},
        {"between the months, near February", 300, 175, Qt::white},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const QPoint px = at(view, p.x, p.z);
        EXPECT_EQ(colorAt(img, px.x(), px.y()), nameOf(p.expected));
    }
}

TEST(CycloraMonthScene, BoxesAndLabelsForEveryMonthButTheLast)
{
    // Three months: the overall box over two month depths, boxes for January
    // and February only.
    const ViewParameters view = fromAbove();
    const drawing::PictureSurface s = drawn(flatDays(QDate(2000, 1, 20), QDate(2000, 3, 5)), view);
    const QImage& img = s.image();
    struct Probe {
        const char* what;
        double x, z;
        QColor expected;
    };
    const Probe probes[] = {
        {"front edge", 1200, 0, kGrey},
        {"January and February boxes meet", 1200, 200, kGrey},
        {"back of the overall box", 1200, 400, kGrey},
        {"right side", 1550, 300, kGrey},
        {"inside February's box", 1225, 350, Qt::white},
        {"no box for March", 1200, 600, Qt::white},
        {"March's ribbon", 125, 450, kFill},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const QPoint px = at(view, p.x, p.z);
        EXPECT_EQ(colorAt(img, px.x(), px.y()), nameOf(p.expected));
    }

    // " 2000 / 1 " at x of c7 (the box's front right bottom) and y of c3 (its back).
    ASSERT_EQ(s.printedTexts().size(), 6);
    const QStringList texts = {u" 2000 "_s, u"/"_s, u" 1 "_s, u" 2000 "_s, u"/"_s, u" 2 "_s};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.printedTexts()[i].text, texts[i]);
        EXPECT_EQ(s.printedTexts()[i].color, kGrey);
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const QPoint c7 = at(view, 1550, 200 * k);
        const QPoint c3 = at(view, 1550, 200 * (k + 1));
        EXPECT_EQ(s.printedTexts()[3 * k].xTwips, c7.x() * 15);
        EXPECT_EQ(s.printedTexts()[3 * k].yTwips, c3.y() * 15);
    }
}

TEST(CycloraMonthScene, SingleMonthHasOnlyAFlatOverallBox)
{
    const ViewParameters view = fromAbove();
    const drawing::PictureSurface s = drawn(flatDays(QDate(2000, 4, 3), QDate(2000, 4, 20)), view);
    EXPECT_TRUE(s.printedTexts().isEmpty());
    // Seen from above the flat box is one line at depth 0: no grey anywhere else.
    const int row = at(view, 0, 0).y();
    const QImage& img = s.image();
    int greyOnRow = 0, greyElsewhere = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == kGrey)
                ++(y == row ? greyOnRow : greyElsewhere);
    EXPECT_EQ(greyElsewhere, 0);
    // From x 0 to 1550 at 0.2 pixels a unit.
    EXPECT_GE(greyOnRow, 300);
    const QPoint ribbon = at(view, 525, 50);
    EXPECT_EQ(colorAt(img, ribbon.x(), ribbon.y()), nameOf(kFill));
}

TEST(CycloraMonthScene, SeenFromTheFrontTheBoxIsAsHighAsTheLargestValue)
{
    // No rotation, the eye far in front: heights along the picture.
    const ViewParameters view{0, 0, -1e9, 20, 20, 0.2, 0, 0, 0};
    const drawing::PictureSurface s = drawn(
        daysOf(QDate(2000, 4, 1), QDate(2000, 4, 30), [](int d) { return d == 9 ? 5000 : 500; }),
        view);
    const QImage& img = s.image();
    auto pixel = [&](double x, double y) {
        const QPoint p = threed::RotateAndProject(view, {x, y, 0}, kSH).value();
        return colorAt(img, p.x(), p.y());
    };
    // Top edge at 5000 / 5; the peak on 10 April reaches it, its neighbours do not.
    EXPECT_EQ(pixel(1200, 1000), nameOf(kGrey));
    EXPECT_EQ(pixel(1200, 500), nameOf(Qt::white));
    EXPECT_EQ(pixel(1200, 100), nameOf(Qt::black));
}

TEST(CycloraMonthScene, PointsAtTheEyesDepthOrNoDaysNeverBreakTheDrawing)
{
    // Unrotated, magnification 1: every B point of January stands at the eye's
    // depth 100, January itself behind the eye.
    // The eye's height keeps February and March off the row January would take.
    const ViewParameters view{200, 300, 100, 50, 50, 1, 0, 0, 0};
    const drawing::PictureSurface s = drawn(
        daysOf(QDate(2000, 1, 1), QDate(2000, 3, 31), [](int d) { return d == 80 ? 5000 : 1000; }),
        view);
    // Where January's 2nd would land, mirrored through the eye, nothing is drawn.
    const QPoint jan2 = threed::Project(view, {100, 200, 0}, kSH).value();
    EXPECT_EQ(colorAt(s.image(), jan2.x(), jan2.y()), nameOf(Qt::white));

    // Rotated so that single points meet the eye's depth.
    for (double a : {0.5, 1.0, 1.5707963267948966, 3.0}) {
        const ViewParameters turned{200, 200, -100, 50, 50, 1, a, a / 2, 0};
        const drawing::PictureSurface t =
            drawn(flatDays(QDate(2000, 1, 1), QDate(2000, 2, 5)), turned);
        EXPECT_EQ(t.image().size(), QSize(400, 300));
    }

    // Moved so far that the labels' places cannot be written in twips.
    ViewParameters away = fromAbove();
    away.mx = -5e8;
    const drawing::PictureSurface far =
        drawn(flatDays(QDate(2000, 1, 1), QDate(2000, 3, 31)), away);
    EXPECT_TRUE(far.printedTexts().isEmpty());

    const drawing::PictureSurface empty = drawn(addins::DayTable{}, fromAbove());
    EXPECT_TRUE(empty.printedTexts().isEmpty());
    EXPECT_EQ(colorAt(empty.image(), 200, 150), nameOf(Qt::white));
    const drawing::PictureSurface one =
        drawn(flatDays(QDate(2000, 1, 1), QDate(2000, 1, 1)), fromAbove());
    EXPECT_TRUE(one.printedTexts().isEmpty());
}

TEST(CycloraMonthScene, NothingBehindTheEyeIsDrawn)
{
    const addins::DayTable days =
        daysOf(QDate(2000, 1, 1), QDate(2000, 3, 31), [](int d) { return 500.0 + 300 * (d % 7); });
    // The eye beyond the last month looking further: the whole scene lies
    // behind it, and a mirrored scene would fill the picture.
    const ViewParameters past{200, 200, 2000, 50, 50, 1, 0, 0, 0};
    const drawing::PictureSurface empty = drawn(days, past);
    const QImage& img = empty.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(colorAt(img, x, y), nameOf(Qt::white)) << x << "," << y;
    EXPECT_TRUE(empty.printedTexts().isEmpty());

    // The eye inside February (scene depths 200 ... 300, here 250) and
    // above the ribbons: March, in front, still shows.
    const ViewParameters inside{200, 100, 50, 50, 50, 0.2, 0, 0, 0};
    const drawing::PictureSurface cut =
        drawn(flatDays(QDate(2000, 1, 1), QDate(2000, 3, 31)), inside);
    int filled = 0;
    for (int y = 0; y < cut.image().height(); ++y)
        for (int x = 0; x < cut.image().width(); ++x)
            filled += cut.image().pixelColor(x, y) == kFill;
    EXPECT_GT(filled, 100);
}

TEST(CycloraMonthScene, LabelsNeitherOverlapNorLeaveThePicture)
{
    // Two years seen from the start view: 23 month labels pile up at the
    // picture's right edge, the more so the narrower it is.
    const addins::DayTable days = flatDays(QDate(2001, 1, 1), QDate(2002, 12, 31), 3000);
    const ViewParameters view{200, 200, -1000, 50, 50, 0.3, -0.2, 0, 0};
    for (const QSize size : {QSize(400, 300), QSize(380, 300)}) {
        SCOPED_TRACE(size.width());
        drawing::PictureSurface s(size.width() * 15, size.height() * 15);
        threed::PreparePicture(s);
        s.setFillColor(kFill);
        s.setFillStyle(drawing::FillStyle::Solid);
        DrawMonthScene(s, days, view);
        const QList<drawing::PrintedText>& texts = s.printedTexts();
        ASSERT_EQ(texts.size() % 3, 0);
        ASSERT_GE(texts.size(), 3);
        QList<QRect> labels;
        for (qsizetype i = 0; i < texts.size(); i += 3) {
            const int width = s.textWidth(texts[i].text) + s.textWidth(texts[i + 1].text) +
                              s.textWidth(texts[i + 2].text);
            const QRect r(texts[i].xTwips, texts[i].yTwips, width, s.lineHeight());
            EXPECT_TRUE(QRect(0, 0, s.widthTwips(), s.heightTwips()).contains(r))
                << texts[i].text.toStdString() << texts[i + 2].text.toStdString();
            for (const QRect& other : std::as_const(labels))
                EXPECT_FALSE(other.intersects(r)) << texts[i + 2].text.toStdString();
            labels.append(r);
        }
    }
}

TEST(CycloraMonthScene, APeriodRunningToAFarYearKeepsEveryMonth)
{
    // Three years of days, then nothing until a last day in 9999.
    addins::DayTable days = daysOf(QDate(2001, 1, 15), QDate(9999, 12, 31),
                                   [](int d) { return d < 1100 ? 2000.0 : 0; });
    days.overall.back() = 3000;
    const MonthScene months = IndexMonths(days);
    ASSERT_EQ(months.months.size(), std::size_t((9999 - 2001) * 12 + 12));
    EXPECT_EQ(months.months.back(), QDate(9999, 12, 1));
    EXPECT_EQ(months.monthFirstDay.back(), QDate(2001, 1, 15).daysTo(QDate(9999, 12, 1)));
    EXPECT_EQ(months.monthFirstDay[1], 17);
    EXPECT_DOUBLE_EQ(months.top, 3000 / 5.0);
    // The point of a day in a far month stands at its month's depth.
    const int last = days.dayCount() - 1;
    const Point3 p = RibbonPoint(months, days, static_cast<int>(months.months.size()) - 1, last);
    EXPECT_DOUBLE_EQ(p.x, 31 * DayWidth);
    EXPECT_DOUBLE_EQ(p.z, MonthDepth * (months.months.size() - 1));

    // Drawn at the start view: the first months as ever, their labels apart.
    drawing::PictureSurface s(6000, kSH * 15);
    threed::PreparePicture(s);
    s.setFillColor(kFill);
    s.setFillStyle(drawing::FillStyle::Solid);
    DrawMonthScene(s, days, {200, 200, -1000, 50, 50, 0.3, -0.2, 0, 0});
    const QList<drawing::PrintedText>& texts = s.printedTexts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.size() % 3, 0);
    int filled = 0;
    for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x)
            filled += s.image().pixelColor(x, y) == kFill;
    EXPECT_GT(filled, 0);
}

} // namespace
