/*
 * Finds and starts the add-in programs. listAddins names the executable files of a folder other
 * than the program's own, sorted by name. startAddin launches one of them detached, with the data
 * file path as its single argument. It returns a message for the user instead when the file is
 * missing, not executable, or fails to start.
 */
#include "tallyra/datamanager/AddinPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tallyra {

QStringList listAddins(const QString& folder, const QString& ownName)
{
    QStringList names;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo& file : files)
        if (file.fileName().compare(ownName, Qt::CaseInsensitive) != 0)
            names << file.fileName();
    return names;
}

AddinStart startAddin(const QString& folder, const QString& name, const QString& dataFile)
{
    const QString program = QDir(folder).filePath(name);
    const QFileInfo info(program);
    AddinStart result;
    // Checking first lets the message tell a missing or non-executable file apart from a launch
    // that failed.
    if (!info.isFile() || !info.isExecutable()) {
        result.message = QStringLiteral("プログラムが見つかりません。\n") + program;
        return result;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({dataFile});
    process.setWorkingDirectory(folder);
    if (!process.startDetached()) {
        result.message = QStringLiteral("プログラムを起動できませんでした。\n") + program + u'\n' +
                         process.errorString();
        return result;
    }
    result.started = true;
    return result;
}

} // namespace tallyra
