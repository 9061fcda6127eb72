#include "TextBackup.h"

#include "AtomicFileWriter.h"
#include "FileBytes.h"
#include "TextFileNames.h"

namespace tallyra {

BackupResult backUpTextFile(const QString& programFolder, const QString& textFile)
{
    BackupResult result;
    const text::FileBytes original = text::FileBytes::read(textFile);
    if (original.status() == text::FileBytes::Status::NotFound) {
        result.ok = true;
        return result;
    }
    if (!original.ok()) {
        result.failedFile = textFile;
        result.reason = original.reason();
        return result;
    }
    const QString backup = backupFilePath(programFolder, textFile);
    text::AtomicFileWriter writer;
    if (!writer.write(backup, original.bytes().toByteArray())) {
        result.failedFile = backup;
        result.reason = writer.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace tallyra
