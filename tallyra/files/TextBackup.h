#pragma once
// The backup copy that saving a text keeps beside the suite's own files.

#include <QString>

namespace tallyra {

struct BackupResult {
    bool ok = false;
    QString failedFile; // the file that could not be read or written
    QString reason;     // why, for the message
};

// Copies the text file as it stands on disk to its backup in `dataFolder`
// (see files::backupFile), replacing an older backup. A text that does
// not exist has nothing to keep, which is no failure.
BackupResult backUpTextFile(const QString& dataFolder, const QString& textFile);

} // namespace tallyra
