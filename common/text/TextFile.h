#pragma once
// Reading and writing the suite's text files: CP932 with CR LF, written atomically.

#include "common/text/Cp932.h"

#include <QString>
#include <QStringView>

namespace text {

class AtomicFileWriter;

struct TextReadResult {
    enum class Status { Ok, OpenFailed, InvalidBytes };
    Status status = Status::OpenFailed;
    QString text;
    int errorLine = 0;   // for InvalidBytes
    QString errorString; // for OpenFailed: why (missing, no regular file, ...)

    bool ok() const { return status == Status::Ok; }
    // A second line for the program's own "could not read" message, e.g.
    // "12行目に読み取れない文字があります。"; empty when there is nothing to add.
    QString detailLine() const;
};

TextReadResult readTextFile(const QString& path);

// A character as messages show it, and its code point's hex digits ("1F41F").
QString characterShown(char32_t c);
QString characterCode(char32_t c);

struct TextWriteResult {
    enum class Status { Ok, Unmappable, WriteFailed };
    Status status = Status::WriteFailed;
    int errorLine = 0;    // for Unmappable
    char32_t badChar = 0; // for Unmappable
    QString errorString;  // for WriteFailed: what failed and why

    bool ok() const { return status == Status::Ok; }
    // One line naming what went wrong, for the program's "save failed" message.
    QString detailLine() const;
};

// Encodes `text` as it stands (line ends are the caller's) and writes it atomically.
TextWriteResult writeTextFile(const QString& path, QStringView text);
TextWriteResult writeTextFile(const QString& path, QStringView text, AtomicFileWriter& writer);

// Writes text already encoded (see encodeCp932), or reports why it could not be.
TextWriteResult writeEncodedFile(const QString& path, const EncodeResult& encoded);
TextWriteResult writeEncodedFile(const QString& path, const EncodeResult& encoded,
                                 AtomicFileWriter& writer);

} // namespace text
