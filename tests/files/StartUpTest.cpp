#include "StartUp.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

#include <QDir>

#include <QTemporaryDir>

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
        ASSERT_TRUE(first.acquire(folder.path()));
        // The lock names a running process, so any later start is refused.
        SingleInstance second;
        EXPECT_FALSE(second.acquire(folder.path()));
    }
    // Once the first run ends, the next start takes the folder.
    SingleInstance next;
    EXPECT_TRUE(next.acquire(folder.path()));
}

} // namespace
