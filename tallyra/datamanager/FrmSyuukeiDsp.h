#pragma once

#include <QMainWindow>

class QFrame;
class QScrollBar;

namespace widgets {
class PictureBox;
}

namespace tallyra {

class EditorDialogs;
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
    // Puts the whole drawing on the clipboard, also what is scrolled out of view.
    void copyDrawing();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutFrame();
    void scrollHorizontally(int value);

    TallyraState& m_state;
    EditorDialogs& m_dialogs;
    int m_report = -1;

    QFrame* m_frame = nullptr;
    widgets::PictureBox* m_graph = nullptr;
    widgets::PictureBox* m_axis = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
};

} // namespace tallyra
