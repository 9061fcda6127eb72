#pragma once
// The one place that knows the code page of every file the suite reads and writes.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace text {

struct DecodeResult {
    bool ok = false;
    QString text;      // the whole text with its CR LF line ends as they stand
    int errorLine = 0; // 1-based line holding the first invalid or cut-off byte sequence
};

// Decodes CP932 bytes. Invalid bytes, or a lead byte cut off at the end, fail
// the whole decode: nothing is half-read.
DecodeResult decodeCp932(QByteArrayView bytes);

struct EncodeResult {
    bool ok = false;
    QByteArray bytes;
    int errorLine = 0;    // 1-based line of the first character CP932 cannot hold
    char32_t badChar = 0; // that character
};

// Whether some CP932 bytes read as `c`, or `c` has a twin the encoder writes
// instead: such characters always encode. (The converter may take a few more.)
bool isCp932Character(char16_t c);

// Encodes to CP932. Characters with a well-known CP932 twin (U+00A5 YEN SIGN,
// U+301C WAVE DASH, U+2212 MINUS SIGN, ...) are written as the twin; any other
// character the code page cannot hold fails the encode. Never writes '?'.
EncodeResult encodeCp932(QStringView text);

} // namespace text
