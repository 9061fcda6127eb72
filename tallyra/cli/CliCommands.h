#pragma once

#include <QStringList>

namespace tallyra {
class ItemTable;
}

namespace tallyra::cli {

struct Arguments;

// Exit statuses: what scripts test for.
enum Exit { Ok = 0, FileError = 1, Usage = 2, NoData = 3, ProblemsFound = 4, Unbalanced = 5 };

// Writes `message` to standard error as a sentence (ending with "。") and
// gives back `status`: the one way the commands complain.
int complain(const QString& message, int status);

// An argument error: the message and, instead of the whole usage (which
// would scroll the message away), where `command`'s usage is shown.
int usageError(const QString& message, const QString& command = {});

// What every command says about a file it could not read: the path as given
// and the cause.
QString cannotRead(const QString& path, const QString& cause);

// The text (and the --ini settings) read the way the data manager's reload
// reads it, with the tax pass run: the rows as receipt.dat holds them. The
// exit status of a failure (NoData for a text without rows), Ok otherwise.
int loadDatRows(const Arguments& args, ItemTable& rows);

// Runs one command line (without the program name) and returns its exit
// status. Output goes to standard output, messages to standard error.
int run(QStringList args);

} // namespace tallyra::cli
