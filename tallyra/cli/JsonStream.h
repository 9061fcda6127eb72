#pragma once

#include "tallyra/cli/OutputCheck.h"

#include <QByteArray>
#include <QStringView>

#include <cstdio>

namespace tallyra::cli {

// Writes JSON straight to a stream: the add-ins' totals of years of receipts
// hold a million receipts, which a document tree would hold several times over.
// Whole numbers are written as such (2000000, not 2e+06) up to 2^53.
class JsonStream {
public:
    // Compact for the large tables; Indented (four spaces a level, one value
    // a line) where people read the output.
    enum class Layout { Compact, Indented };
    explicit JsonStream(std::FILE* f, Layout layout = Layout::Compact)
        : m_output(f), m_indented(layout == Layout::Indented)
    {
    }
    ~JsonStream() { flush(); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(QStringView name);
    void value(QStringView s);
    // A string already in UTF-8, for texts written many times over.
    struct Utf8 {
        QByteArrayView bytes;
    };
    void value(Utf8 s);
    // An array of numbers.
    template <typename Values> void numbers(const Values& values)
    {
        beginArray();
        for (const auto v : values)
            value(static_cast<double>(v));
        endArray();
    }
    // "name": [one entry per element, written by `write`]
    template <typename Entries, typename Write>
    void list(QStringView name, const Entries& entries, Write write)
    {
        key(name);
        beginArray();
        for (const auto& e : entries)
            write(e);
        endArray();
    }
    // One array of the given values.
    template <typename... Values> void array(const Values&... values)
    {
        beginArray();
        (value(values), ...);
        endArray();
    }
    void value(double v);
    void value(int v) { value(static_cast<double>(v)); }
    void boolean(bool b);
    void null();

    // Ends the document with a line end and gives the command's exit status:
    // `status`, or FileError when the document did not all reach the stream.
    int finish(int status)
    {
        put('\n');
        flush();
        return m_output.exitStatus(status);
    }

private:
    bool flush();
    void separate();
    void newLine();
    void open(char c);
    void close(char c);
    void put(char c);
    void put(QByteArrayView bytes);

    OutputCheck m_output;
    QByteArray m_buffer;
    bool m_indented;
    int m_depth = 0;     // containers open
    bool m_first = true; // no value yet in the open container
    bool m_afterKey = false;
};

} // namespace tallyra::cli
