// Any bytes as a receipt text on disk, opened the way the editor and
// tallyra-cli open a text: either refused with a line of the file, or read
// into the editor's form (CR LF line ends, the file's last one dropped). What
// was read saves and reads back as the same text, through the same file
// reading and atomic writing as a real save.

#include "tallyra/files/ReceiptTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// In memory where the system has it: a save flushes the file and its folder.
const QTemporaryDir& folder()
{
    static const QTemporaryDir dir(
        QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz_receipttext-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/fuzz_receipttext-XXXXXX"));
    return dir;
}

bool hasOnlyCrLfLineEnds(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' && (i + 1 == s.size() || s[i + 1] != u'\n'))
            return false;
        if (s[i] == u'\n' && (i == 0 || s[i - 1] != u'\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = folder().filePath(QStringLiteral("input.txt"));
    const QString saved = folder().filePath(QStringLiteral("saved.txt"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    const text::TextReadResult read = tallyra::readReceiptText(input);
    if (!read.ok()) {
        if (read.status != text::TextReadResult::Status::InvalidBytes || read.errorLine < 1 ||
            !read.text.isEmpty())
            std::abort();
        return 0;
    }
    // A file ending in an empty line reads as a text ending in a line end;
    // what matters is that the ends are all CR LF and that saving gives it back.
    if (!hasOnlyCrLfLineEnds(read.text))
        std::abort();

    const text::TextWriteResult written = tallyra::writeReceiptText(saved, read.text);
    if (!written.ok())
        std::abort(); // a text that opened must save
    const text::TextReadResult again = tallyra::readReceiptText(saved);
    if (!again.ok() || again.text != read.text)
        std::abort();
    return 0;
}
