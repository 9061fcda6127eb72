#pragma once
// The averaging window `frmMain` of Cyclora and Vivanda: the daily spending
// over the data period as a line graph, optionally smoothed or averaged, with
// the living-cost categories as a second series. The two programs differ only
// in an AverageWindowSetup.

#include "addins/average/DayTable.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace addins {
class AddinMessages;
}
namespace widgets {
class PictureBox;
}

namespace addins {

// Where the side panel's controls go (twips inside the panel) and how the
// window behaves.
struct AverageWindowSetup {
    QString caption;
    QString title; // of message boxes
    bool livingCostShown = false;
    bool datesEditable = false;
    int movingAverageRepeat = 10; // repeattext for "3日" ... "101日"
    AverageType startType = AverageType::None;
    bool drawAtStart = false;
    QString repeatLabel;

    QPoint livingCostLabel;
    QRect bunruicheck;
    QPoint cycleLabel;
    QRect averagecycle;
    QPoint repeatLabelAt;
    QRect repeattext;
    QPoint rangeLabel;
    QRect startdatetext;
    QPoint tilde;
    QRect enddatetext;
    QPoint amountLabel;
    QRect maxvaltext;
    QPoint graphLabel;
    QRect overallCheck;
    QRect livingCostCheck;
    QRect graphdrawer;
};

// The message of a date range that cannot be drawn.
QString DateRangeErrorText();

class FrmAverage : public QWidget {
    Q_OBJECT
public:
    FrmAverage(const DataTable& table, const AverageWindowSetup& setup, AddinMessages& messages,
               QWidget* parent = nullptr);
    ~FrmAverage() override;

    // The days of the last drawing.
    const DayTable& dayTable() const { return m_days; }
    widgets::PictureBox& graphdsp() { return *m_graphdsp; }
    widgets::PictureBox& graphdsp2() { return *m_graphdsp2; }

    // The Click of graphdrawer ("表示").
    void drawAverageGraph();

    // The table was replaced: the category list keeps its ticks where the
    // names are still there, the dates follow the data unless the user chose
    // others, and a graph on show is drawn anew.
    void rowsReplaced();

signals:
    // A press of "表示" drew anew from a new DayTable.
    void graphDrawn();

private:
    void buildSidePanel();
    void averageTypeChosen(int row);
    QStringList tickedCategories() const;
    void fillCategoryList();
    // The data's first and last dates into the date boxes.
    void fillDates();

    const DataTable& m_table;
    AverageWindowSetup m_setup;
    AddinMessages& m_messages;
    DayTable m_days;
    bool m_drawn = false; // a graph is on show
    QString m_firstDate;  // the data's span as the date boxes got it
    QString m_lastDate;

    widgets::PictureBox* m_graphdsp = nullptr;
    widgets::PictureBox* m_graphdsp2 = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_livingCostLabel = nullptr;
    QListWidget* m_bunruicheck = nullptr;
    QListWidget* m_averagecycle = nullptr;
    QLineEdit* m_repeattext = nullptr;
    QLineEdit* m_startdatetext = nullptr;
    QLineEdit* m_enddatetext = nullptr;
    QLineEdit* m_maxvaltext = nullptr;
    QCheckBox* m_graphselect[2] = {};
    QPushButton* m_graphdrawer = nullptr;
};

} // namespace addins
