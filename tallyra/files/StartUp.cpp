#include "tallyra/files/StartUp.h"

#include "common/files/SuiteFiles.h"
#include "common/text/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallyra {

namespace {

// QLockFile says only that it failed; writing a small file of our own in the
// folder finds the system's reason (read-only, full, missing, ...).
QString whyNoFileCanBeMade(const QString& folder)
{
    const QString probe = QDir(folder).filePath(QStringLiteral("Tallyra.lock.check"));
    text::AtomicFileWriter writer;
    if (writer.write(probe, QByteArrayLiteral("0"))) {
        QFile::remove(probe);
        return QStringLiteral("ロックファイルを作れません。");
    }
    return writer.errorString();
}

} // namespace

QString LockOutcome::message() const
{
    return QStringLiteral("Tallyra のファイルを置くフォルダーにロックファイルを作れないため、"
                          "二重起動を確かめずに起動します。\r\n") +
           folder + QStringLiteral("\r\n") + reason + QStringLiteral("\r\n設定 (") +
           files::SettingsFileName + QStringLiteral(") と ") + files::ExportFileName +
           QStringLiteral(" は保存できないことがあります。");
}

LockOutcome SingleInstance::acquire(const QString& folder)
{
    LockOutcome outcome;
    outcome.folder = folder;
    m_lock = std::make_unique<QLockFile>(files::lockFile(folder));
    // A lock left by a crashed run is taken over once its holder is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return outcome;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    if (error == QLockFile::LockFailedError) {
        outcome.status = LockOutcome::Status::HeldByAnother;
        return outcome;
    }
    outcome.status = LockOutcome::Status::CannotCreate;
    outcome.reason = whyNoFileCanBeMade(folder);
    return outcome;
}

QString startUpFile(const QStringList& arguments, const QString& lastUsedFile)
{
    const QString commandLine = arguments.join(u' ');
    // Kept as a full path: it becomes the last-used file, which a later start
    // from another folder must still find.
    if (!commandLine.isEmpty())
        return QFileInfo(commandLine).absoluteFilePath();
    return lastUsedFile.isEmpty() ? NewFile : lastUsedFile;
}

} // namespace tallyra
