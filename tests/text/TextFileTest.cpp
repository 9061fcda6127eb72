#include "AtomicFileWriter.h"
#include "Cp932.h"
#include "TextFile.h"

#include "PrintQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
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

// Stands in for a full disk: takes `limit` bytes in all, then either reports a
// short count as QSaveFile can, or fails outright.
class ShortWriter : public text::AtomicFileWriter {
public:
    ShortWriter(qint64 limit, bool fail) : m_left(limit), m_fail(fail) {}

protected:
    qint64 writeChunk(QSaveFile& file, const char* data, qint64 size) override
    {
        if (m_left == 0 && m_fail)
            return -1;
        const qint64 n = file.write(data, std::min(size, m_left));
        m_left -= n;
        return n;
    }

private:
    qint64 m_left;
    bool m_fail;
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

TEST_F(TextFileTest, FailedWriteLeavesTargetByteIdenticalAndNoTemporaryFile)
{
    struct Case {
        const char* name;
        qint64 limit;
        bool fail;
    };
    const std::vector<Case> cases = {
        {"nothing taken", 0, false},
        {"short in the first chunk", 7, false},
        {"short in a later chunk", 2 * 1024 * 1024 + 5, false},
        {"error after some bytes", 1000, true},
    };
    const QByteArray old = text::encodeCp932(u"家計簿\r\n").bytes;
    const QByteArray big = patternedBytes(3 * 1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putBytes("target.txt", old);
        ShortWriter writer(c.limit, c.fail);
        EXPECT_FALSE(writer.write(path("target.txt"), big));
        EXPECT_FALSE(writer.errorString().isEmpty());
        EXPECT_EQ(bytesOf("target.txt"), old);
        EXPECT_EQ(entries(), QStringList{"target.txt"});
    }
}

// A text small enough to sit in Qt's write buffer would otherwise only meet
// the limit inside commit(), which still renames the cut file into place.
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
        EXPECT_FALSE(writer.errorString().isEmpty());
        EXPECT_EQ(bytesOf("target.txt"), old);
        EXPECT_EQ(entries(), QStringList{"target.txt"});
    }
}

TEST_F(TextFileTest, FailedWriteCreatesNoFileAndReportsTheReason)
{
    ShortWriter writer(3, false);
    const TextWriteResult written = text::writeTextFile(path("new.txt"), u"abcdef\r\n", writer);
    EXPECT_EQ(written.status, TextWriteResult::Status::WriteFailed);
    EXPECT_FALSE(written.detailLine().isEmpty());
    EXPECT_TRUE(entries().isEmpty());

    const TextWriteResult noFolder = text::writeTextFile(path("missing/new.txt"), u"a");
    EXPECT_EQ(noFolder.status, TextWriteResult::Status::WriteFailed);
    EXPECT_FALSE(noFolder.errorString.isEmpty());
}

} // namespace
