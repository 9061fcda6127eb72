// The 3-D viewing frame as a window: its bars and boxes driving each other,
// one drawing per user action, the rotation drag and the red rotation box;
// and Panorel on it, with its presets, modes and resize redraw.

#include "addins/common/AddinRun.h"
#include "addins/panorel/PanorelView.h"
#include "addins/threed/FrmThreeDView.h"

#include "common/drawing/PictureSurface.h"
#include "common/widgets/PictureBox.h"
#include "tests/addins/AddinRows.h"
#include "tests/drawing/DrawingProbe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace threed;
using namespace Qt::StringLiterals;
using addins::test::row;
using addins::test::tableOf;

namespace {

// A frame set up as Cyclora's, counting its drawings and keeping the last view.
struct CountingFrame {
    // Counts drawScene calls, so a test can check that one user action draws once.
    int draws = 0;
    // The view parameters of the latest drawing.
    ViewParameters last;
    std::unique_ptr<FrmThreeDView> frame;

    CountingFrame()
    {
        FrameOptions o;
        o.caption = u"Cyclora 3D"_s;
        o.axisZName = u"month"_s;
        o.start = {u"200"_s, u"200"_s,  u"-1000"_s, u"50"_s, u"50"_s,
                   u"0.3"_s, u"-0.2"_s, u"0"_s,     u"0"_s};
        // Each drawing clears the surface and fills a red 150 × 150 box, so a red pixel at (5, 5)
        // shows that a drawing happened.
        o.drawScene = [this](drawing::PictureSurface& s, const ViewParameters& v) {
            ++draws;
            last = v;
            s.clear();
            s.filledBox(0, 0, 150, 150, Qt::red);
        };
        frame = std::make_unique<FrmThreeDView>(std::move(o));
    }
};

TEST(ThreeDFrame, ZoomBarSetsTheMagnificationRescalesTheMoveBarAndDrawsOnce)
{
    CountingFrame f;
    f.frame->HScroll1()->setValue(100);
    EXPECT_EQ(f.frame->mxval()->text(), u"-100"_s);
    // Positive values are shown with a leading space and negatives with a minus sign, as in "
    // 350", " .4" and "-100".
    EXPECT_EQ(f.frame->xval()->text(), u" 350"_s);
    // The previous magnification starts as 0.1, not the box's 0.3.
    f.frame->VScroll1()->setValue(200);
    f.draws = 0;
    // The zoom bar value over 1000 is the magnification: 400 gives .4. The move bar is scaled by
    // new over previous: 100 → 200 at .2, then 200 × .4 / .2 = 400.
    f.frame->VScroll1()->setValue(400);
    EXPECT_EQ(f.frame->magnifytext()->text(), u" .4"_s);
    EXPECT_EQ(f.frame->HScroll1()->value(), 400); // 200 at .2 -> 400 at .4
    EXPECT_EQ(f.frame->mxval()->text(), u"-400"_s);
    // Several boxes change, yet the scene is drawn only once.
    EXPECT_EQ(f.draws, 1);
    EXPECT_DOUBLE_EQ(f.last.m, 0.4);
    EXPECT_EQ(f.last.mx, -400);
    EXPECT_EQ(f.last.ex, 650);
}

TEST(ThreeDFrame, RescaleBeyondTheBarLeavesItWhereItIs)
{
    CountingFrame f;
    f.frame->HScroll1()->setValue(8000);
    // 8000 / .1 × .2 is 16000, beyond the bar's 10000, so the bar stays at 8000 while the previous
    // magnification still becomes .2.
    f.frame->magnifytext()->setText(u"0.2"_s); // 8000 / .1 * .2 is beyond 10000
    EXPECT_EQ(f.frame->HScroll1()->value(), 8000);
    EXPECT_DOUBLE_EQ(f.frame->previousMagnification(), 0.2);
}

TEST(ThreeDFrame, DragSetsTheAnglesFromThePressPoint)
{
    CountingFrame f;
    f.frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.frame.get()));
    QWidget* picture = &f.frame->picture();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 200));
    // The move carries the held left button; rising 100 pixels from the press sets the first angle
    // to 1 and leaves the second at 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), picture->mapToGlobal(QPointF(100, 100)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(picture, &move);
    EXPECT_EQ(f.frame->rotateBox(0)->text(), u"1"_s);
    EXPECT_EQ(f.frame->rotateBox(1)->text(), u"0"_s);
    EXPECT_DOUBLE_EQ(f.last.aX, 1);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
}

TEST(ThreeDFrame, RotationTextThatIsNoNumberKeepsTheAngleAndShowsRed)
{
    CountingFrame f;
    f.frame->viewButton()->click();
    EXPECT_DOUBLE_EQ(f.last.aX, -0.2);
    f.frame->rotateBox(0)->setText(u"-0.2x"_s);
    // Text that is not a number colours the box red, and the view keeps the last good angle, -0.2.
    EXPECT_TRUE(f.frame->rotateBox(0)->styleSheet().contains(u"255, 0, 0"_s));
    f.frame->viewButton()->click();
    EXPECT_DOUBLE_EQ(f.last.aX, -0.2);
    f.frame->rotateBox(0)->setText(u"0.5"_s);
    // A number clears the style sheet again.
    EXPECT_TRUE(f.frame->rotateBox(0)->styleSheet().isEmpty());
    f.frame->viewButton()->click();
    EXPECT_DOUBLE_EQ(f.last.aX, 0.5);
}

TEST(ThreeDFrame, ResizeLeavesCycloraClearedUntilTheNextViewAction)
{
    CountingFrame f;
    f.frame->viewButton()->click();
    EXPECT_EQ(colorAt(f.frame->picture().surface().image(), 5, 5), u"#ff0000"_s);
    f.frame->resize(f.frame->width() + 40, f.frame->height() + 30);
    // The resize event is sent directly so the handler runs on a window that is not shown; it
    // leaves the picture white until the next view action.
    QResizeEvent e(f.frame->size(), f.frame->size());
    QApplication::sendEvent(f.frame.get(), &e);
    EXPECT_EQ(colorAt(f.frame->picture().surface().image(), 5, 5), u"#ffffff"_s);
    // The picture fills what the tool panel and the move bar leave.
    EXPECT_EQ(f.frame->picture().width(), f.frame->width() - 113);
    EXPECT_EQ(f.frame->picture().height(), f.frame->height() - 60);
}

TEST(ThreeDFrame, SceneDrawnBeforeTheWindowIsShownStays)
{
    CountingFrame f;
    // The scene is drawn before the window is shown, and showing it must not clear it.
    f.frame->viewButton()->click();
    f.frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.frame.get()));
    EXPECT_EQ(colorAt(f.frame->picture().surface().image(), 5, 5), u"#ff0000"_s);
}

// Two days: A and B on 2000/1/1, and A on 2000/1/2.
const QStringList kRows = {
    row(u"A"_s, u"2000/1/1"_s, u"10:00"_s, u"x"_s, u"食品"_s, 300),
    row(u"B"_s, u"2000/1/1"_s, u"10:00"_s, u"z"_s, u"食品"_s, 50),
    row(u"A"_s, u"2000/1/2"_s, u"12:00"_s, u"w"_s, u"食品"_s, 150),
};

TEST(PanorelWindow, StartsWithItsOwnViewAndNoRotation)
{
    const addins::DataTable table = tableOf(kRows);
    panorel::PanorelView view(table);
    FrmThreeDView& f = view.frame();
    EXPECT_EQ(f.windowTitle(), u"Panorel"_s);
    // Panorel's frame has no view button and no rotation boxes, so both lookups give null.
    EXPECT_EQ(f.viewButton(), nullptr);
    EXPECT_EQ(f.rotateBox(0), nullptr);
    // Zoom 100 is magnification .1.
    EXPECT_EQ(f.VScroll1()->value(), 100);
    // The boxes reach 150 along x (two days 100 apart, 50 wide): at .1 the
    // bar pans 15 pixels right, and half that left.
    EXPECT_EQ(f.HScroll1()->minimum(), -7);
    // -7 is half of 15, truncated.
    EXPECT_EQ(f.HScroll1()->maximum(), 15);
    const ViewParameters v = f.readView();
    EXPECT_DOUBLE_EQ(v.m, 0.1);
    EXPECT_EQ(v.ez, -100);
    EXPECT_EQ(view.boxes().size(), 3u);
}

TEST(PanorelWindow, NumberBoxWithoutANumberShowsRed)
{
    const addins::DataTable table = tableOf(kRows);
    panorel::PanorelView view(table);
    FrmThreeDView& f = view.frame();
    for (QLineEdit* box : {f.xval(), f.Yval(), f.Zval(), f.mxval(), f.myval(), f.magnifytext()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(u"abc"_s);
        EXPECT_TRUE(box->styleSheet().contains(u"255, 0, 0"_s));
        box->setText(u"-50"_s);
        EXPECT_TRUE(box->styleSheet().isEmpty());
    }
}

TEST(PanorelWindow, MoveBarPansAcrossTheWholeSceneAndNoFurther)
{
    QStringList rows;
    // 28 days give a scene long enough that the move bar's end matters.
    for (int d = 1; d <= 28; ++d)
        rows << row(u"A"_s, u"2000/2/%1"_s.arg(d), u"10:00"_s, u"x"_s, u"食品"_s, 100);
    const addins::DataTable table = tableOf(rows);
    panorel::PanorelView view(table);
    FrmThreeDView& f = view.frame();
    for (int zoom : {100, 40}) {
        SCOPED_TRACE(zoom);
        f.VScroll1()->setValue(zoom);
        f.HScroll1()->setValue(f.HScroll1()->maximum());
        const ViewParameters v = f.readView();
        const int SH = f.picture().surface().image().height();
        // The last box's front right corner has just reached the picture's
        // left edge; a step back it is still on the picture.
        const panorel::BoxCorners& last = view.boxes().back();
        // Project takes the image height and returns a point read through ->; last[6] is the
        // corner the comment above means.
        EXPECT_LE(threed::Project(v, last[6], SH)->x(), 0);
        f.HScroll1()->setValue(f.HScroll1()->maximum() - 2);
        EXPECT_GT(threed::Project(f.readView(), last[6], SH)->x(), 0);
    }
}

TEST(PanorelWindow, ReplacedRowsAreBoxedInTheViewAsItStands)
{
    addins::WindowOnRows<panorel::PanorelView> running(tableOf(kRows));
    panorel::PanorelView& view = running.window();
    view.frame().findChild<QPushButton*>(u"cmdColor"_s)->click();
    view.frame().HScroll1()->setValue(10);
    // A fourth row on a new day, 2000/1/3, is added to the running window.
    running.replaceRows(tableOf(QStringList(kRows)
                                << row(u"C"_s, u"2000/1/3"_s, u"9:00"_s, u"y"_s, u"食品"_s, 80)));
    EXPECT_EQ(view.receipts().size(), 4u);
    EXPECT_EQ(view.boxes().size(), 4u);
    // The colour mode and the bar position survive the new rows, while the bar's maximum grows
    // from 15 to 25.
    EXPECT_TRUE(view.colourMode());
    EXPECT_EQ(view.frame().HScroll1()->value(), 10);
    // A third day: the bar reaches the further boxes too.
    EXPECT_EQ(view.frame().HScroll1()->maximum(), 25);
}

TEST(PanorelWindow, ModesPresetsAndSettings)
{
    const addins::DataTable table = tableOf(kRows);
    panorel::PanorelView view(table);
    FrmThreeDView& f = view.frame();
    auto* wire = f.findChild<QPushButton*>(u"cmdWire"_s);
    auto* colour = f.findChild<QPushButton*>(u"cmdColor"_s);
    colour->click();
    EXPECT_EQ(wire->text(), u"  wire"_s);
    // The chosen mode button starts with "> " and the other with two spaces.
    EXPECT_EQ(colour->text(), u"> color"_s);
    EXPECT_TRUE(view.colourMode());

    f.HScroll1()->setValue(10);
    f.VScroll1()->setValue(200); // .1 -> .2 doubles the move, and the bar's range
    EXPECT_EQ(f.HScroll1()->value(), 20);
    EXPECT_EQ(f.HScroll1()->maximum(), 30);
    // The Command8 preset sets Y, Z, the size and the magnification, and the zoom back to 100; the
    // move bar is scaled back from 20 to 10.
    f.findChild<QPushButton*>(u"Command8"_s)->click();
    EXPECT_EQ(f.Yval()->text(), u"300"_s);
    EXPECT_EQ(f.Zval()->text(), u"-50"_s);
    EXPECT_EQ(f.findChild<QLineEdit*>(u"Sizeval"_s)->text(), u"80"_s);
    EXPECT_EQ(f.magnifytext()->text(), u" .1"_s);
    EXPECT_EQ(f.VScroll1()->value(), 100);
    EXPECT_EQ(f.HScroll1()->value(), 10);       // rescaled back on the way
    EXPECT_DOUBLE_EQ(view.boxes()[0][2].x, 80); // the size box rebuilt the boxes

    f.findChild<QPushButton*>(u"Command9"_s)->click();
    // Command9 shows the settings panel. Command10 applies Xfixsize and hides it again, and the
    // boxes are rebuilt from the new value.
    EXPECT_FALSE(view.Settingbase()->isHidden());
    f.findChild<QLineEdit*>(u"Xfixsize"_s)->setText(u"300"_s);
    f.findChild<QPushButton*>(u"Command10"_s)->click();
    EXPECT_TRUE(view.Settingbase()->isHidden());
    EXPECT_DOUBLE_EQ(view.boxes()[2][0].x, 300);
}

TEST(PanorelWindow, ResizeRedrawsTheBoxes)
{
    const addins::DataTable table = tableOf(kRows);
    panorel::PanorelView view(table);
    FrmThreeDView& f = view.frame();
    f.resize(f.width() + 60, f.height() + 45);
    QResizeEvent e(f.size(), f.size());
    QApplication::sendEvent(&f, &e);
    const QImage& image = f.picture().surface().image();
    // As with Cyclora, the picture takes the frame width less 113.
    EXPECT_EQ(image.width(), f.width() - 113);
    // The first box's front bottom-left corner, drawn in black.
    const QPoint p6 = *Project(f.readView(), view.boxes()[0][5], image.height());
    EXPECT_EQ(colorAt(image, p6.x(), p6.y()), u"#000000"_s);
}

} // namespace
