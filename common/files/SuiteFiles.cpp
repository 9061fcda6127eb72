/*
 * Works out where the suite's programs and its own files live, and keeps user saves off those
 * files. The program folder is the executable's folder, or, for the tool, a folder near it that
 * holds an executable Tallyra. programFolderFacts reads the disk, chooseDataFolder decides from
 * those facts alone, and dataFolderInUse joins them with the environment. makeDataFolder then
 * makes the user's folder when needed. The path helpers join fixed names onto a folder, and
 * suiteFileProblem checks a target against those names.
 */
#include "common/files/SuiteFiles.h"

#include "common/text/OutputPath.h"
#include "common/text/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString fileName(const QString& path)
{
    // Only '/' counts as a separator; a path without one is taken whole as the name.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool sameFile(const QString& a, const QString& b)
{
    // False when either path cannot be stat'ed, so a file that does not exist yet never matches by
    // this test.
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

QString programFolderFromTool()
{
    const QString own = QCoreApplication::applicationDirPath();
    // The folders are tried in order and the first holding an executable Tallyra wins: from
    // /usr/bin, /usr/lib/tallyra comes first.
    for (const char* besides : {"../lib/tallyra", "../bin"}) {
        const QString folder = QDir::cleanPath(QDir(own).filePath(QString::fromLatin1(besides)));
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("Tallyra"))).isExecutable())
            return folder;
    }
    return own;
}

ProgramFolderFacts programFolderFacts(const QString& programFolder)
{
    ProgramFolderFacts facts;
    facts.installed = QFileInfo::exists(QDir(programFolder).filePath(InstalledMarkerName));
    struct stat folder {};
    // A folder that cannot be stat'ed counts as not the user's; ownership is checked against the
    // effective user.
    facts.ownedByUser = ::stat(QFile::encodeName(programFolder).constData(), &folder) == 0 &&
                        folder.st_uid == ::geteuid();
    return facts;
}

QString userDataFolder(const QString& xdgDataHome, const QString& home)
{
    // An empty value is not an absolute path, so it falls back to the home folder as well.
    const QString base = QDir::isAbsolutePath(xdgDataHome)
                             ? xdgDataHome
                             : QDir(home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("tallyra")));
}

DataFolder chooseDataFolder(const QString& programFolder, const ProgramFolderFacts& facts,
                            const QString& userDataFolder)
{
    // Writable is not enough: an install under root, CI or ~/.local is
    // writable to its owner, and a folder of another user's would mix two
    // people's accounts.
    if (!facts.installed && facts.ownedByUser)
        return {programFolder, true};
    return {userDataFolder, false};
}

DataFolder dataFolderInUse(const QString& programs)
{
    return chooseDataFolder(
        programs, programFolderFacts(programs),
        userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()));
}

QString dataFolder()
{
    return dataFolderInUse().path;
}

QString makeDataFolder(const DataFolder& folder)
{
    // An empty result means success; there is nothing to make for the program folder or a folder
    // already there.
    if (folder.isProgramFolder || QFileInfo(folder.path).isDir())
        return {};
    const auto cannotMake = [](const QString& path) {
        return QStringLiteral("%1 を作れません。").arg(QDir::toNativeSeparators(path)) +
               text::systemReason(errno);
    };
    const QString parent = QFileInfo(folder.path).absolutePath();
    // errno is cleared so that the reason given comes from the call that failed, not from an older
    // one.
    errno = 0;
    if (!QDir().mkpath(parent))
        return cannotMake(parent);
    // The accounts are the user's alone: no one else may list or read them.
    if (::mkdir(QFile::encodeName(folder.path).constData(), 0700) != 0 && errno != EEXIST)
        return cannotMake(folder.path);
    return {};
}

QString dataFolderDescription(const DataFolder& folder)
{
    return QStringLiteral("データの保存先: ") + QDir::toNativeSeparators(folder.path) +
           (folder.isProgramFolder ? QStringLiteral(" (プログラムのフォルダー)")
                                   : QStringLiteral(" (ユーザーのフォルダー)"));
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
    // The folders are compared by device and inode, so two spellings of the data folder still
    // match.
    const bool inDataFolder = sameFile(target.absolutePath(), dataFolder);
    const auto is = [&](const QString& ownName) {
        // The name test catches files of the data folder that do not exist yet; the inode test
        // catches links and other paths to one that does.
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
    // Backups are refused only inside the data folder; a ".bak" elsewhere may be written.
    if (inDataFolder && isBackupName(name))
        return QStringLiteral(
                   "%1 はテキストのバックアップです。上書きするとバックアップが失われるため、"
                   "ここには保存できません。別の名前を選んでください。")
            .arg(path);
    return {};
}

} // namespace files
