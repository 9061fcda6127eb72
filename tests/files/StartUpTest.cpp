#include "tallyra/files/StartUp.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace tallyra;

namespace {

TEST(StartUp, FileToOpen)
{
    EXPECT_EQ(startUpFile({}, QString()), NewFile);
    EXPECT_EQ(startUpFile({}, QStringLiteral("/home/a/家計.txt")),
              QStringLiteral("/home/a/家計.txt"));
    // The command line wins, its pieces joined as they came.
    EXPECT_EQ(startUpFile({QStringLiteral("/home/a/my"), QStringLiteral("receipts.txt")},
                          QStringLiteral("/home/a/家計.txt")),
              QStringLiteral("/home/a/my receipts.txt"));
    // A path given from the shell's folder is kept whole, for the next start from elsewhere.
    EXPECT_EQ(startUpFile({QStringLiteral("receipts.txt")}, QString()),
              QDir::current().filePath(QStringLiteral("receipts.txt")));
}

TEST(StartUp, OnlyOneInstanceHoldsTheProgramFolder)
{
    QTemporaryDir folder;
    {
        SingleInstance first;
        ASSERT_EQ(first.acquire(folder.path()).status, LockOutcome::Status::Acquired);
        // The lock names a running process, so any later start is refused.
        SingleInstance second;
        EXPECT_EQ(second.acquire(folder.path()).status, LockOutcome::Status::HeldByAnother);
    }
    // Once the first run ends, the next start takes the folder.
    SingleInstance next;
    EXPECT_EQ(next.acquire(folder.path()).status, LockOutcome::Status::Acquired);
}

// A folder where no file can be made (here: missing, or as full as a file size
// limit of 0 makes it) is not another running Tallyra: the start goes on and
// says why, naming the folder.
TEST(StartUp, AFolderWithoutRoomForTheLockIsToldApartFromAnotherInstance)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    SingleInstance noFolder;
    const LockOutcome gone = noFolder.acquire(missing);
    EXPECT_EQ(gone.status, LockOutcome::Status::CannotCreate);
    EXPECT_TRUE(gone.reason.contains(QStringLiteral("ありません"))) << gone.reason.toStdString();

    LockOutcome full;
    {
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
        SingleInstance instance;
        full = instance.acquire(dir.path());
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(full.status, LockOutcome::Status::CannotCreate);
    EXPECT_EQ(full.reason, QStringLiteral("ファイルの大きさの上限を超えます。"));
    const QString message = full.message();
    EXPECT_TRUE(message.contains(dir.path()));
    EXPECT_TRUE(message.contains(full.reason));
    // Nothing of the attempt is left in the program folder.
    EXPECT_TRUE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
