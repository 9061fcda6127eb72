#pragma once

#include "tallyra/cli/CommandLine.h"

namespace tallyra::cli {

// tallyra-cli quartan DATFILE [--month 2000年02月]: reads a receipt.dat the
// way the add-ins do and prints what Quartan's five views add up over the
// three months ending with the month (by default the last one) as one JSON object.
int quartanViews(const Arguments& args);

} // namespace tallyra::cli
