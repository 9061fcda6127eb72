/*
 * Reads and writes the suite's text files. Reading takes a file's bytes through FileBytes and
 * decodes them as CP932; writing encodes with encodeCp932 and hands the bytes to an
 * AtomicFileWriter. Each failure becomes a status in a result struct, whose detailLine turns it
 * into one line for a message. The overloads without a writer make a local AtomicFileWriter for
 * the call.
 */
#include "common/text/TextFile.h"

#include "common/text/AtomicFileWriter.h"
#include "common/text/Cp932.h"
#include "common/text/FileBytes.h"

namespace text {

QString characterCode(char32_t c)
{
    // The result is upper-case hex padded to at least four digits: 0x3042 gives "3042", and
    // 0x1F41F stays "1F41F".
    return QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0');
}

QString characterShown(char32_t c)
{
    // Half a surrogate pair cannot be shown.
    if (c >= 0xD800 && c < 0xE000)
        return QString(QChar::ReplacementCharacter);
    // fromUcs4 with length 1 yields one character, which is two UTF-16 units above U+FFFF.
    return QString::fromUcs4(&c, 1);
}

QString TextReadResult::detailLine() const
{
    switch (status) {
    case Status::Ok: return {};
    case Status::OpenFailed: return errorString;
    case Status::InvalidBytes:
        return QStringLiteral("%1行目に読み取れない文字があります。").arg(errorLine);
    }
    // A status outside the listed ones gives an empty line.
    return {};
}

TextReadResult readTextFile(const QString& path)
{
    TextReadResult result;
    // Years of receipts make a file of megabytes: it is decoded straight from
    // the page cache. What is no regular file is refused, never waited on.
    const FileBytes file = FileBytes::read(path);
    if (!file.ok()) {
        result.status = TextReadResult::Status::OpenFailed;
        result.errorString = file.reason();
        return result;
    }
    // `file` stays alive until decoding returns, since its bytes view is valid only that long.
    DecodeResult decoded = decodeCp932(file.bytes());
    if (!decoded.ok) {
        result.status = TextReadResult::Status::InvalidBytes;
        result.errorLine = decoded.errorLine;
        return result;
    }
    result.status = TextReadResult::Status::Ok;
    result.text = std::move(decoded.text);
    return result;
}

QString TextWriteResult::detailLine() const
{
    switch (status) {
    case Status::Ok: return {};
    case Status::Unmappable:
        return QStringLiteral("%1行目の文字「%2」(U+%3) は保存できません。")
            .arg(errorLine)
            .arg(characterShown(badChar), characterCode(badChar));
    case Status::WriteFailed: return errorString;
    }
    return {};
}

TextWriteResult writeTextFile(const QString& path, QStringView text)
{
    AtomicFileWriter writer;
    return writeTextFile(path, text, writer);
}

TextWriteResult writeTextFile(const QString& path, QStringView text, AtomicFileWriter& writer)
{
    // The whole text is encoded before the writer is called, so an unmappable character is
    // reported before any byte reaches the disk.
    return writeEncodedFile(path, encodeCp932(text), writer);
}

TextWriteResult writeEncodedFile(const QString& path, const EncodeResult& encoded)
{
    AtomicFileWriter writer;
    return writeEncodedFile(path, encoded, writer);
}

TextWriteResult writeEncodedFile(const QString& path, const EncodeResult& encoded,
                                 AtomicFileWriter& writer)
{
    TextWriteResult result;
    if (!encoded.ok) {
        // Nothing is written: the old file stays as it was.
        result.status = TextWriteResult::Status::Unmappable;
        result.errorLine = encoded.errorLine;
        result.badChar = encoded.badChar;
        return result;
    }
    // On failure the writer's own errorString becomes the detail line as it stands.
    if (!writer.write(path, encoded.bytes)) {
        result.status = TextWriteResult::Status::WriteFailed;
        result.errorString = writer.errorString();
        return result;
    }
    result.status = TextWriteResult::Status::Ok;
    return result;
}

} // namespace text
