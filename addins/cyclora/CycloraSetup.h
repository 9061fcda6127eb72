#pragma once

#include "addins/average/FrmAverage.h"

namespace cyclora {

QString CycloraTitle();

// The averaging window as Cyclora shows it: "平均値算出全体", the living-cost
// controls hidden, drawn at once with "7日".
addins::AverageWindowSetup CycloraSetup();

} // namespace cyclora
