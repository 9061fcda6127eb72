#pragma once

#include "addins/core/AddinProgram.h"

namespace prodigo {

// Prodigo on the shared windows: the monthly, weekly and daily graphs, over
// which a dragged period lists its items by price.
addins::AddinProgram ProdigoProgram();

} // namespace prodigo
