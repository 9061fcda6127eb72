#pragma once

#include "addins/core/AddinProgram.h"

namespace thriftel {

// Thriftel on the shared windows: the filter against eleven graphs, the
// grand total, the bar graphs and the share pies, without range selection.
addins::AddinProgram ThriftelProgram();

} // namespace thriftel
