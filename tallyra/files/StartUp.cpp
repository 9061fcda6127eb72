#include "StartUp.h"

#include <QDir>
#include <QFileInfo>

namespace tallyra {

bool SingleInstance::acquire(const QString& programFolder)
{
    m_lock =
        std::make_unique<QLockFile>(QDir(programFolder).filePath(QStringLiteral("Tallyra.lock")));
    // A lock left by a crashed run is taken over once its holder is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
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
