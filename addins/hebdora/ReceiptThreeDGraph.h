#pragma once

#include "addins/hebdora/ViewParameters.h"
#include "addins/hebdora/WeekGraph.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace addins {
class AddinMessages;
}
namespace widgets {
class PictureBox;
}

namespace hebdora {

class ZeroAnimation;

// Hebdora's one window: the month and graph lists, the three rotation scroll
// bars with their zero buttons and degree boxes, the viewpoint distance and
// zoom, and the room drawn on `graphdsp`. Every change redraws the scene from
// the window's ViewParameters and WeekGraph.
class ReceiptThreeDGraph : public QWidget {
    Q_OBJECT
public:
    ReceiptThreeDGraph(const addins::DataTable& table, addins::AddinMessages& messages,
                       QWidget* parent = nullptr);
    ~ReceiptThreeDGraph() override;

    const ViewParameters& view() const { return m_view; }
    const WeekGraph& weekGraph() const { return m_graph; }
    widgets::PictureBox& picture() { return *m_graphdsp; }
    // Whether a zero button's walk back to 0 is under way (0 X, 1 Y, 2 Z).
    bool zeroing(int axis) const;

    // The table was replaced: the month list and term follow, on the same
    // month where it is still there, and the scene is drawn anew as the
    // controls stand.
    void rowsReplaced();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void layoutPicture();
    // Reads the selected month and gathers its weeks; tells when there is nothing to read.
    void week01();
    // Clears the picture and draws the scene as the controls stand.
    void redraw();
    bool weekGraphChosen() const;

    void monthChosen();
    void programChosen();
    void zoomChosen();
    void angleMoved(int axis, int value);
    void distanceMoved(int value);

    const addins::DataTable& m_table;
    addins::AddinMessages& m_messages;
    ViewParameters m_view;
    WeekGraph m_graph;

    QComboBox* m_monthcombo = nullptr;
    QLabel* m_termlabel = nullptr;
    QComboBox* m_programselector = nullptr;
    QListWidget* m_ProgramList = nullptr;
    QPushButton* m_zero[3] = {};
    QScrollBar* m_radscroll[3] = {};
    QLineEdit* m_radtext[3] = {};
    ZeroAnimation* m_zeroAnimation[3] = {};
    QScrollBar* m_threedZCenterscroll = nullptr;
    QLineEdit* m_threedZCenterText = nullptr;
    QComboBox* m_magnify_reduceChanger = nullptr;
    widgets::PictureBox* m_graphdsp = nullptr;
};

} // namespace hebdora
