#pragma once

#include "tallyra/cli/CommandLine.h"

namespace tallyra::cli {

// tallyra-cli scan IMAGE... [--text TEXTFILE] [--json]: reads each receipt
// image on this machine (names close to the text's own taking their spelling
// and category) and prints its draft in the notation, or with --json an array of
// one object per image in argument order. Exit 0 when every draft balances,
// 5 when some do not, 1 when an image cannot be read (over 5).
int scanImages(const Arguments& args);

} // namespace tallyra::cli
