#pragma once

#include <QString>
#include <QtGlobal>

namespace files {

// What a file on disk was when it was last read or written: enough to tell
// that another program (or another Tallyra) has saved it since. A save by
// renaming a new file into place changes the inode; one in place changes the
// time or the size.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // The file as it stands now (links followed); `exists` false when there is none.
    static FileStamp of(const QString& path);

    bool operator==(const FileStamp&) const = default;
};

} // namespace files
