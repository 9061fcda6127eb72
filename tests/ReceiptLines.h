#pragma once
// Receipt texts for tests, written one line per argument.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tallyra::test {

// The lines joined with CR LF, the editor's form (no line end after the last).
inline QString receiptLines(std::initializer_list<const char16_t*> lines)
{
    QStringList parts;
    for (const char16_t* l : lines)
        parts << QString::fromUtf16(l);
    return parts.join(QStringLiteral("\r\n"));
}

} // namespace tallyra::test
