#pragma once
// What Tallyra settles before its window opens: that it runs only once, and
// which text it opens.

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace tallyra {

// The name of the file a text without a file is known by.
inline const QString NewFile = QStringLiteral("newfile");

// Held for the whole run: a second start finds the lock taken and ends at once.
class SingleInstance {
public:
    // Takes the lock in the program folder; false when another instance holds it.
    bool acquire(const QString& programFolder);

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The text to open at start-up: the command line's arguments joined with
// spaces (a path with spaces may come in pieces), else the last-used file,
// else NewFile.
QString startUpFile(const QStringList& arguments, const QString& lastUsedFile);

} // namespace tallyra
