#include "common/files/SuiteFiles.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(files::settingsFile(QStringLiteral("/data")), QStringLiteral("/data/receipt.ini"));
    EXPECT_EQ(files::exportFile(QStringLiteral("/data")), QStringLiteral("/data/receipt.dat"));
    EXPECT_EQ(files::lockFile(QStringLiteral("/data")), QStringLiteral("/data/Tallyra.lock"));
    for (const char* name : {"家計.bak", "A.BAK", "x.Bak"})
        EXPECT_TRUE(files::isBackupName(QString::fromUtf8(name))) << name;
    for (const char* name : {"家計.txt", "bak", "家計.bak.txt", "家計bak"})
        EXPECT_FALSE(files::isBackupName(QString::fromUtf8(name))) << name;
}

} // namespace
