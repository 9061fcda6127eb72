#include "common/files/SuiteFiles.h"

#include "common/text/OutputPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace files {
namespace {

QString fileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString dataFolder()
{
    return programFolder();
}

QString settingsFile(const QString& folder)
{
    return QDir(folder).filePath(SettingsFileName);
}

QString exportFile(const QString& folder)
{
    return QDir(folder).filePath(ExportFileName);
}

QString lockFile(const QString& folder)
{
    return QDir(folder).filePath(LockFileName);
}

QString backupFile(const QString& folder, const QString& textFile)
{
    const QString name = fileName(textFile);
    const qsizetype dot = name.indexOf(u'.');
    // A name without a dot keeps all of it: a bare "bak" would be the one
    // backup of every such text, each save overwriting another's.
    const QString stem = dot < 0 ? name + u'.' : name.left(dot + 1);
    return QDir(folder).filePath(stem + QStringLiteral("bak"));
}

bool isBackupName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive);
}

QString suiteFileProblem(const QString& path, const QString& dataFolder)
{
    const QFileInfo target(text::writtenFile(path));
    const QString name = target.fileName();
    const bool inDataFolder = sameFile(target.absolutePath(), dataFolder);
    const auto is = [&](const QString& ownName) {
        return (inDataFolder && name == ownName) ||
               sameFile(target.filePath(), QDir(dataFolder).filePath(ownName));
    };
    if (is(SettingsFileName))
        return QStringLiteral(
                   "%1 は Tallyra の設定ファイル (%2) です。上書きすると設定が失われるため、"
                   "ここには保存できません。別の名前を選んでください。")
            .arg(path, SettingsFileName);
    if (is(ExportFileName))
        return QStringLiteral(
                   "%1 はアドインが読むデータファイル (%2) です。データ表示のリロードで"
                   "書き換えられるため、ここには保存できません。別の名前を選んでください。")
            .arg(path, ExportFileName);
    if (inDataFolder && isBackupName(name))
        return QStringLiteral(
                   "%1 はテキストのバックアップです。上書きするとバックアップが失われるため、"
                   "ここには保存できません。別の名前を選んでください。")
            .arg(path);
    return {};
}

} // namespace files
