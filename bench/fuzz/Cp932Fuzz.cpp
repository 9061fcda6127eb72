// Any bytes through the CP932 decoder: either the whole text, or nothing and
// the line of the first bad byte. Whatever decodes can be saved again and
// reads back as the same text; away from the rows the code page holds twice,
// it is saved as the very same bytes.

#include "common/text/Cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// NEC's row 13 (lead 0x87) and the NEC-selected IBM extensions (0xED, 0xEE)
// repeat characters of other rows and of the IBM extensions (0xFA ...);
// CP932 writes each such character with one code only. A byte of these
// values anywhere (even as a second byte) lets the bytes differ.
bool mayHoldDuplicateCodes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0x87 || b == 0xED || b == 0xEE || b == 0xFA;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const text::DecodeResult decoded = text::decodeCp932(bytes);
    if (!decoded.ok) {
        // Nothing is half-read, and the line is one of the input's.
        if (!decoded.text.isEmpty() || decoded.errorLine < 1 ||
            decoded.errorLine > bytes.count('\n') + 1)
            std::abort();
        // Every line before the named one is good.
        qsizetype end = 0;
        for (int line = 1; line < decoded.errorLine; ++line)
            end = bytes.indexOf('\n', end) + 1;
        if (!text::decodeCp932(bytes.first(end)).ok)
            std::abort();
        return 0;
    }
    if (decoded.text.size() > bytes.size())
        std::abort();

    const text::EncodeResult encoded = text::encodeCp932(decoded.text);
    if (!encoded.ok)
        std::abort(); // a text that was read must be savable
    const text::DecodeResult back = text::decodeCp932(encoded.bytes);
    if (!back.ok || back.text != decoded.text)
        std::abort();
    if (!mayHoldDuplicateCodes(bytes) && encoded.bytes != bytes)
        std::abort();
    return 0;
}
