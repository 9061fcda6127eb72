#pragma once
// Lets GoogleTest show QString and QByteArray readably when a check fails.

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Only the start of a long file: enough to see where it went wrong.
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << b.size() << " bytes " << b.left(48).toHex(' ').toStdString()
        << (b.size() > 48 ? " ..." : "");
}
