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

struct LockOutcome {
    enum class Status {
        Acquired,
        HeldByAnother, // another Tallyra runs from this folder: this one ends
        CannotCreate,  // no lock can be made here: this one starts all the same
    };
    Status status = Status::Acquired;
    QString folder;
    QString reason; // for CannotCreate

    // What Tallyra says when it starts without the lock: the folder, why, and
    // what that means for the files it keeps there.
    QString message() const;
};

// Held for the whole run: a second start finds the lock taken and ends at once.
class SingleInstance {
public:
    // Takes the lock in `folder`, where the suite writes its files. A
    // read-only or full folder is told apart from another running instance.
    LockOutcome acquire(const QString& folder);

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The text to open at start-up: the command line's arguments joined with
// spaces (a path with spaces may come in pieces), else the last-used file,
// else NewFile.
QString startUpFile(const QStringList& arguments, const QString& lastUsedFile);

} // namespace tallyra
