#pragma once
// The one rule for where a whole file may be written.

#include <QString>
#include <QStringList>

namespace text {

// Why `output` must not be replaced by a newly written file, as a message
// naming it; empty when it may be. A file that does not exist yet may be
// written. Refused: a folder, a device, a FIFO or a socket (writing would put
// a regular file in its place), and the file `input` (the text the output is
// made from) however either path is written: the same device and inode, links
// followed.
QString outputPathProblem(const QString& output, const QString& input = QString());

// The same for a command that reads more than one file (the text, its
// settings, ...): the output may be none of them. `inputs` empty entries are
// passed over; the text comes first and is named as above, any other by its path.
QString outputPathProblem(const QString& output, const QStringList& inputs);

// Where writing `path` puts the bytes: a link is followed (and a link to a
// link), so that the file it names gets the new content and the link stays.
QString writtenFile(const QString& path);

} // namespace text
