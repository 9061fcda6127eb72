/*
 * Reads a file's stat record into a FileStamp; an empty path or a failed stat gives the default
 * stamp with exists false.
 */
#include "common/files/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace files {

FileStamp FileStamp::of(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace files
