#include "FrmSyuukeiDsp.h"

#include "DrawReport.h"
#include "EditorDialogs.h"
#include "PictureBox.h"
#include "ReportRules.h"
#include "TallyraState.h"
#include "TextFileNames.h"
#include "TimeAxisGraph.h"
#include "TotalsListRows.h"
#include "TotalsWindowRules.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tallyra {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

const QPoint ReportWindowPlace(1500, 300); // twips

QSize twipsOf(const QSize& pixels)
{
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

} // namespace

FrmSyuukeiDsp::FrmSyuukeiDsp(TallyraState& state, EditorDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSyuukeiDsp"));
    setWindowTitle(QStringLiteral("（集計結果）"));
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* copy = edit->addAction(QStringLiteral("コピー"));
    copy->setObjectName(QStringLiteral("mnuCopy"));
    connect(copy, &QAction::triggered, this, &FrmSyuukeiDsp::copyDrawing);
    // Esc closes the window wherever the focus went, also after the menu
    // was used from the keyboard, which leaves the key with the menu bar.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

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
    m_vScroll->setRange(0, 0);
    m_hScroll = new QScrollBar(Qt::Horizontal, m_frame);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setSingleStep(10);
    m_hScroll->setPageStep(360);
    m_hScroll->setRange(0, 0);
    m_vScroll->hide();
    m_hScroll->hide();
    // One scroll unit moves the drawing 15 twips, one pixel.
    connect(m_vScroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_graph->move(m_graph->x(), -v); });
    connect(m_hScroll, &QScrollBar::valueChanged, this, &FrmSyuukeiDsp::scrollHorizontally);
}

void FrmSyuukeiDsp::showReport(int report, const QColor& backColour)
{
    // No report is on show until it is drawn: the resizes of placing the
    // window must not fit the last drawing to the new report's rules.
    m_report = -1;
    m_timeAxis.reset();
    QPalette p = centralWidget()->palette();
    p.setColor(QPalette::Window, backColour);
    centralWidget()->setPalette(p);
    const QSize size = reportWindowTwips(report);
    setGeometry(twipsToPixels(QRect(ReportWindowPlace, size)));
    show();
    setWindowTitle(reportRows().value(report) + QStringLiteral(" - ") +
                   captionFileName(m_state.currentFile));

    m_graph->surface().setFontName(m_state.settings.textfontname);
    m_axis->surface().setFontName(m_state.settings.textfontname);
    m_graph->move(0, 0);
    m_vScroll->setValue(0);
    m_hScroll->setValue(0);
    layoutFrame();
    m_report = report;

    const ReportInput input{m_state.results.itemTable, m_state.results.receiptCount,
                            m_state.taxTotals.afterTax, m_state.totals,
                            m_state.settings.textfontname};
    ReportLayout layout;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportOutcome outcome = DrawReport(report, input, twipsOf(m_frame->size()),
                                             m_graph->surface(), m_axis->surface(), layout);
    QApplication::restoreOverrideCursor();

    m_timeAxis = layout.timeAxis;
    m_graph->updateFromSurface();
    m_axis->updateFromSurface();
    m_axis->setVisible(layout.axisPanel);
    m_vScroll->setVisible(layout.vScroll);
    m_hScroll->setVisible(layout.hScroll);
    m_graph->raise();
    m_axis->raise();
    m_vScroll->raise();
    m_hScroll->raise();
    m_vScroll->setMaximum(layout.vScrollMax);
    if (layout.hScrollMax >= 0)
        m_hScroll->setMaximum(layout.hScrollMax);
    if (!outcome.message.isEmpty())
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"),
                          outcome.message, QMessageBox::Ok);
}

void FrmSyuukeiDsp::layoutFrame()
{
    const QSize inner = centralWidget()->size();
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
    if (m_report < 0)
        return;
    layoutFrame();
    const drawing::PictureSurface& graph = m_graph->surface();
    // The days of the graph on show, also when the text has been reloaded since.
    const int days =
        m_timeAxis ? m_timeAxis->columns() : dayCount(m_state.results.itemTable).value_or(0);
    const TotalsWindowRanges r = totalsWindowRanges(
        m_report, days, QSize(graph.widthTwips(), graph.heightTwips()), twipsOf(m_frame->size()));
    m_vScroll->setMaximum(r.vScrollMax);
    if (!m_timeAxis) {
        if (r.hScrollMax >= 0)
            m_hScroll->setMaximum(r.hScrollMax);
        return;
    }
    {
        // One drawing below, at the scroll position the new range leaves.
        const QSignalBlocker quiet(m_hScroll);
        if (r.hScrollMax >= 0)
            m_hScroll->setMaximum(r.hScrollMax);
    }
    // The drawing stays what it was (a wider one only gains blank space);
    // as only the part in view is drawn, a wider frame needs more of it.
    showTimeAxisView(r.graphWidthTwips);
}

void FrmSyuukeiDsp::showTimeAxisView(int wholeWidthTwips)
{
    m_timeAxis->drawView(m_graph->surface(), wholeWidthTwips, pixelsToTwips(m_hScroll->value()),
                         pixelsToTwips(m_frame->width()));
    m_graph->updateFromSurface();
}

void FrmSyuukeiDsp::scrollHorizontally(int value)
{
    if (value > MaxHorizontalScroll) {
        m_dialogs.message(this, QMessageBox::Information, QStringLiteral("Tallyra"),
                          QStringLiteral("このプログラムの許容範囲を超えています。"),
                          QMessageBox::Ok);
        m_graph->move(0, m_graph->y());
        m_hScroll->setValue(0);
        return;
    }
    // A time-axis graph stands still and draws the part the scroll brings in.
    if (m_timeAxis)
        showTimeAxisView(m_graph->surface().widthTwips());
    else
        m_graph->move(-value, m_graph->y());
}

void FrmSyuukeiDsp::copyDrawing()
{
    const drawing::PictureSurface& shown = m_graph->surface();
    const std::optional<QImage> whole =
        m_timeAxis ? m_timeAxis->wholeImage(shown.widthTwips()) : shown.image();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(whole.value_or(shown.image()));
    if (!whole)
        m_dialogs.message(
            this, QMessageBox::Information, QStringLiteral("Tallyra"),
            QStringLiteral("グラフが大きすぎるため、表示中の部分のみコピーしました。"),
            QMessageBox::Ok);
}

} // namespace tallyra
