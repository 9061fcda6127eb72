/*
 * Checks the pure path rules of the files namespace and the two functions that read or change the
 * disk. The path rules cover backup names, the suite's fixed file names, the choice between the
 * program folder and the user's data folder, and the XDG_DATA_HOME fallback. programFolderFacts
 * reads the marker file and folder ownership that chooseDataFolder takes as input, and
 * makeDataFolder then creates the chosen folder. Each test works on fixed paths or its own
 * QTemporaryDir, so the tests share no state.
 */
#include "common/files/SuiteFiles.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The backup is always put in the program folder given. Its name is the file name up to its first
// dot, plus ".bak", so "2026.11.receipts.txt" gives "2026.bak"; a dot in a folder name, as in
// "ha.nako", is not counted.
TEST(SuiteFiles, BackupTakesTheNameUpToItsFirstDotOrTheWholeName)
{
    const struct {
        const char* text;
        const char* backup;
    } cases[] = {
        {"/home/hanako/家計.txt", "/opt/tallyra/bin/家計.bak"},
        {"/home/hanako/家計簿", "/opt/tallyra/bin/家計簿.bak"},
        {"/home/hanako/2026.11.receipts.txt", "/opt/tallyra/bin/2026.bak"},
        {"/home/ha.nako/receipts", "/opt/tallyra/bin/receipts.bak"}, // the folder's dot is not it
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::backupFile(QStringLiteral("/opt/tallyra/bin"), QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.backup));
}

TEST(SuiteFiles, TheSuitesOwnFilesAreNamedInTheFolderGiven)
{
    // Each fixed name is joined to the folder with a slash, and the folder's contents are not
    // looked at.
    EXPECT_EQ(files::settingsFile(QStringLiteral("/data")), QStringLiteral("/data/receipt.ini"));
    EXPECT_EQ(files::exportFile(QStringLiteral("/data")), QStringLiteral("/data/receipt.dat"));
    EXPECT_EQ(files::lockFile(QStringLiteral("/data")), QStringLiteral("/data/Tallyra.lock"));
    // A name counts as a backup only when it ends in a dot followed by "bak" in any letter case:
    // "bak" alone, "家計bak" and "家計.bak.txt" do not.
    for (const char* name : {"家計.bak", "A.BAK", "x.Bak"})
        EXPECT_TRUE(files::isBackupName(QString::fromUtf8(name))) << name;
    for (const char* name : {"家計.txt", "bak", "家計.bak.txt", "家計bak"})
        EXPECT_FALSE(files::isBackupName(QString::fromUtf8(name))) << name;
}

// The program folder holds the written files only when it is not installed and the user owns it.
// Each of the other three cases falls back to the user folder, and the description of the chosen
// folder always names its path.
TEST(SuiteFiles, OnlyAPortableFolderOfTheUsersOwnHoldsTheWrittenFiles)
{
    const QString programs = QStringLiteral("/opt/tallyra/lib/tallyra");
    const QString user = QStringLiteral("/home/hanako/.local/share/tallyra");
    const struct {
        bool installed;
        bool ownedByUser;
        bool inProgramFolder;
    } cases[] = {
        {false, true, true},   // build/bin or a copied folder of the user's
        {true, true, false},   // installed, even where the user may write (~/.local, root)
        {false, false, false}, // another user's folder
        {true, false, false},  // a system-wide install
    };
    for (const auto& c : cases) {
        const files::DataFolder chosen =
            files::chooseDataFolder(programs, {c.installed, c.ownedByUser}, user);
        // On failure the two inputs are printed, so it shows which of the four cases went wrong.
        EXPECT_EQ(chosen.isProgramFolder, c.inProgramFolder) << c.installed << " " << c.ownedByUser;
        EXPECT_EQ(chosen.path, c.inProgramFolder ? programs : user);
        EXPECT_TRUE(files::dataFolderDescription(chosen).contains(chosen.path));
    }
}

// An absolute XDG_DATA_HOME is used with its trailing slash dropped ("/srv/data/" gives
// "/srv/data/tallyra"). An empty or relative one falls back to the home folder plus
// ".local/share/tallyra".
TEST(SuiteFiles, UserDataFolderFollowsXdgDataHomeAndEachUsersHome)
{
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"", "/home/hanako", "/home/hanako/.local/share/tallyra"},
        {"", "/home/taro", "/home/taro/.local/share/tallyra"},
        {"/srv/data/", "/home/hanako", "/srv/data/tallyra"},
        {"relative/data", "/home/hanako", "/home/hanako/.local/share/tallyra"}, // ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            files::userDataFolder(QString::fromUtf8(c.xdgDataHome), QString::fromUtf8(c.home)),
            QString::fromUtf8(c.folder))
            << c.xdgDataHome;
}

TEST(SuiteFiles, TheMarkerFileAndTheFoldersOwnerAreReadFromDisk)
{
    QTemporaryDir programs;
    // A fresh temporary folder has no marker and belongs to the running user.
    files::ProgramFolderFacts facts = files::programFolderFacts(programs.path());
    EXPECT_FALSE(facts.installed);
    EXPECT_TRUE(facts.ownedByUser);

    QFile marker(QDir(programs.path()).filePath(files::InstalledMarkerName));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The marker only has to exist; it is written empty here.
    EXPECT_TRUE(files::programFolderFacts(programs.path()).installed);

    // A folder that does not exist is not counted as the user's.
    EXPECT_FALSE(files::programFolderFacts(programs.filePath(QStringLiteral("gone"))).ownedByUser);
    // Only root can give a folder away; as anyone else the case above stands.
    if (::geteuid() == 0) {
        // Gives the folder to another uid and gid, which only root may do, so that ownedByUser has
        // to turn false.
        ASSERT_EQ(::chown(QFile::encodeName(programs.path()).constData(), 65534, 65534), 0);
        EXPECT_FALSE(files::programFolderFacts(programs.path()).ownedByUser);
    }
}

TEST(SuiteFiles, TheUsersDataFolderIsMadeForThemAlone)
{
    QTemporaryDir home;
    const files::DataFolder user{home.filePath(QStringLiteral(".local/share/tallyra")), false};
    // An empty string means success; the missing parent folders are made on the way.
    EXPECT_EQ(files::makeDataFolder(user), QString());
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(user.path).constData(), &made), 0);
    // The mask drops the file type bits, leaving only the permission bits, which must be
    // owner-only.
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // Made once: a later start leaves the folder and what the user did with it.
    ASSERT_TRUE(QFile::setPermissions(user.path, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadGroup |
                                                     QFile::ExeGroup));
    // The folder already exists, so the 0750 set just above must survive this call untouched.
    EXPECT_EQ(files::makeDataFolder(user), QString());
    ASSERT_EQ(::stat(QFile::encodeName(user.path).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0750u);

    // A file where a folder should be: the message names the path and why.
    QFile blocker(home.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const files::DataFolder blocked{home.filePath(QStringLiteral("blocked/share/tallyra")), false};
    const QString why = files::makeDataFolder(blocked);
    // The message names "blocked/share", the first level that could not be made because a file
    // stands in its place, rather than the full target path.
    EXPECT_TRUE(why.contains(home.filePath(QStringLiteral("blocked/share")))) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(blocked.path));

    // The program folder is there already and is never made.
    const files::DataFolder portable{home.filePath(QStringLiteral("none")), true};
    // An empty result here does not mean the folder exists: for a program folder makeDataFolder
    // creates nothing, even when the path is missing.
    EXPECT_EQ(files::makeDataFolder(portable), QString());
    EXPECT_FALSE(QFileInfo::exists(portable.path));
}

} // namespace
