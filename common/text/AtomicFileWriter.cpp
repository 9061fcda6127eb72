#include "common/text/AtomicFileWriter.h"

#include "common/text/OutputPath.h"
#include "common/text/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace text {

namespace {

// Large enough that a big text takes few calls, small enough that a failure
// is noticed near where it happened.
constexpr qint64 kChunkSize = 1 << 20;

// The temporary copy's name: the target's, hidden, with a random ending.
QString temporaryPrefix(const QString& fileName)
{
    return u'.' + fileName.left(40) + u'.';
}

// Removes the temporary copies of `fileName` that a writer killed before it
// could finish left in `folder`. A copy is stale when it is named as the
// writer names them, is this user's, and can be locked: a live writer holds
// the lock on its copy until it is renamed or removed.
void removeStaleTemporaries(const QString& folder, const QString& fileName)
{
    const QString prefix = temporaryPrefix(fileName);
    static const QRegularExpression ending(QStringLiteral("^[0-9a-f]{8}$"));
    // Every name is looked at: a wildcard would take brackets in the text's
    // name for a pattern.
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !ending.match(name.mid(prefix.size())).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {
        }, named{};
        // Still the file of that name (not replaced meanwhile), a regular
        // file of ours, and no writer holds it.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace

// The temporary file beside the target: removed again unless it was renamed.
struct AtomicFileWriter::Temporary {
    QByteArray name;
    int fd = -1;
    // A second handle on the same open file, holding the lock from creation
    // until the file is renamed or removed, past the close that checks the write.
    int lockFd = -1;

    ~Temporary()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
        if (lockFd >= 0)
            ::close(lockFd);
    }

    // Created like any new file (0666 less the umask) and locked for as long
    // as it is written, which tells a later writer that it is no leftover.
    bool create(const QString& folder, const QString& fileName)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString candidate =
                QStringLiteral("%1/%2%3")
                    .arg(folder, temporaryPrefix(fileName))
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            const QByteArray encoded = QFile::encodeName(candidate);
            fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno != EEXIST)
                    return false;
                continue;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                name = encoded;
                lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
                return lockFd >= 0;
            }
            // Another writer's clean-up took it for a leftover in the instant
            // before the lock and removes it: another name is safer.
            ::close(fd);
            fd = -1;
        }
        errno = EEXIST;
        return false;
    }

    // Renamed over the target: nothing is left to remove.
    void keep() { name.clear(); }
};

bool AtomicFileWriter::write(const QString& path, const QByteArray& bytes)
{
    bool given = false;
    return writePieces(path, [&](QByteArray& piece) {
        if (given)
            return false;
        piece = bytes;
        given = true;
        return true;
    });
}

bool AtomicFileWriter::fail(const QString& step, int errorNumber)
{
    m_error = step.isEmpty() ? systemReason(errorNumber)
                             : step + QStringLiteral(": ") + systemReason(errorNumber);
    return false;
}

bool AtomicFileWriter::writePieces(const QString& path,
                                   const std::function<bool(QByteArray&)>& next)
{
    m_error.clear();
    if (path.isEmpty())
        return fail(QString(), ENOENT);
    const QString target = writtenFile(path);
    // Writing over a folder, a device or a FIFO would put a regular file in
    // its place.
    const QString problem = outputPathProblem(target);
    if (!problem.isEmpty()) {
        m_error = problem;
        return false;
    }
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    // A file its owner made read-only is not silently replaced by someone
    // else's rename.
    if (replacing && ::access(targetName.constData(), W_OK) != 0)
        return fail(QStringLiteral("書き込めません"), errno);

    Temporary temporary;
    if (!temporary.create(targetInfo.absolutePath(), targetInfo.fileName()))
        return fail(QStringLiteral("書き込めません"), errno);

    // Set before any byte is written, so that no one the final bits keep
    // out can read the content meanwhile.
    if (m_access || replacing) {
        const uid_t owner = m_access ? uid_t(m_access->owner) : old.st_uid;
        const gid_t group = m_access ? gid_t(m_access->group) : old.st_gid;
        const mode_t mode = m_access ? mode_t(m_access->mode) : old.st_mode;
        // The owner first: changing it can clear the set-id bits that the
        // mode then puts back. Only root may give a file away; anyone else
        // keeps their own ownership, but may still hand it to a group of theirs.
        if ((owner != ::geteuid() || group != ::getegid()) &&
            ::fchown(temporary.fd, owner, group) != 0) {
            if (errno != EPERM)
                return fail(QStringLiteral("書き込めません"), errno);
            if (::fchown(temporary.fd, uid_t(-1), group) != 0 && errno != EPERM)
                return fail(QStringLiteral("書き込めません"), errno);
        }
        if (::fchmod(temporary.fd, mode & 07777) != 0)
            return fail(QStringLiteral("書き込めません"), errno);
    }

    QByteArray piece;
    while (next(piece)) {
        const char* data = piece.constData();
        const qint64 total = piece.size();
        for (qint64 at = 0; at < total;) {
            const qint64 want = std::min(kChunkSize, total - at);
            const qint64 written = writeChunk(temporary.fd, data + at, want);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return fail(QString(), errno);
            // A short count is what a full disk gives first; the next call
            // says why. Nothing taken at all is a full disk too.
            if (written == 0)
                return fail(QString(), ENOSPC);
            at += written;
        }
    }

    // The data must be on the disk before the name points at them: otherwise
    // a crash soon after can leave an empty or cut file under the old name.
    if (syncFile(temporary.fd) != 0)
        return fail(QStringLiteral("ディスクへの書き込みに失敗しました"), errno);
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0)
        return fail(QStringLiteral("ディスクへの書き込みに失敗しました"), errno);
    if (::rename(temporary.name.constData(), targetName.constData()) != 0)
        return fail(QStringLiteral("ファイルを置き換えられません"), errno);
    temporary.keep();
    removeStaleTemporaries(targetInfo.absolutePath(), targetInfo.fileName());

    // The rename itself lives in the folder, which must reach the disk too.
    const int folder = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return fail(QStringLiteral("フォルダーの更新をディスクに書き込めませんでした"), errno);
    const int synced = syncFolder(folder);
    const int syncError = errno;
    ::close(folder);
    if (synced != 0)
        return fail(QStringLiteral("フォルダーの更新をディスクに書き込めませんでした"), syncError);
    return true;
}

qint64 AtomicFileWriter::writeChunk(int fd, const char* data, qint64 size)
{
    return ::write(fd, data, std::size_t(size));
}

int AtomicFileWriter::syncFile(int fd)
{
    return ::fdatasync(fd);
}

int AtomicFileWriter::syncFolder(int fd)
{
    return ::fsync(fd);
}

} // namespace text
