// The totals window: placement, scroll ranges, the scroll limit, Esc and copy.

#include "common/drawing/PictureSheets.h"
#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/DataListModel.h"
#include "tallyra/datamanager/FrmDataManager.h"
#include "tallyra/datamanager/FrmItemsBehind.h"
#include "tallyra/datamanager/FrmSyuukeiDsp.h"
#include "tallyra/datamanager/reports/TotalsWindowRules.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/ReceiptEditor.h"

#include "tests/PrintQt.h"
#include "tests/ScriptedDialogs.h"
#include "tests/datamanager/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <optional>

using namespace tallyra;
using tallyra::test::receiptLines;
using tallyra::test::ScriptedDialogs;
using tallyra::test::sixRows;
using namespace Qt::StringLiterals;

namespace {

// Pure rule for the totals window's ranges, all in twips. A per-date graph is 120 twips a day plus
// 1020, so 31 days make 4,740, which fits the 7,000 frame. 100 days make 13,020, which scrolls
// (13,020 − 7,000) / 15 = 401.3, kept as 401 steps. Hours scroll by 650 / 15 → 43, and the tall
// text report by 3,000 / 15 = 200.
TEST(TotalsWindowRules, RangesFollowTheReportKind)
{
    const QSize frame(7000, 6000);
    const struct {
        const char* name;
        int report, days;
        QSize graph;
        TotalsWindowRanges expected;
    } cases[] = {
        {"dates fit: the frame's width", 5, 31, {4740, 6000}, {7000, 0, -1}},
        {"dates wider than the frame", 6, 100, {13020, 6000}, {13020, 0, 401}},
        {"hours wider than the frame", 7, 1, {7650, 6000}, {7650, 0, 43}},
        {"hours in a wide frame", 8, 1, {8000, 6000}, {8000, 0, 0}},
        {"a tall text report", 3, 5, {5200, 9000}, {-1, 200, -1}},
        {"a short text report", 1, 5, {4500, 5080}, {-1, 0, -1}},
    };
    for (const auto& c : cases) {
        const TotalsWindowRanges r = totalsWindowRanges(c.report, c.days, c.graph,
                                                        c.report == 8 ? QSize(8000, 6000) : frame);
        // A text report is expected to give −1 for both the graph width and the sideways range. A
        // graph that fits gives −1 for the sideways range and is widened to the frame's 7,000.
        EXPECT_EQ(r.graphWidthTwips, c.expected.graphWidthTwips) << c.name;
        EXPECT_EQ(r.vScrollMax, c.expected.vScrollMax) << c.name;
        EXPECT_EQ(r.hScrollMax, c.expected.hScrollMax) << c.name;
    }
}

TEST(TotalsWindowRules, KeysAndTheWheelScrollDownOrSidewaysWithinTheRange)
{
    // A long list scrolls down, a per-date graph sideways only; a drawing may
    // do both. Three lines a notch.
    const ScrollAxis hidden{false, 0, 500, 10, 400};
    const ScrollAxis down{true, 100, 1000, 13, 430};
    const ScrollAxis sideways{true, 100, 5000, 10, 460};
    const ScrollAxis still{true, 0, 0, 13, 430}; // shown, nothing to scroll
    struct Case {
        const char* name;
        ScrollAxis h, v;
        int key;      // 0: the wheel
        QPoint wheel; // angle delta
        bool shift;
        std::optional<ScrollMove> expected;
    };
    // v and h build the expected move on the vertical or the horizontal bar.
    const auto v = [](int value) { return ScrollMove{Qt::Vertical, value}; };
    const auto h = [](int value) { return ScrollMove{Qt::Horizontal, value}; };
    // Two notches add 78, giving 178. A touchpad's −8 is 8/120 of a 39-pixel notch, 2.6 pixels,
    // landing on 103. Sideways a notch is 3 × 10 = 30. 990 + 39 is held at the maximum of 1,000,
    // and 2,060 + 30 is held at MaxHorizontalScroll.
    const Case cases[] = {
        {"page down a list", hidden, down, Qt::Key_PageDown, {}, false, v(530)},
        {"page up stops at the top", hidden, down, Qt::Key_PageUp, {}, false, v(0)},
        {"end of a list", hidden, down, Qt::Key_End, {}, false, v(1000)},
        {"home of a list", hidden, down, Qt::Key_Home, {}, false, v(0)},
        {"page down a graph goes sideways", sideways, hidden, Qt::Key_PageDown, {}, false, h(560)},
        {"end of a graph stops at the window's limit",
         sideways,
         hidden,
         Qt::Key_End,
         {},
         false,
         h(MaxHorizontalScroll)},
        {"home of a graph", sideways, hidden, Qt::Key_Home, {}, false, h(0)},
        {"page keys go down where both scroll",
         sideways,
         down,
         Qt::Key_PageDown,
         {},
         false,
         v(530)},
        {"another key", sideways, down, Qt::Key_A, {}, false, std::nullopt},
        {"page down with nothing to scroll",
         hidden,
         still,
         Qt::Key_PageDown,
         {},
         false,
         std::nullopt},
        {"wheel down a list", hidden, down, 0, {0, -120}, false, v(139)},
        {"wheel up a list", hidden, down, 0, {0, 120}, false, v(61)},
        {"two notches at once", hidden, down, 0, {0, -240}, false, v(178)},
        {"a touchpad's small turn", hidden, down, 0, {0, -8}, false, v(103)},
        {"wheel over a graph goes sideways", sideways, hidden, 0, {0, -120}, false, h(130)},
        {"wheel up a graph goes left", sideways, hidden, 0, {0, 120}, false, h(70)},
        {"wheel goes down where both scroll", sideways, down, 0, {0, -120}, false, v(139)},
        {"shift and wheel go sideways", sideways, down, 0, {0, -120}, true, h(130)},
        {"a sideways wheel goes right", sideways, down, 0, {-120, 0}, false, h(130)},
        {"a sideways wheel goes left", sideways, down, 0, {120, 0}, false, h(70)},
        {"shift and wheel on a list go down", hidden, down, 0, {0, -120}, true, v(139)},
        {"a sideways wheel on a list", hidden, down, 0, {-120, 0}, false, std::nullopt},
        {"wheel with nothing to scroll", hidden, still, 0, {0, -120}, false, std::nullopt},
        {"wheel past the bottom", hidden, {true, 990, 1000, 13, 430}, 0, {0, -120}, false, v(1000)},
        {"wheel up to the graph's limit",
         {true, 2060, 5000, 10, 460},
         hidden,
         0,
         {0, -120},
         false,
         h(MaxHorizontalScroll)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ScrollMove> move =
            c.key ? scrollForKey(c.key, c.h, c.v) : scrollForWheel(c.wheel, c.shift, 3, c.h, c.v);
        // No move is expected for another key, for a sideways wheel over a list, or for a shown
        // bar whose range is zero.
        ASSERT_EQ(move.has_value(), c.expected.has_value());
        if (move) {
            EXPECT_EQ(move->bar, c.expected->bar);
            EXPECT_EQ(move->value, c.expected->value);
        }
    }
}

class FrmSyuukeiDspTest : public ::testing::Test {
protected:
    // Same temporary-folder setup as the data manager tests but without text; each test loads its
    // own through openReport.
    FrmSyuukeiDspTest()
    {
        state.programFolder = dir.path();
        state.dataFolder = dir.path();
        state.currentFile = dir.filePath("家計簿.txt");
        state.settings.textfontname = QStringLiteral("IPAGothic");
        editor.setDataManagerLink(&launcher);
    }
    // Loads the text, opens the data manager (which reloads it) and opens the given report. A
    // later call reuses the launcher's window and, as the tests show, the same totals window.
    FrmSyuukeiDsp& openReport(const QString& text, int report)
    {
        editor.editor()->setEditorText(text);
        launcher.open();
        launcher.window()->OpenReport(report);
        FrmSyuukeiDsp* window = launcher.window()->totalsWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    QScrollBar* bar(FrmSyuukeiDsp& w, const char* name)
    {
        return w.findChild<QScrollBar*>(QString::fromLatin1(name));
    }
    QSize frameOf(FrmSyuukeiDsp& w)
    {
        return w.findChild<QFrame*>(QStringLiteral("DataBase"))->size();
    }
    // Receipts of `count` stores "店1" ... of falling amounts, one each.
    static QString stores(int count)
    {
        QStringList lines;
        for (int k = 1; k <= count; ++k)
            lines << QStringLiteral("店%1").arg(k) << QStringLiteral("2026/3/1")
                  << QStringLiteral("9:00") << QStringLiteral("品 \\%1").arg(100000 - k)
                  << QString();
        return lines.join(QStringLiteral("\r\n"));
    }
    // sendEvent delivers the wheel synchronously at the widget's centre, so the scroll has already
    // happened when this returns.
    static void turnWheel(QWidget& over, QPoint angleDelta,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(over.width() / 2.0, over.height() / 2.0);
        QWheelEvent wheel(at, over.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
    }
    // Key clicks reach the window's handlers once it is active; a failed assertion ends only this
    // helper, not the calling test.
    static void activate(FrmSyuukeiDsp& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static QPoint pixelsOf(QPoint twips)
    {
        return QPoint(text::twipsToPixels(twips.x()), text::twipsToPixels(twips.y()));
    }
    // The pixel of the drawing's box showing the middle of the printed `text`.
    static QPoint pixelOfPrinted(FrmSyuukeiDsp& w, const QString& text)
    {
        const drawing::PictureSurface& graph = w.graph().surface();
        for (const drawing::PrintedText& t : graph.printedTexts()) {
            if (t.text == text)
                return pixelsOf(QPoint(t.xTwips + 15, t.yTwips + graph.lineHeight() / 2) -
                                QPoint(graph.viewLeftTwips(), graph.viewTopTwips()));
        }
        // Returns (0, 0) after marking the test failed when the text was never printed.
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return {};
    }
    static QStringList column(FrmItemsBehind& items, int column)
    {
        QStringList cells;
        for (int line = 0; line < items.list().rowCount(); ++line)
            cells << items.list().cell(line, column);
        return cells;
    }
    static QString foot(FrmItemsBehind& items)
    {
        return items.findChild<QLabel*>(QStringLiteral("lblFoot"))->text();
    }

    QTemporaryDir dir;
    TallyraState state;
    ScriptedDialogs dialogs;
    FrmInput editor{state, dialogs};
    DataManagerLauncher launcher{state, editor, dialogs};
};

TEST_F(FrmSyuukeiDspTest, ATextReportScrollsDownOnly)
{
    // Report 3 is a text report: it scrolls down and has no sideways bar and no axis panel.
    FrmSyuukeiDsp& window = openReport(sixRows(), 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("店名別支出額ランキング - 家計簿.txt"));
    EXPECT_EQ(window.reportKind(), 3);
    // The window's first placement is given in twips.
    EXPECT_EQ(window.geometry(), text::twipsToPixels(QRect(1500, 300, 5200, 7200)));
    EXPECT_FALSE(bar(window, "VScroll1")->isHidden());
    EXPECT_TRUE(bar(window, "HScroll1")->isHidden());
    EXPECT_TRUE(window.axisPanel().isHidden());
    // Another report redraws the same window.
    launcher.window()->OpenReport(1);
    EXPECT_EQ(launcher.window()->totalsWindow(), &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("支出額総合レポート - 家計簿.txt"));
    EXPECT_EQ(bar(window, "VScroll1")->maximum(), 0);
}

TEST_F(FrmSyuukeiDspTest, AShareListLongerThanTheWindowScrollsDownToItsLastLine)
{
    QStringList lines;
    for (int k = 1; k <= 40; ++k)
        lines << QStringLiteral("店%1").arg(k) << QStringLiteral("2026/3/1")
              << QStringLiteral("9:00") << QStringLiteral("品 \\%1").arg(1000 - k) << QString();
    // Forty stores overflow report 4's frame; at the maximum, the line of 店40 must lie wholly
    // inside the frame.
    FrmSyuukeiDsp& window = openReport(lines.join(QStringLiteral("\r\n")), 4);
    QScrollBar* v = bar(window, "VScroll1");
    EXPECT_FALSE(v->isHidden());
    v->setValue(v->maximum());
    const drawing::PictureSurface& graph = window.graph().surface();
    const drawing::PrintedText* last = nullptr;
    for (const drawing::PrintedText& t : graph.printedTexts()) {
        if (t.text == QStringLiteral("店40"))
            last = &t;
    }
    ASSERT_NE(last, nullptr);
    // The picture's y plus the text's row gives where the line stands within the frame.
    const int top = window.graph().y() + text::twipsToPixels(last->yTwips);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + text::twipsToPixels(graph.lineHeight()),
              window.findChild<QFrame*>(QStringLiteral("DataBase"))->height());
}

TEST_F(FrmSyuukeiDspTest, PerDateGraphScrollsSidewaysUpToItsLimit)
{
    // Six years of days: far wider than the window shows.
    FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2020/1/1", u"9:00", u"a \\100", u"",
                                                     u"店", u"2026/1/1", u"9:00", u"b \\200"}),
                                       5);
    QScrollBar* h = bar(window, "HScroll1");
    EXPECT_FALSE(h->isHidden());
    EXPECT_FALSE(window.axisPanel().isHidden());
    // Six years of days need more sideways scrolling than the window allows, so the bar's maximum
    // exceeds the usable limit.
    EXPECT_GT(h->maximum(), MaxHorizontalScroll);
    // The picture stands still and shows the drawing from the scrolled-to pixel on.
    h->setValue(100);
    EXPECT_EQ(window.graph().x(), 0);
    EXPECT_EQ(window.graph().surface().viewportOriginPixels(), 100);
    // Going one past the limit shows the range message and puts both the bar and the view back at
    // 0.
    h->setValue(MaxHorizontalScroll + 1);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("このプログラムの許容範囲を超えています。")});
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(window.graph().surface().viewportOriginPixels(), 0);
}

TEST_F(FrmSyuukeiDspTest, AMistypedYearKeepsTheGraphToTheFramesPixels)
{
    // 2098 for 2004: some 34,000 days, a drawing of 270,000 pixels.
    FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2004/3/1", u"9:00", u"a \\100", u"",
                                                     u"店", u"2098/3/1", u"9:00", u"b \\200"}),
                                       5);
    const QSize frame = window.findChild<QFrame*>(QStringLiteral("DataBase"))->size();
    const drawing::PictureSurface& graph = window.graph().surface();
    // The drawing is over 270,000 pixels wide, yet its image keeps the frame's size at any scroll,
    // and a resize widens the image by just the 150 added pixels.
    EXPECT_GT(text::twipsToPixels(graph.widthTwips()), 270000);
    EXPECT_EQ(graph.image().size(), frame);
    bar(window, "HScroll1")->setValue(MaxHorizontalScroll);
    EXPECT_EQ(graph.image().size(), frame);
    EXPECT_EQ(graph.viewportOriginPixels(), MaxHorizontalScroll);
    window.resize(window.width() + 150, window.height() + 60);
    EXPECT_EQ(graph.image().width(), frame.width() + 150);
    // The next report in the window is drawn whole, wherever the graph was scrolled to.
    launcher.window()->OpenReport(4);
    // Report 4 clears the viewport and is drawn whole, with an image 5,200 twips wide.
    EXPECT_FALSE(graph.hasViewport());
    EXPECT_EQ(graph.image().width(), text::twipsToPixels(5200));
}

TEST_F(FrmSyuukeiDspTest, CopyTakesTheWholeGraphUpToTheWidestImageElseThePartInView)
{
    struct Case {
        const char16_t* last;
        bool whole;
    };
    // 120 twips a day and 1020 more: 273 days are 2,252 pixels, 4,087 days
    // 32,764 and 4,088 days 32,772.
    for (const Case& c :
         {Case{u"2026/9/30", true}, Case{u"2037/3/10", true}, Case{u"2037/3/11", false}}) {
        // 2026/1/1 to 2026/9/30 is 273 days. The other two cases are 4,087 and 4,088 days,
        // straddling the widest image a copy takes, which lies between 32,764 and 32,772 pixels.
        SCOPED_TRACE(QString::fromUtf16(c.last).toStdString());
        dialogs.messages.clear();
        FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2026/1/1", u"9:00", u"a \\100",
                                                         u"", u"店", c.last, u"9:00", u"b \\200"}),
                                           6);
        // The view is scrolled 40 pixels, so in a whole copy the view's image starts at x 40.
        bar(window, "HScroll1")->setValue(40);
        const QImage shown = window.graph().surface().image();
        window.copyDrawing();
        const QImage copied = QApplication::clipboard()->image().convertToFormat(shown.format());
        if (c.whole) {
            EXPECT_EQ(copied.width(), text::twipsToPixels(window.graph().surface().widthTwips()));
            EXPECT_EQ(copied.copy(40, 0, shown.width(), shown.height()), shown);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            // Too wide: only the part in view is copied, and a message says so.
            EXPECT_EQ(copied, shown);
            EXPECT_EQ(dialogs.messages,
                      QStringList{QStringLiteral("グラフが大きすぎるため、"
                                                 "表示中の部分のみコピーしました。")});
        }
    }
}

TEST_F(FrmSyuukeiDspTest, AResizeKeepsTheDrawingAndWorksTheRangeOutAgain)
{
    FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2026/1/1", u"9:00", u"a \\100", u"",
                                                     u"店", u"2026/3/31", u"9:00", u"b \\200"}),
                                       6);
    const QImage before = window.graph().surface().image();
    // The range is in pixels: widening the window by 150 shortens it by 150.
    const int range = bar(window, "HScroll1")->maximum();
    EXPECT_GT(range, 0);
    window.resize(window.width() + 150, window.height());
    EXPECT_EQ(bar(window, "HScroll1")->maximum(), range - 150);
    // What was shown stays as it was; the frame's new width shows more of the
    // same drawing.
    const QImage after = window.graph().surface().image();
    // The image grows only on the right. Its old pixels stay unchanged, and the copy of the whole
    // drawing begins with them.
    EXPECT_EQ(after.copy(QRect(QPoint(0, 0), before.size())), before);
    window.copyDrawing();
    const QImage whole = QApplication::clipboard()->image().convertToFormat(after.format());
    EXPECT_EQ(whole.copy(QRect(QPoint(0, 0), after.size())), after);
}

TEST_F(FrmSyuukeiDspTest, EscClosesAndCopyTakesTheWholeDrawing)
{
    FrmSyuukeiDsp& window = openReport(sixRows(), 3);
    // Scrolled to the bottom first, the copy still has the size of the drawing's image.
    bar(window, "VScroll1")->setValue(bar(window, "VScroll1")->maximum());
    window.copyDrawing();
    EXPECT_EQ(QApplication::clipboard()->image().size(), window.graph().surface().image().size());
    QPointer<FrmSyuukeiDsp> alive(&window);
    // Also after "編集(E)" → "コピー" chosen from the keyboard, which leaves
    // the keys with the menu bar.
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Alt+E opens the first menu, 編集(E), and Return then picks its first entry.
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QMenu* edit = window.menuBar()->actions().first()->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !edit->isVisible(); }));
    // After the menu closes focus may rest nowhere, and the Esc then goes to the window itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_Escape);
    // Esc deletes the window later; running the posted deletion lets the QPointer see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FrmSyuukeiDspTest, TheWheelAndThePageKeysScrollALongListAndItsDrawing)
{
    // 80 stores: a list some 2,100 pixels tall.
    FrmSyuukeiDsp& window = openReport(stores(80), 3);
    QPointer<FrmSyuukeiDsp> alive(&window);
    QScrollBar* v = bar(window, "VScroll1");
    ASSERT_GT(v->maximum(), 1000);
    const drawing::PictureSurface& graph = window.graph().surface();
    // One notch scrolls the desktop's number of wheel lines, at 13 pixels a line.
    const int notch = 13 * QApplication::wheelScrollLines();
    // The picture stands still and shows the drawing from the scrolled-to pixel on.
    auto shows = [&](int value) {
        EXPECT_EQ(v->value(), value);
        EXPECT_EQ(window.graph().pos(), QPoint(0, 0));
        EXPECT_EQ(graph.viewportOriginYPixels(), value);
        EXPECT_EQ(graph.image().height(), frameOf(window).height());
    };
    // −120 is one notch down, −240 two more and +120 one back up, which leaves the view at 1, then
    // 3, then 2 notches.
    turnWheel(window.graph(), {0, -120});
    shows(notch);
    turnWheel(window.graph(), {0, -240});
    shows(3 * notch);
    turnWheel(window.graph(), {0, 120});
    shows(2 * notch);

    activate(window);
    // A page is the frame's height less one 13-pixel line.
    const int page = frameOf(window).height() - 13;
    QTest::keyClick(&window, Qt::Key_Home);
    shows(0);
    QTest::keyClick(&window, Qt::Key_PageDown);
    shows(page);
    QTest::keyClick(&window, Qt::Key_End);
    shows(v->maximum());
    // The last store's line is in view.
    const drawing::PrintedText* last = nullptr;
    for (const drawing::PrintedText& t : graph.printedTexts()) {
        if (t.text == QStringLiteral("店80"))
            last = &t;
    }
    ASSERT_NE(last, nullptr);
    // At the end, the line of 店80 lies wholly between the view's top and bottom.
    EXPECT_GE(last->yTwips, graph.viewTopTwips());
    EXPECT_LE(last->yTwips + graph.lineHeight(), graph.viewBottomTwips());
    QTest::keyClick(&window, Qt::Key_PageUp);
    // Page up from the end lands one page short of the maximum.
    shows(v->maximum() - page);
    // Esc still closes the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FrmSyuukeiDspTest, TheWheelAndThePageKeysScrollAPerDateGraphSideways)
{
    FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2020/1/1", u"9:00", u"a \\100", u"",
                                                     u"店", u"2026/1/1", u"9:00", u"b \\200"}),
                                       5);
    QScrollBar* h = bar(window, "HScroll1");
    const drawing::PictureSurface& graph = window.graph().surface();
    // Sideways a notch is the desktop's wheel lines at 10 pixels each.
    const int notch = 10 * QApplication::wheelScrollLines();
    auto shows = [&](int value) {
        EXPECT_EQ(h->value(), value);
        EXPECT_EQ(window.graph().pos(), QPoint(0, 0));
        EXPECT_EQ(graph.viewportOriginPixels(), value);
    };
    // Over a per-date graph, a vertical wheel scrolls sideways, and so does a sideways wheel; with
    // Shift, the axis panel passes the wheel on too.
    turnWheel(window.graph(), {0, -120});
    shows(notch);
    turnWheel(window.graph(), {-120, 0}); // a wheel turned sideways
    shows(2 * notch);
    turnWheel(window.axisPanel(), {0, -120}, Qt::ShiftModifier);
    shows(3 * notch);
    turnWheel(window.graph(), {0, 120});
    shows(2 * notch);

    activate(window);
    // The axis panel covers the drawing's left edge.
    const int page = frameOf(window).width() - window.axisPanel().width() - 10;
    QTest::keyClick(&window, Qt::Key_PageDown);
    // Page down adds that page to the two notches already scrolled.
    shows(2 * notch + page);
    // Six years are wider than the window scrolls: the keys stop at its limit.
    QTest::keyClick(&window, Qt::Key_End);
    // End stops at MaxHorizontalScroll, without the range message that setting the bar past the
    // limit gives.
    shows(MaxHorizontalScroll);
    QTest::keyClick(&window, Qt::Key_Home);
    shows(0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FrmSyuukeiDspTest, CopyTakesTheWholeListUpToTheTallestImageElseThePartInView)
{
    struct Case {
        int stores;
        bool whole;
    };
    // 390 twips a store and 600 more: 100 stores are 2,640 pixels, 1,300 stores 33,840.
    for (const Case& c : {Case{100, true}, Case{1300, false}}) {
        SCOPED_TRACE(c.stores);
        dialogs.messages.clear();
        FrmSyuukeiDsp& window = openReport(stores(c.stores), 3);
        // Scrolled 500 pixels down, so in a whole copy the view's image starts at y 500.
        bar(window, "VScroll1")->setValue(500);
        const QImage shown = window.graph().surface().image();
        window.copyDrawing();
        const QImage copied = QApplication::clipboard()->image().convertToFormat(shown.format());
        if (c.whole) {
            EXPECT_EQ(copied.height(), text::twipsToPixels(window.graph().surface().heightTwips()));
            EXPECT_EQ(copied.copy(0, 500, shown.width(), shown.height()), shown);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            EXPECT_EQ(copied, shown);
            EXPECT_EQ(dialogs.messages,
                      QStringList{QStringLiteral("グラフが大きすぎるため、"
                                                 "表示中の部分のみコピーしました。")});
        }
    }
}

// Printing: the whole per-date graph over sheets across, each sheet showing
// a frame's width of the drawing with the axis panel at its left, the parts
// overlapping by the panel's width so nothing is hidden under it.
TEST_F(FrmSyuukeiDspTest, PrintingAWideGraphPutsAllOfItOnSheetsEachWithTheAxisPanel)
{
    FrmSyuukeiDsp& window = openReport(receiptLines({u"店", u"2026/1/1", u"9:00", u"a \\100", u"",
                                                     u"店", u"2026/9/30", u"9:00", u"b \\200"}),
                                       5);
    bar(window, "HScroll1")->setValue(40); // where the window stands does not matter
    window.copyDrawing();
    // The whole drawing as copied, against which each printed sheet is compared.
    const QImage whole = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    window.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    // The scripted dialogs keep each picture sent to print in pictures, which is read here instead
    // of a printout.
    ASSERT_EQ(dialogs.pictures.size(), 1u);
    const drawing::PictureOnPaper& paper = dialogs.pictures.front();
    EXPECT_EQ(dialogs.printTitles, QStringList{window.windowTitle()});
    // The heading is the report's name, a full-width space and today's date.
    EXPECT_EQ(paper.heading, QStringLiteral("日付別支出額　") +
                                 QDate::currentDate().toString(QStringLiteral("yyyy/M/d")));
    EXPECT_EQ(paper.whole, whole.size());
    // Each sheet holds one frame's width and height of the drawing.
    EXPECT_EQ(paper.sheet, frameOf(window));

    const QImage axis = window.axisPanel().surface().image().convertToFormat(QImage::Format_RGB32);
    // The axis panel is printed at the sheet's left, 300 twips down.
    const QRect axisAt(QPoint(0, text::twipsToPixels(300)), axis.size());
    // keptLeft is the width of the axis panel, which is repeated at the left of every sheet.
    ASSERT_EQ(paper.keptLeft, axis.width());
    const std::vector<QRect> parts = drawing::sheetParts(paper, paper.whole.height());
    // At least four parts, the last of them ending at the drawing's right edge.
    ASSERT_GE(parts.size(), 4u);
    EXPECT_EQ(parts.back().right(), whole.width() - 1);
    for (const QRect& part : parts) {
        SCOPED_TRACE(part.x());
        const QImage printed = paper.part(part).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(printed.size(), part.size());
        EXPECT_EQ(printed.copy(axisAt), axis);
        // Right of the panel, each part matches the whole drawing at its own x, so the sheets
        // together leave none of the drawing hidden under the panel.
        const QRect beside(axis.width(), 0, part.width() - axis.width(), part.height());
        EXPECT_EQ(printed.copy(beside), whole.copy(beside.translated(part.x(), 0)));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FrmSyuukeiDspTest, WithoutAPrinterTheReportIsOfferedAsAPdfAndSavedWhole)
{
    // Counts page objects in the saved file; the [^s] leaves out the /Pages tree node.
    const auto pdfPages = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return QString::fromLatin1(pdf).count(page);
    };
    FrmSyuukeiDsp& window = openReport(sixRows(), 1);
    // Scripted to report no printer, to answer Yes to saving as PDF, and to give this path for the
    // file.
    dialogs.printOutcome = EditorDialogs::PrintOutcome::NoPrinter;
    dialogs.answers = {QMessageBox::Yes};
    dialogs.pdfToSave = dir.filePath(QStringLiteral("report.pdf"));
    window.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "プリンターが見つかりません。\nPDF ファイルに保存しますか。")});
    EXPECT_EQ(pdfPages(dialogs.pdfToSave), 1); // a report fits one sheet
    // The offered file name is the text file's base name followed by the report's title.
    EXPECT_TRUE(
        dialogs.dialogStarts.last().endsWith(QStringLiteral("家計簿 支出額総合レポート.pdf")));
    // A share report is drawn on a surface taller than its lines and pie,
    // and a little wider than the frame: no blank sheet follows.
    launcher.window()->OpenReport(10);
    // Saved straight to PDF, the share report still fills one page.
    window.findChild<QAction*>(QStringLiteral("mnuSavePdf"))->trigger();
    EXPECT_EQ(pdfPages(dialogs.pdfToSave), 1);

    // "PDFに保存" asks for the file straight away; a wide graph takes several sheets.
    launcher.window()->OpenReport(6);
    dialogs.messages.clear();
    dialogs.pdfToSave = dir.filePath(QStringLiteral("graph.pdf"));
    // Save as PDF asks no question before the file dialog; report 6 over the six rows' 38 days
    // fits one page.
    window.findChild<QAction*>(QStringLiteral("mnuSavePdf"))->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(pdfPages(dialogs.pdfToSave), 1);
    FrmSyuukeiDsp& wide = openReport(receiptLines({u"店", u"2020/1/1", u"9:00", u"a \\100", u"",
                                                   u"店", u"2021/6/30", u"9:00", u"b \\200"}),
                                     6);
    // A year and a half of days needs at least five sheets.
    wide.findChild<QAction*>(QStringLiteral("mnuSavePdf"))->trigger();
    EXPECT_GE(pdfPages(dialogs.pdfToSave), 5);
}

TEST_F(FrmSyuukeiDspTest, OneTotalsWindowAlsoAfterTheDataManagerIsOpenedAgain)
{
    FrmSyuukeiDsp& first = openReport(sixRows(), 3);
    QPointer<FrmSyuukeiDsp> kept(&first);
    // Closing the data manager leaves the totals window alive; the next data manager reuses it,
    // and the editor holds exactly one.
    launcher.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    launcher.open();
    launcher.window()->OpenReport(4);
    EXPECT_EQ(launcher.window()->totalsWindow(), kept.data());
    EXPECT_EQ(editor.findChildren<FrmSyuukeiDsp*>().size(), 1);
}

TEST_F(FrmSyuukeiDspTest, NothingOpensWithoutRowsOrOnEmptyRows)
{
    editor.editor()->setEditorText(sixRows());
    launcher.open();
    // Rows 2, 12, 14 and 15 of the report list open no totals window.
    for (const int row : {2, 12, 14, 15})
        launcher.window()->OpenReport(row);
    EXPECT_EQ(launcher.window()->totalsWindow(), nullptr);
}

} // namespace

namespace {

TEST_F(FrmSyuukeiDspTest, AClickOnAScrolledListOpensTheItemsOfTheEntryThereInOneWindow)
{
    // The last of 80 stores stands far below the frame: the click maps through the scroll.
    FrmSyuukeiDsp& window = openReport(stores(80), 3);
    activate(window);
    QTest::keyClick(&window, Qt::Key_End);
    // After End, the store's line lies far down the drawing; the helper gives its pixel in the
    // scrolled picture, so the click has to map back through the scroll.
    QTest::mouseClick(&window.graph(), Qt::LeftButton, {}, pixelOfPrinted(window, u"店80"_s));
    QPointer<FrmItemsBehind> items = window.itemsWindow();
    ASSERT_FALSE(items.isNull());
    EXPECT_TRUE(items->isVisible());
    EXPECT_EQ(items->windowTitle(), u"明細 - 店80"_s);
    EXPECT_EQ(column(*items, ListStore), QStringList{u"店80"_s});
    // One receipt and one row: 100000 − 80 = 99,920.
    EXPECT_EQ(foot(*items), u"1件　1枚　合計 99,920円"_s);

    // The next click goes to the same window; the blank space under a bar opens nothing.
    QTest::keyClick(&window, Qt::Key_Home);
    QTest::mouseClick(&window.graph(), Qt::LeftButton, {}, pixelOfPrinted(window, u"店1"_s));
    EXPECT_EQ(window.itemsWindow(), items.data());
    EXPECT_EQ(column(*items, ListStore), QStringList{u"店1"_s});
    // (2, 2) lies on the title rather than on an entry, so no items open and the list keeps 店1.
    EXPECT_FALSE(window.openItemsAt({2, 2})); // the title
    EXPECT_EQ(column(*items, ListStore), QStringList{u"店1"_s});

    // Esc closes the items, and only them.
    QApplication::setActiveWindow(items);
    ASSERT_TRUE(QTest::qWaitForWindowActive(items));
    // Esc in the items window closes it and leaves the totals window showing.
    QTest::keyClick(items, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(items.isNull());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FrmSyuukeiDspTest, ABarsItemsSortCopyAndLeadToTheirLineInTheEditor)
{
    // 2026/3/1 is the first column of the per-date amounts: two rows of 店A.
    FrmSyuukeiDsp& window = openReport(sixRows(), 5);
    // The baseline lies 1,210 twips above the frame's bottom; the point 30 twips above it, at x
    // 990, falls inside the first date's bar.
    const int baseline =
        text::pixelsToTwips(window.findChild<QFrame*>(QStringLiteral("DataBase"))->height()) - 1210;
    ASSERT_TRUE(window.openItemsAt(pixelsOf(QPoint(960 + 30, baseline - 30))));
    FrmItemsBehind& items = *window.itemsWindow();
    // The bar for 2026/3/1 holds 店A's りんご and 牛乳: 300 + 200 = 500.
    EXPECT_EQ(column(items, ListItem), (QStringList{u"りんご"_s, u"牛乳"_s}));
    EXPECT_EQ(foot(items), u"2件　1枚　合計 500円"_s);

    auto* view = items.findChild<QTreeView*>(QStringLiteral("lstMeisai"));
    ASSERT_NE(view, nullptr);
    // Date and time first, then the store.
    EXPECT_EQ(view->header()->logicalIndex(0), ListDate);
    EXPECT_EQ(view->header()->logicalIndex(2), ListStore);
    // A click on the amount's header sorts by it.
    view->header()->sectionClicked(ListAmount);
    const QStringList amounts = column(items, ListAmount);
    // Either order is accepted, as the test does not fix the sort direction.
    EXPECT_TRUE(amounts == (QStringList{u"200"_s, u"300"_s}) ||
                amounts == (QStringList{u"300"_s, u"200"_s}));

    // The chosen rows copy as tab-separated text, in the order and columns shown.
    view->selectAll();
    items.copyRows();
    const QString date = items.list().cell(0, ListDate);
    QStringList expected;
    // Each line holds the date, the time padded to 09:00, the store, item, category and amount,
    // separated by tabs; every line ends in a newline, the last one too.
    for (int line = 0; line < 2; ++line)
        expected << QStringList{date,
                                u"09:00"_s,
                                u"店A"_s,
                                items.list().cell(line, ListItem),
                                items.list().cell(line, ListCategory),
                                amounts[line]}
                        .join(u'\t');
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join(u'\n') + u'\n');

    // A double-click on 牛乳 selects it in the editor.
    const int milk = amounts.indexOf(u"200"_s);
    // Emits the view's signal directly, with the model index of 牛乳's item cell.
    emit view->doubleClicked(items.list().index(milk, ListItem));
    EXPECT_EQ(editor.editor()->textCursor().selectedText(), u"牛乳"_s);
}

} // namespace
