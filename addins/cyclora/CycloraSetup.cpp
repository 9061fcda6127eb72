/*
 * Fills the averaging window's setup the way Cyclora uses it. It sets the caption and title, hides
 * the living-cost controls, locks the dates, and sets ten repeats with the seven-day average drawn
 * as soon as the window opens. It then gives every control its fixed position.
 */
#include "addins/cyclora/CycloraSetup.h"

namespace cyclora {

QString CycloraTitle()
{
    return QStringLiteral("Cyclora");
}

addins::AverageWindowSetup CycloraSetup()
{
    addins::AverageWindowSetup s;
    s.caption = QStringLiteral("平均値算出全体");
    // The title comes from CycloraTitle, so the window and the program carry one name.
    s.title = CycloraTitle();
    s.livingCostShown = false;
    s.datesEditable = false;
    s.movingAverageRepeat = 10;
    s.startType = addins::AverageType::Days7;
    s.drawAtStart = true;
    s.repeatLabel = QStringLiteral("リピート回数");

    // Hidden here; where Vivanda shows them.
    s.livingCostLabel = {0, 120};
    s.bunruicheck = {120, 360, 1575, 900};
    s.livingCostCheck = {360, 5280, 1335, 255};

    s.cycleLabel = {-15, 780};
    s.averagecycle = {105, 1140, 1575, 960};
    s.repeatLabelAt = {180, 2385};
    s.repeattext = {1305, 2280, 405, 360};
    s.rangeLabel = {120, 2880};
    s.startdatetext = {360, 3120, 1335, 270};
    s.tilde = {120, 3600};
    s.enddatetext = {360, 3600, 1335, 270};
    s.amountLabel = {120, 3960};
    s.maxvaltext = {360, 4320, 1335, 270};
    s.graphLabel = {120, 4680};
    s.overallCheck = {360, 4920, 1335, 255};
    s.graphdrawer = {360, 6000, 1095, 495};
    return s;
}

} // namespace cyclora
