/*
 * Buffers JSON text and hands it to OutputCheck a megabyte at a time. Every value method first
 * calls separate, which adds no comma after a key and puts one before all but the first value of a
 * container. When indented, separate also starts a new line at the current depth, and open and
 * close keep m_depth and m_first in step.
 */
#include "tallyra/cli/JsonStream.h"

#include <charconv>
#include <cmath>

namespace tallyra::cli {

void JsonStream::put(char c)
{
    m_buffer.append(c);
    if (m_buffer.size() >= (1 << 20))
        flush();
}

void JsonStream::put(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_buffer.size() >= (1 << 20))
        flush();
}

bool JsonStream::flush()
{
    const bool written = m_output.write(m_buffer);
    m_buffer.clear();
    // Each flush also flushes the FILE, so a failure shows as soon as the buffer is written.
    return m_output.finish() && written;
}

void JsonStream::newLine()
{
    if (!m_indented)
        return;
    put('\n');
    for (int i = 0; i < m_depth; ++i)
        put("    ");
}

void JsonStream::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first)
        put(',');
    m_first = false;
    if (m_depth > 0)
        newLine();
}

void JsonStream::open(char c)
{
    separate();
    put(c);
    ++m_depth;
    m_first = true;
}

void JsonStream::close(char c)
{
    --m_depth;
    newLine();
    put(c);
    m_first = false;
}

void JsonStream::key(QStringView name)
{
    value(name);
    put(m_indented ? QByteArrayView(": ") : QByteArrayView(":"));
    m_afterKey = true;
}

void JsonStream::value(QStringView s)
{
    value(Utf8{s.toUtf8()});
}

void JsonStream::value(Utf8 s)
{
    separate();
    put('"');
    for (const char c : s.bytes) {
        switch (c) {
        case '"': put("\\\""); break;
        case '\\': put("\\\\"); break;
        case '\b': put("\\b"); break;
        case '\f': put("\\f"); break;
        case '\n': put("\\n"); break;
        case '\r': put("\\r"); break;
        case '\t': put("\\t"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                // Only bytes 0x00 to 0x1f reach here, so the six bytes written hold the whole
                // escape.
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                put(QByteArrayView(esc, 6));
            } else {
                put(c);
            }
        }
    }
    put('"');
}

void JsonStream::value(double v)
{
    separate();
    // NaN and infinities have no JSON form and are written as null.
    if (!std::isfinite(v)) {
        put("null");
        return;
    }
    char digits[64];
    // Whole amounts and counts as integers: what a script compares them with.
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    // Fractions in positional digits too (a change of 0.0001, not 1e-04);
    // only what is too small for that keeps the exponent.
    constexpr double smallestPositional = 1e-9;
    const double size = std::fabs(v);
    // For example 2000000.0 prints as 2000000, 0.0001 as 0.0001, and 1e-12 keeps its exponent.
    // 1e20 is whole but above 2^53, so it takes the shortest form, 1e+20.
    const auto r = std::trunc(v) == v && size <= exactIntegers
                       ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v))
                   : size >= smallestPositional && size <= exactIntegers
                       ? std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed)
                       : std::to_chars(digits, digits + sizeof digits, v);
    put(QByteArrayView(digits, r.ptr - digits));
}

void JsonStream::boolean(bool b)
{
    separate();
    put(b ? QByteArrayView("true") : QByteArrayView("false"));
}

void JsonStream::null()
{
    separate();
    put("null");
}

} // namespace tallyra::cli
