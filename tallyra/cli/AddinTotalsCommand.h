#pragma once

#include "tallyra/cli/CommandLine.h"

namespace tallyra::cli {

// tallyra-cli addin-totals DATFILE [--range all|YEAR|YEAR/MONTH] [--filter FILTER.json]:
// reads a receipt.dat the way the add-ins do, takes the data range and the
// filter, and prints the add-ins' totals as one JSON object.
int addinTotals(const Arguments& args);

} // namespace tallyra::cli
