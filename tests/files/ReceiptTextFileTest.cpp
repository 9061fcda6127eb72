/*
 * Checks the receipt text file: toEditorText turns CR, LF or CRLF line ends into CRLF and drops a
 * single final line end, writeReceiptText saves editor text with one line end added back, and
 * readReceiptText reads it back or refuses bytes invalid in the code page, naming their line.
 */
#include "tallyra/files/ReceiptTextFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tallyra;

namespace {

TEST(ReceiptTextFile, LineEndsBecomeCrLfAndTheLastOneIsDropped)
{
    // For example, "a\rb\r\n\r\n" gives "a\r\nb\r\n": the lone CR becomes CRLF, and only the last
    // of the two final line ends is dropped.
    struct Case {
        const char* file;
        const char* editor;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb"},       {"a\r\nb", "a\r\nb"}, {"a\nb\n", "a\r\nb"},
        {"a\rb\r\n\r\n", "a\r\nb\r\n"}, {"\r\n", ""},         {"", ""},
        {"a\r\n\r", "a\r\n"}, // a lone CR ending the file ends an empty last line
    };
    for (const Case& c : cases)
        EXPECT_EQ(toEditorText(QString::fromUtf8(c.file)).toStdString(), std::string(c.editor))
            << c.file;
}

TEST(ReceiptTextFile, SavedTextReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("家計.txt"));
    // The text has an empty line inside and no final line end, so the read-back comparison shows
    // that both survive the round trip.
    const QString text = QStringLiteral("八百屋\r\n2000/1/1\r\n\r\nきゅうり /食品 \\100 *2\r\n～");
    ASSERT_TRUE(writeReceiptText(path, text).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("\x81\x60\r\n")); // one line end added
    const text::TextReadResult back = readReceiptText(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.text, text);
}

TEST(ReceiptTextFile, InvalidBytesAreRefusedWithTheirLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ok\r\nok\r\n\x81\x20"
            "bad\r\n");
    f.close();
    const text::TextReadResult r = readReceiptText(path);
    EXPECT_EQ(r.status, text::TextReadResult::Status::InvalidBytes);
    EXPECT_EQ(r.errorLine, 3);
    EXPECT_TRUE(r.text.isEmpty());
}

} // namespace
