// Cyclora's two windows together: the 3-D month view drawn at load from the
// averaging window's days, following its later drawings, turned by a drag,
// and either window's closing ending the program.

#include "addins/cyclora/CycloraView.h"

#include "common/drawing/PictureSurface.h"
#include "common/widgets/PictureBox.h"
#include "tests/PrintQt.h"
#include "tests/addins/AddinRows.h"
#include "tests/addins/RecordedMessages.h"
#include "tests/drawing/DrawingProbe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace addins::test;
using namespace Qt::StringLiterals;

namespace {

// The one colour these tests count to tell whether the month view has drawn. The tests compare the
// count with lower bounds, not with exact numbers.
const QColor kFill(192, 255, 255);

// Compares each pixel's colour exactly, so a pixel that differs in any one channel is not counted.
// The scan covers width times height pixels.
int pixelsOf(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

// 2000/1/20 to 2000/3/10, 3000 on every day: three months, two labelled boxes.
QStringList threeMonths()
{
    // Both ends are included: 12 January days (20 to 31), 29 February days (2000 is a leap year)
    // and 10 March days, which makes 51 rows. The dates are built from the integer parts, so they
    // come out unpadded, e.g. 2000/1/20.
    QStringList rows;
    for (QDate d(2000, 1, 20); d <= QDate(2000, 3, 10); d = d.addDays(1))
        rows << row(u"店"_s, u"%1/%2/%3"_s.arg(d.year()).arg(d.month()).arg(d.day()), u"10:00"_s,
                    u"品"_s, u"食品"_s, 3000);
    return rows;
}

// Keeps the texts in the order they were printed, so a comparison checks their order as well as
// their content.
QStringList labelsOf(const drawing::PictureSurface& s)
{
    QStringList texts;
    for (const drawing::PrintedText& t : s.printedTexts())
        texts << t.text;
    return texts;
}

TEST(CycloraMonthView, LoadDrawsTheAveragingWindowsDaysBeforeShowing)
{
    const addins::DataTable table = tableOf(threeMonths());
    RecordedMessages messages;
    // The 3-D window's fields already hold their start values after construction, so they are
    // checked before anything is shown.
    cyclora::CycloraView v(table, messages);
    threed::FrmThreeDView& view = v.monthView();
    EXPECT_EQ(view.objectName(), u"frmthreeDview"_s);
    EXPECT_EQ(view.windowTitle(), u"Cyclora 3D"_s);
    EXPECT_EQ(view.Zval()->text(), u"-1000"_s);
    EXPECT_EQ(view.rotateBox(0)->text(), u"-0.2"_s);
    EXPECT_EQ(view.magnifytext()->text(), u"0.3"_s);

    // The first drawing is only checked after showing. The labels then come as year, slash and
    // month triples, with spaces around the numbers, for January and February only.
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(v.averageWindow().isVisible());
    // The days of the averaging window's start drawing, 51 of them.
    EXPECT_EQ(v.averageWindow().dayTable().dayCount(), 51);
    const drawing::PictureSurface& s = view.picture().surface();
    EXPECT_EQ(labelsOf(s),
              (QStringList{u" 2000 "_s, u"/"_s, u" 1 "_s, u" 2000 "_s, u"/"_s, u" 2 "_s}));
    // Both counts are lower bounds, so the test survives small changes to layout or window size.
    EXPECT_GT(pixelsOf(s.image(), kFill), 1000);
    EXPECT_GT(pixelsOf(s.image(), QColor(150, 150, 150)), 100);
    // A normal load must not raise any message box.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(CycloraMonthView, FollowsEachNewDrawingOfTheAveragingWindow)
{
    const addins::DataTable table = tableOf(threeMonths());
    RecordedMessages messages;
    cyclora::CycloraView v(table, messages);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v.monthView()));
    // A resize leaves the picture cleared until the next view action.
    v.monthView().resize(v.monthView().width() + 40, v.monthView().height() + 30);
    const drawing::PictureSurface& s = v.monthView().picture().surface();
    ASSERT_EQ(pixelsOf(s.image(), kFill), 0);

    // "表示" without averaging: the new days are drawn at once.
    addins::FrmAverage& average = v.averageWindow();
    // With every day at 3000, an overall first value of 3000 shows that the drawing used the days
    // unchanged.
    average.findChild<QListWidget*>(u"Averagecycle"_s)->setCurrentRow(0);
    average.findChild<QPushButton*>(u"graphdrawer"_s)->click();
    EXPECT_EQ(average.dayTable().overall.front(), 3000);
    EXPECT_GT(pixelsOf(s.image(), kFill), 1000);
    // The redraw prints the same six month labels as the load did.
    EXPECT_EQ(labelsOf(s).size(), 6);
}

TEST(CycloraMonthView, DragTurnsTheScene)
{
    const addins::DataTable table = tableOf(threeMonths());
    RecordedMessages messages;
    cyclora::CycloraView v(table, messages);
    v.show();
    threed::FrmThreeDView& view = v.monthView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage before = view.picture().surface().image();
    QWidget* picture = &view.picture();
    // The drag goes from (300,300) to (250,200), a move of -50 in x and -100 in y. The test
    // expects these to give rotation values of 1 and 0.5 in place of the start value -0.2.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 300));
    // The move event is built by hand with LeftButton in its buttons state, so the picture
    // receives it as a drag that is still in progress.
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 200), picture->mapToGlobal(QPointF(250, 200)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(250, 200));
    EXPECT_EQ(view.rotateBox(0)->text(), u"1"_s);
    EXPECT_EQ(view.rotateBox(1)->text(), u"0.5"_s);
    const QImage& after = view.picture().surface().image();
    EXPECT_NE(after, before);
    // After turning, some fill or black pixels must be present, so the changed image is not a
    // blank one.
    EXPECT_GT(pixelsOf(after, kFill) + pixelsOf(after, Qt::black), 0);
}

TEST(CycloraMonthView, OpensBesideTheAveragingWindow)
{
    const addins::DataTable table = tableOf(threeMonths());
    RecordedMessages messages;
    cyclora::CycloraView v(table, messages);
    v.show();
    // frameGeometry includes the window frame, so the overlap and on-screen checks use the outer
    // rectangles of both windows.
    const QRect average = v.averageWindow().frameGeometry();
    const QRect month = v.monthView().frameGeometry();
    const QRect screen = v.averageWindow().screen()->availableGeometry();
    // Side by side where the screen has room for both (the headless screen
    // may have none), always on the screen.
    if (average.width() + month.width() <= screen.width()) {
        // On failure, the x positions of both windows are printed.
        EXPECT_FALSE(average.intersects(month)) << average.x() << "," << month.x();
    }
    EXPECT_TRUE(screen.contains(month));
    EXPECT_TRUE(screen.contains(average));
}

TEST(CycloraMonthView, ClosingEitherWindowEndsTheProgram)
{
    const addins::DataTable table = tableOf(threeMonths());
    // Each pass builds a fresh CycloraView, so closing a window in the first pass cannot affect
    // the second. Pass 0 closes the averaging window and pass 1 closes the month view.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        RecordedMessages messages;
        cyclora::CycloraView v(table, messages);
        // The spy is connected before show(), so no emission of closed can be missed.
        QSignalSpy ends(&v, &cyclora::CycloraView::closed);
        v.show();
        QWidget* w = which == 0 ? static_cast<QWidget*>(&v.averageWindow()) : &v.monthView();
        w->close();
        // Exactly one emission: closing one window reports the end once, not once per window.
        EXPECT_EQ(ends.count(), 1);
    }
}

} // namespace
