/*
 * Loads a whole regular file and hands out its bytes through one view, whether they come from a
 * private read-only memory map or from a copy read into a buffer. read() checks the path with stat
 * before opening and with fstat after, so folders, FIFOs, devices and sockets are refused with a
 * reason from notRegularFileReason() instead of being opened or read. On failure the object holds
 * a status and a system reason: ENOENT gives NotFound and any other errno gives ReadFailed. The
 * object owns the mapping; a move hands it over, and release() unmaps it on destruction or
 * reassignment.
 */
#include "common/text/FileBytes.h"

#include "common/text/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace text {

namespace {

FileBytes::Status statusOf(int errorNumber)
{
    return errorNumber == ENOENT ? FileBytes::Status::NotFound : FileBytes::Status::ReadFailed;
}

} // namespace

QString notRegularFileReason(unsigned mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("フォルダーです。");
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプ (FIFO) です。");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです。");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットです。");
    return QStringLiteral("通常のファイルではありません。");
}

FileBytes::~FileBytes()
{
    release();
}

FileBytes::FileBytes(FileBytes&& other) noexcept
{
    *this = std::move(other);
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept
{
    if (this == &other)
        return *this;
    // Any mapping this object already holds is unmapped first; overwriting the pointer would leak
    // it.
    release();
    m_status = other.m_status;
    m_reason = std::move(other.m_reason);
    m_mapped = other.m_mapped;
    m_mappedSize = other.m_mappedSize;
    m_copy = std::move(other.m_copy);
    // The source must forget the mapping, or its destructor would unmap bytes this object still
    // serves.
    other.m_mapped = nullptr;
    other.m_mappedSize = 0;
    return *this;
}

void FileBytes::release()
{
    if (m_mapped)
        munmap(m_mapped, std::size_t(m_mappedSize));
    m_mapped = nullptr;
    m_mappedSize = 0;
}

QByteArrayView FileBytes::bytes() const
{
    if (m_mapped)
        return QByteArrayView(static_cast<const char*>(m_mapped), m_mappedSize);
    return m_copy;
}

FileBytes FileBytes::read(const QString& path)
{
    FileBytes file;
    const auto fail = [&file](Status status, const QString& reason) {
        file.m_status = status;
        file.m_reason = reason;
        return std::move(file);
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a FIFO that nobody writes to waits
    // for ever, and reading a device may never end.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return fail(statusOf(errno), systemReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(Status::NotRegularFile, notRegularFileReason(st.st_mode));
    // Non-blocking, and looked at again once open: the name may have been
    // given to a FIFO in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(statusOf(errno), systemReason(errno));
    const auto closeAndFail = [&](Status status, const QString& reason) {
        ::close(fd);
        return fail(status, reason);
    };
    if (::fstat(fd, &st) != 0)
        return closeAndFail(Status::ReadFailed, systemReason(errno));
    if (!S_ISREG(st.st_mode))
        return closeAndFail(Status::NotRegularFile, notRegularFileReason(st.st_mode));

    // An empty file is never mapped; a mapping of zero bytes fails, so such a file goes to the
    // read loop.
    if (st.st_size > 0) {
        void* mapped = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            ::close(fd);
            file.m_mapped = mapped;
            file.m_mappedSize = qsizetype(st.st_size);
            file.m_status = Status::Ok;
            return file;
        }
    }
    // Files that cannot be mapped (and those the system reports as empty
    // although they are not) are read to their end.
    QByteArray copy(qsizetype(st.st_size) + 4096, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        // A file that grew past its reported size doubles the buffer each time it fills.
        if (used == copy.size())
            copy.resize(copy.size() * 2);
        const ssize_t n = ::read(fd, copy.data() + used, std::size_t(copy.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return closeAndFail(Status::ReadFailed, systemReason(errno));
        if (n == 0)
            break;
        used += n;
    }
    ::close(fd);
    // The buffer is cut back to the bytes actually read.
    copy.truncate(used);
    file.m_copy = std::move(copy);
    file.m_status = Status::Ok;
    return file;
}

} // namespace text
