#include "common/text/AtomicFileWriter.h"
#include "common/text/Cp932.h"
#include "common/text/TextFile.h"

#include "tests/Fifo.h"
#include "tests/PrintQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using text::TextReadResult;
using text::TextWriteResult;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    void putBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray bytesOf(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Everything in the folder, hidden files included, so a left-over
    // temporary file shows up.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

// Stands in for a full disk: takes `limit` bytes in all, in counts as short
// as the system gives them, then fails with `error` as a real disk does on
// the next call.
class ShortWriter : public text::AtomicFileWriter {
public:
    ShortWriter(qint64 limit, int error) : m_left(limit), m_error(error) {}

protected:
    qint64 writeChunk(int fd, const char* data, qint64 size) override
    {
        if (m_left == 0) {
            errno = m_error;
            return -1;
        }
        const qint64 n = ::write(fd, data, std::size_t(std::min(size, m_left)));
        m_left -= n;
        return n;
    }

private:
    qint64 m_left;
    int m_error;
};

// A disk that takes the data but fails to flush it, or to record the rename.
class FailingSync : public text::AtomicFileWriter {
public:
    enum class Step { Data, Folder };
    explicit FailingSync(Step step) : m_step(step) {}

protected:
    int syncFile(int fd) override
    {
        if (m_step != Step::Data)
            return text::AtomicFileWriter::syncFile(fd);
        errno = EIO;
        return -1;
    }
    int syncFolder(int fd) override
    {
        if (m_step != Step::Folder)
            return text::AtomicFileWriter::syncFolder(fd);
        errno = EIO;
        return -1;
    }

private:
    Step m_step;
};

// A real short write without relying on permissions: while this lives, the
// system takes only the first `bytes` of any file, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit low = m_old;
        low.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &low) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

QByteArray patternedBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

// While it writes, a second writer of the same file runs to its end, as
// another Tallyra saving the same text would.
class InterruptedWriter : public text::AtomicFileWriter {
public:
    explicit InterruptedWriter(std::function<void()> meanwhile) : m_meanwhile(std::move(meanwhile))
    {
    }

protected:
    qint64 writeChunk(int fd, const char* data, qint64 size) override
    {
        if (m_meanwhile)
            std::exchange(m_meanwhile, nullptr)();
        return text::AtomicFileWriter::writeChunk(fd, data, size);
    }

private:
    std::function<void()> m_meanwhile;
};

// What a writer killed mid-write leaves is cleared by the next write of the
// same file; the copy a live writer holds, another user's, and files merely
// named alike stay.
TEST_F(TextFileTest, ASuccessfulWriteRemovesOnlyStaleTemporaryCopiesOfItsFile)
{
    const QStringList stale = {QStringLiteral(".receipt.dat.d80a4e50"),
                               QStringLiteral(".receipt.dat.0000abcd")};
    const QStringList kept = {
        QStringLiteral(".receipt.dat.d80a4e5"),      QStringLiteral(".receipt.dat.D80A4E50"),
        QStringLiteral(".receipt.dat.d80a4e50.old"), QStringLiteral(".receipt.dat.zzzzzzzz"),
        QStringLiteral("receipt.dat.d80a4e50"),      QStringLiteral(".receipt.ini.d80a4e50"),
        QStringLiteral(".receipt.dat.11111111")}; // held by a live writer
    for (const QString& name : stale + kept)
        putBytes(name, "half written");
    const QByteArray held = QFile::encodeName(path(QStringLiteral(".receipt.dat.11111111")));
    const int live = ::open(held.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
    QStringList expected = kept;
    // Another user's copy is not ours to judge; only root can make one here.
    if (::geteuid() == 0) {
        putBytes(QStringLiteral(".receipt.dat.22222222"), "someone else's");
        ASSERT_EQ(
            ::chown(QFile::encodeName(path(QStringLiteral(".receipt.dat.22222222"))).constData(),
                    4321, 4321),
            0);
        expected << QStringLiteral(".receipt.dat.22222222");
    }
    expected << QStringLiteral("receipt.dat");

    // A writer that is still writing when another finishes keeps its copy
    // and finishes too.
    text::AtomicFileWriter second;
    InterruptedWriter first([&] {
        ASSERT_TRUE(second.write(path(QStringLiteral("receipt.dat")), "second\r\n"))
            << second.errorString().toStdString();
    });
    ASSERT_TRUE(first.write(path(QStringLiteral("receipt.dat")), "first\r\n"))
        << first.errorString().toStdString();
    ::close(live);
    EXPECT_EQ(bytesOf(QStringLiteral("receipt.dat")), QByteArray("first\r\n"));
    QStringList left = entries();
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST_F(TextFileTest, WrittenTextReadsBackAndReplacesALongerFile)
{
    putBytes("a.txt", patternedBytes(5000));
    const QString original = QString::fromUtf8("2024/3/1\r\nおにぎり ¥150\r\n");

    const TextWriteResult written = text::writeTextFile(path("a.txt"), original);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(bytesOf("a.txt"), text::encodeCp932(original).bytes);

    const TextReadResult read = text::readTextFile(path("a.txt"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.text, QString::fromUtf8("2024/3/1\r\nおにぎり \\150\r\n"));
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(TextFileTest, WriterPutsEveryByteAcrossChunks)
{
    const QByteArray big = patternedBytes(3 * 1024 * 1024 + 17);
    text::AtomicFileWriter writer;
    ASSERT_TRUE(writer.write(path("big.dat"), big)) << writer.errorString().toStdString();
    EXPECT_EQ(bytesOf("big.dat"), big);

    ASSERT_TRUE(writer.write(path("big.dat"), QByteArray()));
    EXPECT_EQ(QFileInfo(path("big.dat")).size(), 0);
}

TEST_F(TextFileTest, ReadingAMissingFileGivesTheSystemReason)
{
    const TextReadResult read = text::readTextFile(path("nothing.txt"));
    EXPECT_EQ(read.status, TextReadResult::Status::OpenFailed);
    EXPECT_FALSE(read.errorString.isEmpty());
}

TEST_F(TextFileTest, InvalidBytesNameTheirLine)
{
    putBytes("bad.txt", text::encodeCp932(u"一行目\r\n二行目\r\n").bytes + "x\x81\x20y\r\n");
    const TextReadResult read = text::readTextFile(path("bad.txt"));
    EXPECT_EQ(read.status, TextReadResult::Status::InvalidBytes);
    EXPECT_EQ(read.errorLine, 3);
    EXPECT_TRUE(read.text.isEmpty());
    EXPECT_EQ(read.detailLine(), QString::fromUtf8("3行目に読み取れない文字があります。"));
}

TEST_F(TextFileTest, UnmappableCharacterLeavesTheOldFileAndIsNamed)
{
    struct Case {
        const char* text;
        int line;
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"一行目\r\ncafé\r\n", 2, "2行目の文字「é」(U+00E9) は保存できません。"},
        {"😀", 1, "1行目の文字「😀」(U+1F600) は保存できません。"},
    };
    const QByteArray old = text::encodeCp932(u"前の内容\r\n").bytes;
    putBytes("keep.txt", old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextWriteResult written =
            text::writeTextFile(path("keep.txt"), QString::fromUtf8(c.text));
        EXPECT_EQ(written.status, TextWriteResult::Status::Unmappable);
        EXPECT_EQ(written.errorLine, c.line);
        EXPECT_EQ(written.detailLine(), QString::fromUtf8(c.detail));
        EXPECT_EQ(bytesOf("keep.txt"), old);
    }
}

TEST_F(TextFileTest, FailedWriteLeavesTargetByteIdenticalAndSaysWhy)
{
    struct Case {
        const char* name;
        qint64 limit;
        int error;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"disk full at once", 0, ENOSPC, "ディスクがいっぱいです。"},
        {"disk full in the first chunk", 7, ENOSPC, "ディスクがいっぱいです。"},
        {"disk full in a later chunk", 2 * 1024 * 1024 + 5, ENOSPC, "ディスクがいっぱいです。"},
        {"quota reached", 1000, EDQUOT, "ディスクがいっぱいです。"},
        {"input/output error", 1000, EIO, "ディスクの入出力エラーです。"},
    };
    const QByteArray old = text::encodeCp932(u"家計簿\r\n").bytes;
    const QByteArray big = patternedBytes(3 * 1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putBytes("target.txt", old);
        ShortWriter writer(c.limit, c.error);
        EXPECT_FALSE(writer.write(path("target.txt"), big));
        EXPECT_EQ(writer.errorString(), QString::fromUtf8(c.reason));
        EXPECT_EQ(bytesOf("target.txt"), old);
        EXPECT_EQ(entries(), QStringList{"target.txt"});
    }
}

// strace's fdatasync=EIO: the data never reached the disk, so the old file
// must stay; a folder that cannot record the rename is reported too.
TEST_F(TextFileTest, FailedFlushIsReported)
{
    const QByteArray old = text::encodeCp932(u"家計簿\r\n").bytes;
    const QByteArray fresh = patternedBytes(5000);

    putBytes("target.txt", old);
    FailingSync data(FailingSync::Step::Data);
    EXPECT_FALSE(data.write(path("target.txt"), fresh));
    EXPECT_EQ(
        data.errorString(),
        QString::fromUtf8("ディスクへの書き込みに失敗しました: ディスクの入出力エラーです。"));
    EXPECT_EQ(bytesOf("target.txt"), old);
    EXPECT_EQ(entries(), QStringList{"target.txt"});

    // The rename is done by then; what matters is that it is not called a success.
    FailingSync folder(FailingSync::Step::Folder);
    EXPECT_FALSE(folder.write(path("target.txt"), fresh));
    EXPECT_TRUE(folder.errorString().contains(QString::fromUtf8("入出力エラー")));
    EXPECT_EQ(entries(), QStringList{"target.txt"});
}

// Replacing a file is not creating one: whoever could read or write the old
// file can do so with the new one.
TEST_F(TextFileTest, ReplacedFileKeepsItsPermissionsAndOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write a read-only file and to give a file away";
    const QByteArray name = QFile::encodeName(path("shared.txt"));
    for (const mode_t mode : {mode_t(0444), mode_t(0640), mode_t(0604)}) {
        SCOPED_TRACE(mode);
        putBytes("shared.txt", "old\r\n");
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        ASSERT_EQ(::chown(name.constData(), 4321, 4322), 0);

        ASSERT_TRUE(text::writeTextFile(path("shared.txt"), u"new\r\n").ok());
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
        EXPECT_EQ(bytesOf("shared.txt"), QByteArray("new\r\n"));
    }
}

// A link keeps pointing at the file it names, which gets the new content; a
// FIFO or a folder is never replaced by a regular file.
TEST_F(TextFileTest, WriterFollowsLinksAndRefusesWhatIsNoRegularFile)
{
    putBytes("real.txt", "old\r\n");
    ASSERT_TRUE(QFile::link(path("real.txt"), path("link.txt")));
    ASSERT_TRUE(text::writeTextFile(path("link.txt"), u"new\r\n").ok());
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(bytesOf("real.txt"), QByteArray("new\r\n"));

    tallyra::test::makeFifo(path("pipe"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const char* name : {"pipe", "folder"}) {
        SCOPED_TRACE(name);
        const TextWriteResult written = text::writeTextFile(path(name), u"x\r\n");
        EXPECT_EQ(written.status, TextWriteResult::Status::WriteFailed);
        EXPECT_TRUE(written.detailLine().contains(path(name)));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

TEST_F(TextFileTest, ReadingRefusesWhatIsNoRegularFileWithoutWaiting)
{
    tallyra::test::makeFifo(path("pipe"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        QString path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {path("pipe"), "名前付きパイプ (FIFO) です。"},
        {path("folder"), "フォルダーです。"},
        {QStringLiteral("/dev/null"), "デバイスです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TextReadResult read;
        EXPECT_TRUE(tallyra::test::returnsWithoutWaiting(
            path("pipe"), [&] { read = text::readTextFile(c.path); }));
        EXPECT_EQ(read.status, TextReadResult::Status::OpenFailed);
        EXPECT_EQ(read.detailLine(), QString::fromUtf8(c.reason));
    }
}

// A real limit, met early or late in the file: the cause is named, the old
// file stays.
TEST_F(TextFileTest, SizeLimitReachedWhileWritingLeavesTheOldFile)
{
    const QByteArray old = text::encodeCp932(u"家計簿\r\n").bytes;
    for (const qsizetype size : {qsizetype(10000), qsizetype(3 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        putBytes("target.txt", old);
        text::AtomicFileWriter writer;
        bool written = true;
        bool limited = false;
        {
            FileSizeLimit limit(4096);
            limited = limit.isSet();
            written = writer.write(path("target.txt"), patternedBytes(size));
        }
        ASSERT_TRUE(limited);
        EXPECT_FALSE(written);
        EXPECT_EQ(writer.errorString(), QString::fromUtf8("ファイルの大きさの上限を超えます。"));
        EXPECT_EQ(bytesOf("target.txt"), old);
        EXPECT_EQ(entries(), QStringList{"target.txt"});
    }
}

TEST_F(TextFileTest, FailedWriteCreatesNoFileAndReportsTheReason)
{
    ShortWriter writer(3, ENOSPC);
    const TextWriteResult written = text::writeTextFile(path("new.txt"), u"abcdef\r\n", writer);
    EXPECT_EQ(written.status, TextWriteResult::Status::WriteFailed);
    EXPECT_FALSE(written.detailLine().isEmpty());
    EXPECT_TRUE(entries().isEmpty());

    const TextWriteResult noFolder = text::writeTextFile(path("missing/new.txt"), u"a");
    EXPECT_EQ(noFolder.status, TextWriteResult::Status::WriteFailed);
    EXPECT_FALSE(noFolder.errorString.isEmpty());
}

} // namespace
