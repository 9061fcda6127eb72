#pragma once

#include "tallyra/datamanager/reports/TotalsWindowRules.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QFrame;
class QScrollBar;

namespace widgets {
class PictureBox;
}

namespace tallyra {

class EditorDialogs;
class EditorLink;
class FrmItemsBehind;
struct PrintJob;
class ReportTargets;
class ScrolledDrawing;
struct TallyraState;

// The totals window: one report at a time, drawn on `graphdsp` inside the
// frame `DataBase`, with scroll bars for drawings larger than the frame and
// the time-axis graphs' axis panel `subgraphDsp` at the left. The wheel and
// Page Up/Down, Home/End scroll the drawing too. A click on a bar, a sector
// or an entry lists the item rows behind it in the "明細" window.
class FrmSyuukeiDsp : public QMainWindow {
    Q_OBJECT
public:
    FrmSyuukeiDsp(TallyraState& state, EditorLink& editor, EditorDialogs& dialogs,
                  QWidget* parent = nullptr);

    // Places the window for report `report`, draws it and shows it.
    void showReport(int report, const QColor& backColour);
    int reportKind() const { return m_report; }

    widgets::PictureBox& graph() { return *m_graph; }
    widgets::PictureBox& axisPanel() { return *m_axis; }
    // Puts the whole drawing on the clipboard, also what is scrolled out of
    // view; of a graph too wide or a list too tall for one image, the part in
    // view, with a message saying so.
    void copyDrawing();
    // The report on paper, headed by its name and the day: on the default
    // printer (offering a PDF file where there is none), or as a PDF file.
    void printReport();
    void saveReportPdf();
    // A click at `pixel` of the drawing's box: the items behind what is
    // there, in the one items window; false where nothing is.
    bool openItemsAt(QPoint pixel);
    // The items window of the last click; none before one or once closed.
    FrmItemsBehind* itemsWindow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The wheel over the drawing, its frame and the axis panel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutFrame();
    void scrollVertically(int value);
    void scrollHorizontally(int value);
    // Draws the part of a scrolled drawing that the frame shows at the scroll
    // position, on a drawing `wholeWidthTwips` wide.
    void showPartInView(int wholeWidthTwips);
    // The scroll bars as the wheel and the keys see them.
    ScrollAxis horizontalAxis() const;
    ScrollAxis verticalAxis() const;
    void moveScrollBar(const std::optional<ScrollMove>& move);
    // Twips of the whole drawing at `pixel` of the drawing's box, also of a
    // drawing that keeps only the part in view.
    QPoint drawingPointAt(QPoint pixel) const;
    // What printing the report on show puts out; none before one is drawn.
    std::optional<PrintJob> reportPrintJob();
    QString reportPdfStart() const;

    TallyraState& m_state;
    EditorLink& m_editor;
    EditorDialogs& m_dialogs;
    int m_report = -1;
    // What the report on show counts where; none for a report without targets.
    std::shared_ptr<const ReportTargets> m_targets;
    QPointer<FrmItemsBehind> m_items;
    // The drawing on show when it is too large to keep whole: only the part
    // in view is drawn, again on each scroll and resize.
    std::shared_ptr<const ScrolledDrawing> m_drawing;
    // The days of the per-date graph on show, which set its width.
    int m_days = 0;

    QFrame* m_frame = nullptr;
    widgets::PictureBox* m_graph = nullptr;
    widgets::PictureBox* m_axis = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
};

} // namespace tallyra
