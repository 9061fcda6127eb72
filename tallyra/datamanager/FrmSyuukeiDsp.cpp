/*
 * Implements the totals window. showReport resets the old report's state, places the window, draws
 * through DrawReport onto the graph and axis surfaces, and then takes from the layout the scrolled
 * drawing if there is one, the click targets, the day count and the scroll-bar settings. A drawing
 * kept whole is moved as a widget against the scroll values. A scrolled drawing stays at the
 * origin and redraws the part in view on each scroll and resize. An event filter turns left clicks
 * into the items window, sets the pointer shape and maps the wheel to scroll-bar moves. Page keys
 * use the same moveScrollBar path.
 */
#include "tallyra/datamanager/FrmSyuukeiDsp.h"

#include "common/text/Twips.h"
#include "common/widgets/PictureBox.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/FrmItemsBehind.h"
#include "tallyra/datamanager/TotalsListRows.h"
#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ReportOnPaper.h"
#include "tallyra/datamanager/reports/ReportRules.h"
#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/datamanager/reports/ScrolledDrawing.h"
#include "tallyra/datamanager/reports/TimeAxisGraph.h"
#include "tallyra/datamanager/reports/TotalsWindowRules.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/PrintText.h"
#include "tallyra/files/TextFileNames.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace tallyra {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

// The top-left corner of every report window in twips; showReport pairs it with the report's size
// and converts both to pixels.
const QPoint ReportWindowPlace(1500, 300); // twips

// Converts each axis separately, for the rule and drawing code that measures in twips.
QSize twipsOf(const QSize& pixels)
{
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

} // namespace

FrmSyuukeiDsp::FrmSyuukeiDsp(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                             QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_state(state), m_editor(editor), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSyuukeiDsp"));
    setWindowTitle(QStringLiteral("（集計結果）"));
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* copy = edit->addAction(QStringLiteral("コピー"));
    copy->setObjectName(QStringLiteral("mnuCopy"));
    connect(copy, &QAction::triggered, this, &FrmSyuukeiDsp::copyDrawing);
    QAction* print = edit->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &FrmSyuukeiDsp::printReport);
    QAction* savePdf = edit->addAction(QStringLiteral("PDFに保存"));
    savePdf->setObjectName(QStringLiteral("mnuSavePdf"));
    connect(savePdf, &QAction::triggered, this, &FrmSyuukeiDsp::saveReportPdf);
    // Esc closes the window wherever the focus went, also after the menu
    // was used from the keyboard, which leaves the key with the menu bar.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The page keys scroll the drawing wherever the focus is, also on a
    // scroll bar, which would page by its own small page.
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        auto* scroll = new QShortcut(QKeySequence(key), this);
        scroll->setContext(Qt::WindowShortcut);
        connect(scroll, &QShortcut::activated, this, [this, key] {
            // scrollForKey picks the bar and the new value from the key and both axes; an empty
            // result leaves both bars as they are.
            moveScrollBar(scrollForKey(key, horizontalAxis(), verticalAxis()));
        });
    }

    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    setCentralWidget(central);
    m_frame = new QFrame(central);
    m_frame->setObjectName(QStringLiteral("DataBase"));
    m_frame->setAutoFillBackground(true);
    QPalette white = m_frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_frame->setPalette(white);

    m_graph = new widgets::PictureBox(m_frame);
    m_graph->setObjectName(QStringLiteral("graphdsp"));
    m_graph->surface().setFillColor(QColor(128, 0, 0)); // &H000080
    m_axis = new widgets::PictureBox(m_frame);
    m_axis->setObjectName(QStringLiteral("subgraphDsp"));
    m_axis->hide();
    m_vScroll = new QScrollBar(Qt::Vertical, m_frame);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setSingleStep(13);
    m_vScroll->setPageStep(26);
    // A zero range keeps each bar inert until showReport sets its maximum from the layout.
    m_vScroll->setRange(0, 0);
    m_hScroll = new QScrollBar(Qt::Horizontal, m_frame);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setSingleStep(10);
    m_hScroll->setPageStep(360);
    m_hScroll->setRange(0, 0);
    m_vScroll->hide();
    m_hScroll->hide();
    // One scroll unit moves the drawing 15 twips, one pixel.
    connect(m_vScroll, &QScrollBar::valueChanged, this, &FrmSyuukeiDsp::scrollVertically);
    connect(m_hScroll, &QScrollBar::valueChanged, this, &FrmSyuukeiDsp::scrollHorizontally);
    // One filter on the frame, the graph and the axis panel lets eventFilter see clicks, pointer
    // moves and wheel turns over any of them.
    for (QWidget* over : {static_cast<QWidget*>(m_frame), static_cast<QWidget*>(m_graph),
                          static_cast<QWidget*>(m_axis)})
        over->installEventFilter(this);
    // The pointer shows where a click opens items.
    m_graph->setMouseTracking(true);
}

void FrmSyuukeiDsp::showReport(int report, const QColor& backColour)
{
    // No report is on show until it is drawn: the resizes of placing the
    // window must not fit the last drawing to the new report's rules.
    m_report = -1;
    m_drawing.reset();
    m_targets.reset();
    QPalette p = centralWidget()->palette();
    p.setColor(QPalette::Window, backColour);
    centralWidget()->setPalette(p);
    const QSize size = reportWindowTwips(report);
    setGeometry(twipsToPixels(QRect(ReportWindowPlace, size)));
    show();
    // QStringList::value gives an empty name for a report number outside the list, so the title
    // then starts with the separator.
    setWindowTitle(reportRows().value(report) + QStringLiteral(" - ") +
                   captionFileName(m_state.currentFile));

    m_graph->surface().setFontName(m_state.settings.textfontname);
    m_axis->surface().setFontName(m_state.settings.textfontname);
    // The graph goes back to the origin and both bars to zero, so a new report never starts
    // scrolled. With the drawing already reset, any valueChanged these setValue calls fire only
    // moves the graph.
    m_graph->move(0, 0);
    m_vScroll->setValue(0);
    m_hScroll->setValue(0);
    layoutFrame();
    // This is set only after placing and layout, so the resizes caused by setGeometry and show
    // above return early in resizeEvent.
    m_report = report;

    const ReportInput input{m_state.results.itemTable, m_state.results.receiptCount,
                            m_state.taxTotals.afterTax, m_state.totals,
                            m_state.settings.textfontname};
    ReportLayout layout;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportOutcome outcome = DrawReport(report, input, twipsOf(m_frame->size()),
                                             m_graph->surface(), m_axis->surface(), layout);
    QApplication::restoreOverrideCursor();

    m_drawing = layout.scrolledDrawing();
    m_targets = layout.targets;
    // The days of the graph on show, also when the text is reloaded later.
    m_days = layout.timeAxis ? layout.timeAxis->columns()
                             : dayCount(m_state.results.itemTable).value_or(0);
    m_graph->updateFromSurface();
    m_axis->updateFromSurface();
    m_axis->setVisible(layout.axisPanel);
    m_vScroll->setVisible(layout.vScroll);
    m_hScroll->setVisible(layout.hScroll);
    // The raise order puts the axis panel over the graph's left edge and the scroll bars over
    // both.
    m_graph->raise();
    m_axis->raise();
    m_vScroll->raise();
    m_hScroll->raise();
    // The vertical maximum is always applied; a negative horizontal maximum leaves the horizontal
    // bar's range as it was.
    m_vScroll->setMaximum(layout.vScrollMax);
    if (layout.hScrollMax >= 0)
        m_hScroll->setMaximum(layout.hScrollMax);
    if (!outcome.message.isEmpty())
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"),
                          outcome.message, QMessageBox::Ok);
}

// At 15 twips per pixel, a 600×400 frame puts the axis panel at (0, 20), 60 pixels wide and 380
// tall, and the horizontal bar at (60, 380), 537 wide and 16 tall. The vertical bar takes the
// right edge at its hinted width.
void FrmSyuukeiDsp::layoutFrame()
{
    const QSize inner = centralWidget()->size();
    // The frame sits one pixel inside each edge of the central widget, so the background colour
    // from showReport shows as a thin border.
    m_frame->setGeometry(1, 1, inner.width() - 2, inner.height() - 2);
    const int dw = m_frame->width(), dh = m_frame->height();
    m_axis->move(0, twipsToPixels(300));
    m_axis->resize(twipsToPixels(900), dh - twipsToPixels(300));
    m_hScroll->setGeometry(twipsToPixels(900), dh - twipsToPixels(300), dw - twipsToPixels(945),
                           twipsToPixels(240));
    const int vWidth = m_vScroll->sizeHint().width();
    m_vScroll->setGeometry(dw - vWidth, -1, vWidth, dh);
}

void FrmSyuukeiDsp::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Before showReport sets m_report, and while it places the window, nothing is fitted.
    if (m_report < 0)
        return;
    layoutFrame();
    const drawing::PictureSurface& graph = m_graph->surface();
    // The ranges are recomputed from the report kind, the day count, the graph surface's size and
    // the frame's new size, all in twips.
    const TotalsWindowRanges r = totalsWindowRanges(
        m_report, m_days, QSize(graph.widthTwips(), graph.heightTwips()), twipsOf(m_frame->size()));
    // For a drawing kept whole only the maxima change. QScrollBar clamps a value above a new
    // maximum and emits valueChanged, which moves the graph back into range.
    if (!m_drawing) {
        m_vScroll->setMaximum(r.vScrollMax);
        if (r.hScrollMax >= 0)
            m_hScroll->setMaximum(r.hScrollMax);
        return;
    }
    {
        // One drawing below, at the scroll position the new ranges leave.
        const QSignalBlocker quietV(m_vScroll);
        const QSignalBlocker quietH(m_hScroll);
        m_vScroll->setMaximum(r.vScrollMax);
        if (r.hScrollMax >= 0)
            m_hScroll->setMaximum(r.hScrollMax);
    }
    // The drawing stays what it was (a wider graph only gains blank space);
    // as only the part in view is drawn, a larger frame needs more of it.
    showPartInView(r.graphWidthTwips >= 0 ? r.graphWidthTwips : graph.widthTwips());
}

void FrmSyuukeiDsp::showPartInView(int wholeWidthTwips)
{
    // The scroll values are pixels, one unit per pixel, so a horizontal value of 100 and a
    // vertical value of 40 put the view's corner at (1500, 600) twips, and the view is the frame's
    // size.
    const QRect view(pixelsToTwips(m_hScroll->value()), pixelsToTwips(m_vScroll->value()),
                     pixelsToTwips(m_frame->width()), pixelsToTwips(m_frame->height()));
    m_drawing->drawPart(m_graph->surface(), wholeWidthTwips, view);
    m_graph->updateFromSurface();
}

void FrmSyuukeiDsp::scrollVertically(int value)
{
    // A scrolled drawing stands still and draws the part the scroll brings in.
    if (m_drawing)
        showPartInView(m_graph->surface().widthTwips());
    else
        m_graph->move(m_graph->x(), -value);
}

void FrmSyuukeiDsp::scrollHorizontally(int value)
{
    // Past MaxHorizontalScroll the window warns and returns to the start. setValue(0) then runs
    // this method again with 0, which passes the check and redraws or places the drawing.
    if (value > MaxHorizontalScroll) {
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"),
                          QStringLiteral("このプログラムの許容範囲を超えています。"),
                          QMessageBox::Ok);
        m_graph->move(0, m_graph->y());
        m_hScroll->setValue(0);
        return;
    }
    if (m_drawing)
        showPartInView(m_graph->surface().widthTwips());
    else
        m_graph->move(-value, m_graph->y());
}

ScrollAxis FrmSyuukeiDsp::horizontalAxis() const
{
    // The axis panel and the vertical bar cover the drawing where they stand.
    int seen = m_frame->width();
    if (!m_axis->isHidden())
        seen -= m_axis->width();
    if (!m_vScroll->isHidden())
        seen -= m_vScroll->width();
    // The page is the visible width minus one step, at least 1. For example, a 600-pixel frame
    // less a 60-pixel axis panel and a 16-pixel vertical bar leaves 524, so the page is 514 with
    // the step of 10.
    return {!m_hScroll->isHidden(), m_hScroll->value(), m_hScroll->maximum(),
            m_hScroll->singleStep(), std::max(seen - m_hScroll->singleStep(), 1)};
}

ScrollAxis FrmSyuukeiDsp::verticalAxis() const
{
    // Only the horizontal bar covers height. A 400-pixel frame less a 16-pixel bar and the step of
    // 13 gives a page of 371.
    int seen = m_frame->height();
    if (!m_hScroll->isHidden())
        seen -= m_hScroll->height();
    return {!m_vScroll->isHidden(), m_vScroll->value(), m_vScroll->maximum(),
            m_vScroll->singleStep(), std::max(seen - m_vScroll->singleStep(), 1)};
}

void FrmSyuukeiDsp::moveScrollBar(const std::optional<ScrollMove>& move)
{
    // Vertical goes to the vertical bar and anything else to the horizontal one; valueChanged then
    // scrolls the drawing.
    if (move)
        (move->bar == Qt::Vertical ? m_vScroll : m_hScroll)->setValue(move->value);
}

QPoint FrmSyuukeiDsp::drawingPointAt(QPoint pixel) const
{
    // A scrolled drawing's box stands still and shows the part at the scroll
    // position; a drawing kept whole moves its box instead.
    const QPoint whole = m_drawing ? pixel + QPoint(m_hScroll->value(), m_vScroll->value()) : pixel;
    return QPoint(pixelsToTwips(whole.x()), pixelsToTwips(whole.y()));
}

FrmItemsBehind* FrmSyuukeiDsp::itemsWindow() const
{
    return m_items;
}

bool FrmSyuukeiDsp::openItemsAt(QPoint pixel)
{
    // A report without targets, or a point outside every target, opens nothing.
    const ReportEntry* entry = m_targets ? m_targets->entryAt(drawingPointAt(pixel)) : nullptr;
    if (!entry)
        return false;
    if (!m_items) {
        // The items window is a separate top-level window owned by this one, so it is destroyed
        // with it. It is placed at the right edge of this window only when created, and later
        // clicks leave it where the user moved it.
        m_items = new FrmItemsBehind(m_state, m_editor, m_dialogs, this);
        const QRect frame = frameGeometry();
        m_items->move(frame.right() + 1, frame.top());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_items->showItems(m_state.results.itemTable, reportRows().value(m_report), *entry);
    QApplication::restoreOverrideCursor();
    m_items->show();
    m_items->raise();
    m_items->activateWindow();
    return true;
}

bool FrmSyuukeiDsp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_graph && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press is consumed only when it opened items; elsewhere it goes on to the graph.
        if (press->button() == Qt::LeftButton)
            return openItemsAt(press->position().toPoint());
    }
    if (watched == m_graph && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The same hit test as a click, so the hand cursor appears exactly where a click opens
        // items.
        const bool target = m_targets && m_targets->entryAt(drawingPointAt(at));
        m_graph->setCursor(target ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // The scroll bars take the wheel over themselves.
    if (event->type() != QEvent::Wheel ||
        (watched != m_graph && watched != m_axis && watched != m_frame))
        return QMainWindow::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const std::optional<ScrollMove> move =
        scrollForWheel(wheel->angleDelta(), wheel->modifiers().testFlag(Qt::ShiftModifier),
                       QApplication::wheelScrollLines(), horizontalAxis(), verticalAxis());
    moveScrollBar(move);
    // The wheel event is consumed only when it produced a move; otherwise the default handling
    // runs.
    return move.has_value();
}

void FrmSyuukeiDsp::copyDrawing()
{
    const drawing::PictureSurface& shown = m_graph->surface();
    // A scrolled drawing yields no whole image when it is too large. A drawing kept whole copies
    // its surface, and the fallback below copies the part in view.
    const std::optional<QImage> whole =
        m_drawing ? m_drawing->wholeImage(shown.widthTwips()) : shown.image();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(whole.value_or(shown.image()));
    if (!whole)
        m_dialogs.message(
            this, QMessageBox::Information, QStringLiteral("Tallyra"),
            QStringLiteral("グラフが大きすぎるため、表示中の部分のみコピーしました。"),
            QMessageBox::Ok);
}

std::optional<PrintJob> FrmSyuukeiDsp::reportPrintJob()
{
    // Before the first report is drawn, print and save do nothing.
    if (m_report < 0)
        return std::nullopt;
    // The axis surface goes to paper only while the panel is visible, along with the frame size
    // and whether the horizontal bar is shown.
    const ReportOnShow shown{m_graph->surface(), m_axis->isHidden() ? nullptr : &m_axis->surface(),
                             m_drawing, twipsOf(m_frame->size()), !m_hScroll->isHidden()};
    QFont font(m_state.settings.textfontname, 12);
    font.setBold(true);
    const drawing::PictureOnPaper paper = reportOnPaper(
        shown, reportHeading(reportRows().value(m_report), QDate::currentDate()), font);
    return picturePrintJob(m_dialogs, paper, windowTitle());
}

QString FrmSyuukeiDsp::reportPdfStart() const
{
    // The PDF dialog starts from the current file and the report name.
    return pdfDialogStart(m_state.currentFile, reportRows().value(m_report));
}

void FrmSyuukeiDsp::printReport()
{
    // Printing and saving build the same job and differ only in where it goes.
    if (const std::optional<PrintJob> job = reportPrintJob())
        printOrSavePdf(m_dialogs, this, *job, reportPdfStart());
}

void FrmSyuukeiDsp::saveReportPdf()
{
    if (const std::optional<PrintJob> job = reportPrintJob())
        saveAsPdf(m_dialogs, this, *job, reportPdfStart());
}

} // namespace tallyra
