#include "tallyra/files/TextBackup.h"

#include "common/files/SuiteFiles.h"
#include "common/text/AtomicFileWriter.h"
#include "common/text/FileBytes.h"

#include <QFile>

#include <sys/stat.h>

namespace tallyra {

BackupResult backUpTextFile(const QString& dataFolder, const QString& textFile)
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
    const QString backup = files::backupFile(dataFolder, textFile);
    text::AtomicFileWriter writer;
    // The copy is no more readable than the text: it takes the text's group
    // and other bits and its owner; its owner may always read and write it.
    struct stat textInfo {};
    if (::stat(QFile::encodeName(textFile).constData(), &textInfo) == 0)
        writer.setAccess({(textInfo.st_mode & 0077) | 0600, textInfo.st_uid, textInfo.st_gid});
    if (!writer.write(backup, original.bytes().toByteArray())) {
        result.failedFile = backup;
        result.reason = writer.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace tallyra
