#pragma once
// The add-in programs: every other executable of the program folder.

#include <QString>
#include <QStringList>

namespace tallyra {

// The row shown when the folder holds no add-in.
inline constexpr char16_t NoAddinsRow[] = u"(なし)";

// The names of the executable regular files in `folder`, sorted by name,
// without `ownName` (compared ignoring letter case).
QStringList listAddins(const QString& folder, const QString& ownName);

struct AddinStart {
    bool started = false;
    QString message; // what went wrong, for the user
};

// Starts the add-in `name` of `folder` without waiting for it, with
// `dataFile` (the receipt.dat Tallyra writes) as its only argument. The path
// goes to the program as one argument, never through a shell.
AddinStart startAddin(const QString& folder, const QString& name, const QString& dataFile);

} // namespace tallyra
