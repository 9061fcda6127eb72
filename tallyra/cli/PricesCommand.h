#pragma once

#include "tallyra/cli/CommandLine.h"

namespace tallyra::cli {

// tallyra-cli prices TEXTFILE (--item NAME | --changes [--to DATE]) [--ini SETTINGS]:
// what one item has cost, row by row and per store, or how the prices of
// the items bought in both of the last two 365-day spans moved.
int prices(const Arguments& args);

} // namespace tallyra::cli
