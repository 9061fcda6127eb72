#pragma once

#include <QStringList>

namespace tallyra::cli {

// Exit statuses: what scripts test for.
enum Exit { Ok = 0, FileError = 1, Usage = 2, NoData = 3 };

// Runs one command line (without the program name) and returns its exit
// status. Output goes to standard output, messages to standard error.
int run(QStringList args);

} // namespace tallyra::cli
