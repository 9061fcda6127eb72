#include "tallyra/files/TextBackup.h"

#include "tests/Fifo.h"
#include "tests/PrintQt.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tallyra;
using tallyra::test::readBytes;
using tallyra::test::writeBytes;

namespace {

class TextBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.isValid());
        ASSERT_TRUE(program.isValid());
    }
    QString text(const char* name) const { return texts.filePath(QString::fromUtf8(name)); }
    QString kept(const char* name) const { return program.filePath(QString::fromUtf8(name)); }

    QTemporaryDir texts;
    QTemporaryDir program;
};

// Texts without a dot each keep their own backup.
TEST_F(TextBackupTest, EveryTextKeepsItsOwnBackup)
{
    writeBytes(text("家計簿"), "A\r\n");
    writeBytes(text("receipts"), "B\r\n");
    writeBytes(text("家計.txt"), "C\r\n");
    for (const char* name : {"家計簿", "receipts", "家計.txt"})
        ASSERT_TRUE(backUpTextFile(program.path(), text(name)).ok) << name;
    EXPECT_EQ(readBytes(kept("家計簿.bak")), QByteArray("A\r\n"));
    EXPECT_EQ(readBytes(kept("receipts.bak")), QByteArray("B\r\n"));
    EXPECT_EQ(readBytes(kept("家計.bak")), QByteArray("C\r\n"));
}

TEST_F(TextBackupTest, FailureNamesTheFileThatFailed)
{
    // Nothing on disk yet: nothing to keep, and no failure.
    EXPECT_TRUE(backUpTextFile(program.path(), text("new.txt")).ok);
    EXPECT_TRUE(QDir(program.path()).isEmpty());

    // The program folder cannot take the backup: the backup is named, not the text.
    writeBytes(text("家計.txt"), "C\r\n");
    const QString noFolder = program.filePath(QStringLiteral("gone"));
    BackupResult r = backUpTextFile(noFolder, text("家計.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedFile, noFolder + QStringLiteral("/家計.bak"));
    EXPECT_FALSE(r.reason.isEmpty());

    // The text is no longer a file that can be read: it is named, and not waited on.
    tallyra::test::makeFifo(text("pipe.txt"));
    EXPECT_TRUE(tallyra::test::returnsWithoutWaiting(
        text("pipe.txt"), [&] { r = backUpTextFile(program.path(), text("pipe.txt")); }));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedFile, text("pipe.txt"));
    EXPECT_EQ(r.reason, QStringLiteral("名前付きパイプ (FIFO) です。"));
}

// A private text stays private in its copy, also over an older, open backup.
TEST_F(TextBackupTest, TheCopyTakesTheTextsGroupAndOtherBitsAndItsOwner)
{
    const struct {
        mode_t text;
        mode_t copy;
    } cases[] = {
        {0600, 0600}, {0640, 0640}, {0604, 0604}, {0444, 0644}, {0666, 0666}, {0400, 0600},
    };
    writeBytes(kept("家計.bak"), "older\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(kept("家計.bak")).constData(), 0666), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeBytes(text("家計.txt"), "C\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(text("家計.txt")).constData(), c.text), 0);
        ASSERT_TRUE(backUpTextFile(program.path(), text("家計.txt")).ok);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(kept("家計.bak")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.copy);
    }
    // Only root may give a file away; the tests run as root in CI.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the owner can be set only by root";
    ASSERT_EQ(::chown(QFile::encodeName(text("家計.txt")).constData(), 4321, 4322), 0);
    ASSERT_TRUE(backUpTextFile(program.path(), text("家計.txt")).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kept("家計.bak")).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

} // namespace
