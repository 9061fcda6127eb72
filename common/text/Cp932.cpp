#include "Cp932.h"

#include <QtGlobal>

#include <bit>
#include <cerrno>
#include <iconv.h>

namespace text {

namespace {

// glibc's "SHIFT_JIS" and "SJIS" tables read 0x5C as a yen sign and 0x8160 as
// U+301C; CP932 keeps 0x5C as '\' and 0x8160 as U+FF5E, as every file of the
// suite expects. This is the only place that names the code page.
constexpr const char* kCodePage = "CP932";
// QString's own byte order, so iconv writes straight into it.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            qFatal("iconv cannot convert from %s to %s; the system's gconv modules are missing",
                   from, to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input in one call. Returns 0 when all of it went,
    // otherwise errno (EILSEQ or EINVAL) with `in` at the sequence that stopped it.
    template <typename Buffer>
    int convert(const char*& in, size_t inLeft, Buffer& out, qsizetype& outUsed)
    {
        constexpr qsizetype unit = sizeof(*out.data());
        for (;;) {
            char* inPtr = const_cast<char*>(in); // iconv() never writes through it
            char* outPtr = reinterpret_cast<char*>(out.data()) + outUsed * unit;
            size_t outLeft = size_t((out.size() - outUsed) * unit);
            const size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            const int error = r == size_t(-1) ? errno : 0;
            outUsed = (outPtr - reinterpret_cast<char*>(out.data())) / unit;
            in = inPtr;
            if (error != E2BIG)
                return error;
            // Callers size the output for the worst case; this only guards that sum.
            out.resize(out.size() * 2 + 16);
        }
    }

private:
    iconv_t m_cd;
};

// Line ends are counted only once something has failed, so the common path
// never pays for it.
template <typename Unit> int lineAt(const Unit* begin, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (begin[i] == Unit('\n'))
            ++line;
    }
    return line;
}

// Characters that Unicode text from elsewhere often uses where CP932 has a
// twin. Mapped here rather than left to iconv, so that what gets saved does
// not depend on the extras of one glibc table.
char16_t twinOf(char16_t c)
{
    switch (c) {
    case u'\u00A5': return u'\\'; // Japanese fonts show 0x5C as the yen sign
    case u'\u301C': return u'\uFF5E';
    case u'\u2212': return u'\uFF0D';
    case u'\u2016': return u'\u2225';
    case u'\u00A2': return u'\uFFE0';
    case u'\u00A3': return u'\uFFE1';
    case u'\u00AC': return u'\uFFE2';
    case u'\u2014': return u'\u2015';
    default: return 0;
    }
}

} // namespace

DecodeResult decodeCp932(QByteArrayView bytes)
{
    DecodeResult result;
    if (bytes.isEmpty()) {
        result.ok = true;
        return result;
    }

    // Every CP932 character lies in the BMP, so one byte never gives more
    // than one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype used = 0;
    const char* in = bytes.data();
    Converter converter(kUtf16, kCodePage);
    if (converter.convert(in, size_t(bytes.size()), text, used) != 0) {
        // EILSEQ for bytes that are no character, EINVAL for a lead byte cut
        // off at the end; either way nothing of the text is kept.
        result.errorLine = lineAt(bytes.data(), in - bytes.data());
        return result;
    }
    text.truncate(used);
    result.ok = true;
    result.text = std::move(text);
    return result;
}

EncodeResult encodeCp932(QStringView text)
{
    EncodeResult result;
    if (text.isEmpty()) {
        result.ok = true;
        return result;
    }

    // Only a text that holds a twin is copied.
    QString mapped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t twin = twinOf(text[i].unicode());
        if (twin == 0)
            continue;
        if (mapped.isNull())
            mapped = text.toString();
        mapped[i] = QChar(twin);
    }
    const QStringView source = mapped.isNull() ? text : QStringView(mapped);

    // At most two bytes a UTF-16 unit.
    QByteArray bytes(source.size() * 2, Qt::Uninitialized);
    qsizetype used = 0;
    const char* begin = reinterpret_cast<const char*>(source.utf16());
    const char* in = begin;
    Converter converter(kCodePage, kUtf16);
    if (converter.convert(in, size_t(source.size()) * 2, bytes, used) != 0) {
        // iconv stops at the first unit it cannot take: a character CP932
        // lacks (EILSEQ), or a high surrogate ending the text (EINVAL).
        const qsizetype pos = qMin((in - begin) / 2, source.size() - 1);
        const char16_t c = source[pos].unicode();
        char32_t bad = c;
        if (QChar::isHighSurrogate(c) && pos + 1 < source.size() &&
            source[pos + 1].isLowSurrogate())
            bad = QChar::surrogateToUcs4(c, source[pos + 1].unicode());
        result.errorLine = lineAt(source.utf16(), pos);
        result.badChar = bad;
        return result;
    }
    bytes.truncate(used);

    // glibc also takes a few characters CP932 does not have and writes a
    // look-alike (U+203E OVERLINE becomes '~'). Reading the bytes back finds
    // them: every character must come back as itself.
    const DecodeResult back = decodeCp932(bytes);
    if (!back.ok || back.text != source) {
        qsizetype pos = 0;
        while (pos < source.size() && pos < back.text.size() && back.text[pos] == source[pos])
            ++pos;
        pos = qMin(pos, source.size() - 1);
        result.errorLine = lineAt(source.utf16(), pos);
        result.badChar = source[pos].unicode();
        return result;
    }
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace text
