#pragma once

#include "addins/quartan/QuartanView.h"

#include "addins/threemonths/MonthWindow.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace addins {
class AddinMessages;
}
namespace widgets {
class PictureBox;
}

namespace quartan {

class ImageButton;

QString QuartanTitle();

// Quartan's one window `frmMain`: the month list, the menu panel of five
// views, and the chart picture `graphdsp` over the explanation picture
// `kaisetudsp`. It shows a chart, a view's explanation (`KaisetuCheck`
// ticked) or the software information (the button `button1_2`).
class FrmQuartan : public QWidget {
    Q_OBJECT
public:
    FrmQuartan(const addins::DataTable& table, addins::AddinMessages& messages,
               QWidget* parent = nullptr);

    // The view of the checked option button; none until one is clicked.
    std::optional<View> selectedView() const;
    bool infoShown() const { return m_infoShown; }
    // The month chosen in MonthCombo.
    std::optional<addins::CalendarMonth> selectedMonth() const;

    // The table was replaced: the term and the month list follow, on the same
    // month where it is still there (else the last), and the chart on show
    // is drawn anew; an explanation or the information stays.
    void rowsReplaced();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenuPanel(QWidget* client);
    void layoutControls();
    // What an option button's click does.
    void showView(View view);
    // The selected view shown anew, or the blank panels while none is chosen.
    void showSelected();
    // Draws the view on graphdsp; a month without earlier rows is told when `tell`.
    void drawChart(View view, bool tell);
    void monthChanged();
    void infoClicked();
    void printInformation();

    const addins::DataTable& m_table;
    addins::AddinMessages& m_messages;
    bool m_infoShown = false;

    QLabel* m_termLabel = nullptr;
    QComboBox* m_monthCombo = nullptr;
    QLabel* m_titleLabel = nullptr;
    QFrame* m_menuBar = nullptr;
    ImageButton* m_infoButton = nullptr;
    QPixmap m_pressedImage; // Picture1(0)
    QPixmap m_raisedImage;  // Picture1(1)
    QLabel* m_headings[2] = {};
    QFrame* m_selector = nullptr;
    QRadioButton* m_options[ViewCount] = {};
    QCheckBox* m_kaisetuCheck = nullptr;
    QFrame* m_graphBase = nullptr;
    widgets::PictureBox* m_graphDsp = nullptr;
    widgets::PictureBox* m_kaisetuDsp = nullptr;
};

} // namespace quartan
