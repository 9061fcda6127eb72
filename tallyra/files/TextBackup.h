#pragma once
// The backup copy that saving a text keeps in the program folder.

#include <QString>

namespace tallyra {

struct BackupResult {
    bool ok = false;
    QString failedFile; // the file that could not be read or written
    QString reason;     // why, for the message
};

// Copies the text file as it stands on disk to its backup in the program
// folder (see backupFilePath), replacing an older backup. A text that does
// not exist has nothing to keep, which is no failure.
BackupResult backUpTextFile(const QString& programFolder, const QString& textFile);

} // namespace tallyra
