#pragma once

#include "addins/average/FrmAverage.h"

namespace vivanda {

QString VivandaTitle();

// The averaging window as Vivanda shows it: the living-cost categories to
// tick, editable dates, nothing drawn before "表示".
addins::AverageWindowSetup VivandaSetup();

} // namespace vivanda
