#pragma once

#include "tallyra/datamanager/reports/TotalsWindowRules.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QFrame;
class QScrollBar;

namespace widgets {
class PictureBox;
}

namespace tallyra {

class EditorDialogs;
struct PrintJob;
class ScrolledDrawing;
struct TallyraState;

// The totals window: one report at a time, drawn on `graphdsp` inside the
// frame `DataBase`, with scroll bars for drawings larger than the frame and
// the time-axis graphs' axis panel `subgraphDsp` at the left. The wheel and
// Page Up/Down, Home/End scroll the drawing too.
class FrmSyuukeiDsp : public QMainWindow {
    Q_OBJECT
public:
    FrmSyuukeiDsp(TallyraState& state, EditorDialogs& dialogs, QWidget* parent = nullptr);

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
    // What printing the report on show puts out; none before one is drawn.
    std::optional<PrintJob> reportPrintJob();
    QString reportPdfStart() const;

    TallyraState& m_state;
    EditorDialogs& m_dialogs;
    int m_report = -1;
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
