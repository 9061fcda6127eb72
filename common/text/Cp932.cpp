#include "common/text/Cp932.h"

#include "common/text/LargeBuffer.h"

#include <QVarLengthArray>
#include <QtGlobal>

#include <vector>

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

namespace {

// What each byte and byte pair of the code page reads as, asked of iconv once
// so that the table is iconv's CP932 exactly; reading a file then costs a
// table look-up a character instead of iconv's two conversion steps.
class DecodeTable {
public:
    static constexpr char16_t Invalid = 0xFFFF; // no CP932 character reads as U+FFFF
    static constexpr char16_t Lead = 0xFFFE;    // the first byte of a pair

    DecodeTable()
    {
        Converter converter(kUtf16, kCodePage);
        const auto decodeOne = [&](const char* bytes, size_t size) -> char16_t {
            QVarLengthArray<char16_t, 2> buffer(2);
            qsizetype used = 0;
            const char* in = bytes;
            if (converter.convert(in, size, buffer, used) != 0 || used != 1)
                return Invalid;
            return buffer[0];
        };
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const char16_t single = decodeOne(&c, 1);
            m_single[b] = single;
            if (single != Invalid)
                continue;
            // A byte that is no character on its own may begin a pair.
            bool lead = false;
            for (int t = 0; t < 256; ++t) {
                const char pair[2] = {c, char(t)};
                const char16_t u = decodeOne(pair, 2);
                m_pair[(b << 8) | t] = u;
                lead = lead || u != Invalid;
            }
            if (lead)
                m_single[b] = Lead;
        }
        for (const char16_t u : m_single)
            if (u != Invalid && u != Lead)
                m_readsAs[u] = true;
        for (const char16_t u : m_pair)
            if (u != Invalid)
                m_readsAs[u] = true;
    }

    char16_t single(unsigned char b) const { return m_single[b]; }
    bool readsAs(char16_t c) const { return m_readsAs[c]; }
    char16_t pair(unsigned char lead, unsigned char trail) const
    {
        return m_pair[(unsigned(lead) << 8) | trail];
    }

private:
    char16_t m_single[256];
    std::vector<char16_t> m_pair = std::vector<char16_t>(65536, Invalid);
    std::vector<bool> m_readsAs = std::vector<bool>(65536, false);
};

const DecodeTable& decodeTable()
{
    static const DecodeTable table;
    return table;
}

} // namespace

bool isCp932Character(char16_t c)
{
    return decodeTable().readsAs(c) || twinOf(c) != 0;
}

DecodeResult decodeCp932(QByteArrayView bytes)
{
    DecodeResult result;
    const DecodeTable& table = decodeTable();
    // Every CP932 character lies in the BMP, so one byte never gives more
    // than one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    adviseLargeBuffer(text.data(), std::size_t(text.size()) * sizeof(char16_t));
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype used = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = table.single(in[i]);
        if (u == DecodeTable::Lead) {
            // A lead byte cut off at the end is as bad as an invalid pair.
            u = i + 1 < n ? table.pair(in[i], in[i + 1]) : DecodeTable::Invalid;
            if (u != DecodeTable::Invalid)
                ++i;
        }
        if (u == DecodeTable::Invalid) {
            // Nothing of the text is kept.
            result.errorLine = lineAt(bytes.data(), i);
            return result;
        }
        out[used++] = u;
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

    // Plain ASCII is the same bytes in CP932 ("\\" is 0x5C, "~" is 0x7E):
    // dates, times and amounts skip the converter.
    qsizetype ascii = 0;
    while (ascii < text.size() && text[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == text.size()) {
        result.ok = true;
        result.bytes = text.toLatin1();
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
