#pragma once
// Cyclora's two windows together: the averaging window and the 3-D month
// view "Cyclora 3D" on the shared viewing frame, which draws the days of the
// averaging window's last drawing. Closing either one ends the program.

#include "addins/average/FrmAverage.h"
#include "addins/threed/FrmThreeDView.h"

#include <QObject>

#include <memory>

namespace addins {
class AddinMessages;
}

namespace cyclora {

// The 3-D month view's caption and start settings.
threed::FrameOptions MonthViewOptions();

class CycloraView : public QObject {
    Q_OBJECT
public:
    CycloraView(const addins::DataTable& table, addins::AddinMessages& messages);
    ~CycloraView() override;

    addins::FrmAverage& averageWindow() { return *m_average; }
    threed::FrmThreeDView& monthView() { return *m_monthView; }

    // Shows the averaging window, draws the scene, then shows the 3-D view.
    void show();
    void DrawMonthScene() { m_monthView->drawScene(); }

    // The table was replaced: the averaging window draws anew, and the 3-D
    // view with it.
    void rowsReplaced();
    // A notice about the data file, in the averaging window's title bar.
    void showDataNotice(const QString& text);

signals:
    // One of the windows was closed: the program ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<addins::FrmAverage> m_average;
    std::unique_ptr<threed::FrmThreeDView> m_monthView;
};

} // namespace cyclora
