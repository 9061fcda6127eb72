#pragma once

#include <QDate>
#include <QStatusBar>

#include <array>

class QLabel;

namespace addins {

// The main window's status bar `StatusBar1`: four text panels (1 the list
// total, 2 the data range, 3 and 4 the dates under the pointer and of a drag),
// each with a stored date beside its text.
class AddinStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;

    explicit AddinStatusBar(QWidget* parent = nullptr);

    // Panels count from 1.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QDate panelTag(int panel) const;
    void setPanelTag(int panel, QDate date);

private:
    std::array<QLabel*, PanelCount> m_panels{};
    std::array<QDate, PanelCount> m_tags{};
};

} // namespace addins
