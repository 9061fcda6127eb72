#pragma once
// Panorel's one window: the 3-D viewing frame without rotation, with the wire
// and colour buttons, the box size, the presets and the settings panel.

#include "addins/panorel/PanorelBoxes.h"
#include "addins/threed/FrmThreeDView.h"

#include <QObject>

#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;

namespace panorel {

QString PanorelTitle();

class PanorelView : public QObject {
    Q_OBJECT
public:
    explicit PanorelView(const addins::DataTable& table);
    ~PanorelView() override;

    threed::FrmThreeDView& frame() { return *m_frame; }
    void show();

    bool colourMode() const { return m_colour; }
    const std::vector<Receipt>& receipts() const { return m_receipts; }
    const std::vector<BoxCorners>& boxes() const { return m_boxes; }
    QWidget* Settingbase() { return m_Settingbase; }

    // Reads the sizes, rebuilds the boxes and shows their plain wire frames.
    void BuildBoxes();
    // The whole scene as the view stands.
    void DrawBoxes() { m_frame->drawScene(); }

    // The table was replaced: its receipts as boxes, in the view as it stands.
    void rowsReplaced();
    // A notice about the data file, in the window's title bar.
    void showDataNotice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void chooseMode(bool colour);
    void preset(const QString& y, const QString& z, const QString& size);
    void placeSettingbase();

    const addins::DataTable& m_table;
    std::vector<Receipt> m_receipts;
    std::vector<BoxCorners> m_boxes;
    bool m_colour = false;
    std::unique_ptr<threed::FrmThreeDView> m_frame;

    QPushButton* m_cmdWire = nullptr;
    QPushButton* m_cmdColor = nullptr;
    QLineEdit* m_Sizeval = nullptr;
    QWidget* m_Settingbase = nullptr;
    QLineEdit* m_Xfixsize = nullptr;
    QLineEdit* m_Yfixsize = nullptr;
    QLineEdit* m_Zfixsize = nullptr;
};

} // namespace panorel
