/*
 * Builds the four sunken label panels of the main window's status bar. It keeps a date beside each
 * panel's text, addressed by panel numbers counted from 1.
 */
#include "addins/core/AddinStatusBar.h"

#include <QLabel>

namespace addins {

AddinStatusBar::AddinStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);
    // The totals and the range need room; the dates are short.
    const int stretch[PanelCount] = {3, 3, 1, 1};
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Each panel is at least as wide as a padded date, so a date always fits.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00  ")));
        addWidget(label, stretch[i]);
        m_panels[std::size_t(i)] = label;
    }
}

QString AddinStatusBar::panelText(int panel) const
{
    // Panel 1 is index 0. std::array::at throws std::out_of_range for any panel outside 1 to 4.
    return m_panels.at(std::size_t(panel - 1))->text();
}

void AddinStatusBar::setPanelText(int panel, const QString& text)
{
    m_panels.at(std::size_t(panel - 1))->setText(text);
}

QDate AddinStatusBar::panelTag(int panel) const
{
    return m_tags.at(std::size_t(panel - 1));
}

void AddinStatusBar::setPanelTag(int panel, QDate date)
{
    m_tags.at(std::size_t(panel - 1)) = date;
}

} // namespace addins
