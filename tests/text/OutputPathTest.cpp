/*
 * Checks when text::outputPathProblem refuses an output path: it returns an empty string when
 * writing there is allowed, and otherwise a message that starts with the output path as given.
 * Each test gets a fresh temporary folder that holds receipts.txt, which serves as the input. The
 * output is refused when it reaches an input by any name, or when it is a folder, a device or a
 * FIFO. Outputs that do not exist yet, even in folders that do not exist yet, are accepted.
 */
#include "common/text/OutputPath.h"

#include "tests/Fifo.h"
#include "tests/PrintQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

using text::outputPathProblem;

class OutputPathTest : public ::testing::Test {
protected:
    // receipts.txt must exist and have content before any test runs, because the hard link made
    // later needs a real file to point at.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(path("receipts.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    // The name is joined to the folder without checking that it exists, so missing paths such as
    // "no/such/folder/new.dat" can be built.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

TEST_F(OutputPathTest, NewAndOtherRegularFilesMayBeWritten)
{
    QFile other(path("other.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // The last name has no parent folder, and it still gets no problem, so the check does not
    // require the output or its folders to exist.
    for (const char* name : {"other.dat", "new.dat", "no/such/folder/new.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(outputPathProblem(path(name), path("receipts.txt")), QString());
    }
}

// However the output is written, if it is the input it would replace the
// user's receipts with the export.
TEST_F(OutputPathTest, TheInputItselfIsRefusedHoweverItIsWritten)
{
    // The symbolic link and the hard link reach the same file under other names, so comparing path
    // text alone would not catch them.
    ASSERT_TRUE(QFile::link(path("receipts.txt"), path("link.txt")));
    ASSERT_EQ(::link(QFile::encodeName(path("receipts.txt")).constData(),
                     QFile::encodeName(path("hard.txt")).constData()),
              0);
    const QString input = path("receipts.txt");
    // The five outputs are the input written plainly, with "/./", through ".." and back by folder
    // name, through the symlink, and through the hard link; each message repeats the output
    // exactly as it was passed.
    const std::vector<QString> outputs = {
        input,
        dir.path() + QStringLiteral("/./receipts.txt"),
        dir.path() + QStringLiteral("/../") + QDir(dir.path()).dirName() +
            QStringLiteral("/receipts.txt"),
        path("link.txt"),
        path("hard.txt"),
    };
    for (const QString& output : outputs) {
        SCOPED_TRACE(output.toStdString());
        EXPECT_EQ(outputPathProblem(output, input),
                  output + QStringLiteral(" は元のテキストファイルと同じファイルです。"
                                          "別のファイルに書き出してください。"));
    }
    // Without an input, only the kind of file counts.
    EXPECT_EQ(outputPathProblem(input), QString());
}

// Every file a command reads is kept from its output, named by its own path.
TEST_F(OutputPathTest, AnyFileTheCommandReadsIsRefused)
{
    QFile ini(path("receipt.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    ASSERT_TRUE(QFile::link(path("receipt.ini"), path("my.ini")));
    // The empty entry in the list must match nothing: other.dat, which does not exist in this
    // test, is still accepted below.
    const QStringList inputs = {path("receipts.txt"), QString(), path("receipt.ini")};
    // my.ini links to receipt.ini, and the message names the input's own path rather than the
    // link. receipts.txt, at the head of the list, gets the original-text-file wording instead.
    EXPECT_EQ(outputPathProblem(path("my.ini"), inputs),
              path("my.ini") + QStringLiteral(" は読み込むファイル ") + path("receipt.ini") +
                  QStringLiteral(" と同じファイルです。別のファイルに書き出してください。"));
    EXPECT_TRUE(outputPathProblem(path("receipts.txt"), inputs)
                    .contains(QStringLiteral("元のテキストファイル")));
    EXPECT_EQ(outputPathProblem(path("other.dat"), inputs), QString());
}

TEST_F(OutputPathTest, FoldersDevicesAndFifosAreRefusedByName)
{
    tallyra::test::makeFifo(path("pipe"));
    struct Case {
        QString output;
        const char* kind;
    };
    // Each expected message is the output, " は", the kind of file, and one fixed sentence;
    // /dev/full is a character device.
    const std::vector<Case> cases = {
        {dir.path(), "フォルダーです。"},
        {QStringLiteral("/dev/full"), "デバイスです。"},
        {path("pipe"), "名前付きパイプ (FIFO) です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        EXPECT_EQ(outputPathProblem(c.output, path("receipts.txt")),
                  c.output + QStringLiteral(" は") + QString::fromUtf8(c.kind) +
                      QStringLiteral("書き出せるのは通常のファイルだけです。"));
    }
}

} // namespace
