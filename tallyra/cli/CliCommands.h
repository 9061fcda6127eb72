#pragma once

#include <QStringList>

namespace tallyra::cli {

// Exit statuses: what scripts test for.
enum Exit { Ok = 0, FileError = 1, Usage = 2, NoData = 3, ProblemsFound = 4 };

// Writes `message` to standard error, with `usage` after it for a usage
// error, and gives back `status`: the one way the commands complain.
int complain(const QString& message, int status, const char* usage);

// Runs one command line (without the program name) and returns its exit
// status. Output goes to standard output, messages to standard error.
int run(QStringList args);

} // namespace tallyra::cli
