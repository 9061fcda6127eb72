#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace text {

// Writes a whole file through a temporary file in the same folder and renames
// it over the target, so a failure leaves the old file as it was. The data
// reach the disk before the rename and the rename reaches it after; the
// replaced file's permission bits and owner carry over. The temporary copy is
// locked while it is written; a successful write removes the unlocked copies
// of the same file that earlier writers, killed mid-write, left behind.
class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // Returns true when the file now holds exactly `bytes`; otherwise false
    // with the cause in errorString() and the target untouched (a failure to
    // record the rename in the folder, the last step, is reported although the
    // new file is already in place).
    bool write(const QString& path, const QByteArray& bytes);

    // The same for content made a piece at a time: `next` fills the buffer
    // with the next piece and returns false when there is none left. Large
    // files need not be held in memory whole.
    bool writePieces(const QString& path, const std::function<bool(QByteArray&)>& next);
    QString errorString() const { return m_error; }

    // The permission bits and owner the written file gets, instead of those
    // of the file it replaces (or a new file's defaults). The owner is set
    // where the process may; otherwise the file stays the writer's own.
    struct Access {
        unsigned mode = 0600;
        unsigned owner = 0;
        unsigned group = 0;
    };
    void setAccess(const Access& access) { m_access = access; }

protected:
    // The system calls that can fail in ways a test cannot easily cause; tests
    // override them. Each returns as the system call does: writeChunk a count
    // (short on a full disk) or -1, the others 0 or -1, with errno set.
    virtual qint64 writeChunk(int fd, const char* data, qint64 size);
    virtual int syncFile(int fd);
    virtual int syncFolder(int fd);

private:
    struct Temporary;
    bool fail(const QString& step, int errorNumber);

    QString m_error;
    std::optional<Access> m_access;
};

} // namespace text
