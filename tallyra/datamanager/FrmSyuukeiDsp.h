#pragma once

#include <QMainWindow>

#include <memory>

class QFrame;
class QScrollBar;

namespace widgets {
class PictureBox;
}

namespace tallyra {

class EditorDialogs;
class TimeAxisGraph;
struct TallyraState;

// The totals window: one report at a time, drawn on `graphdsp` inside the
// frame `DataBase`, with scroll bars for drawings larger than the frame and
// the time-axis graphs' axis panel `subgraphDsp` at the left.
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
    // view; of a time-axis graph too wide for one image, the part in view,
    // with a message saying so.
    void copyDrawing();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutFrame();
    void scrollHorizontally(int value);
    // Draws the part of a time-axis graph that the frame shows at the
    // scroll position, on a drawing `wholeWidthTwips` wide.
    void showTimeAxisView(int wholeWidthTwips);

    TallyraState& m_state;
    EditorDialogs& m_dialogs;
    int m_report = -1;
    // The time-axis graph on show, which keeps only the part in view drawn.
    std::shared_ptr<const TimeAxisGraph> m_timeAxis;

    QFrame* m_frame = nullptr;
    widgets::PictureBox* m_graph = nullptr;
    widgets::PictureBox* m_axis = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
};

} // namespace tallyra
