/*
 * Names the Vivanda add-in and fills the shared averaging window's setup. One title function feeds
 * both caption and title. The setup gives the flags, a start repeat of 5, no preselected average
 * type, and the place of each control: two-number entries for labels and four-number entries for
 * the other controls.
 */
#include "addins/vivanda/VivandaSetup.h"

namespace vivanda {

QString VivandaTitle()
{
    return QStringLiteral("Vivanda");
}

addins::AverageWindowSetup VivandaSetup()
{
    addins::AverageWindowSetup s;
    s.caption = VivandaTitle();
    s.title = VivandaTitle();
    s.livingCostShown = true;
    s.datesEditable = true;
    s.movingAverageRepeat = 5;
    s.startType = addins::AverageType::None;
    s.drawAtStart = false;
    s.repeatLabel = QStringLiteral("繰り返し処理");

    s.livingCostLabel = {0, 120};
    s.bunruicheck = {120, 360, 1575, 900};
    s.cycleLabel = {0, 1440};
    s.averagecycle = {120, 1800, 1575, 960};
    s.repeatLabelAt = {105, 3015};
    s.repeattext = {1125, 2985, 510, 300};
    s.rangeLabel = {120, 3465};
    s.startdatetext = {360, 3705, 1335, 270};
    // tilde and enddatetext share the value 4185, putting them on one row.
    s.tilde = {120, 4185};
    s.enddatetext = {360, 4185, 1335, 270};
    s.amountLabel = {120, 4545};
    s.maxvaltext = {360, 4905, 1335, 270};
    s.graphLabel = {120, 5265};
    s.overallCheck = {360, 5505, 1335, 255};
    s.livingCostCheck = {360, 5865, 1335, 255};
    s.graphdrawer = {360, 6180, 1095, 495};
    return s;
}

} // namespace vivanda
