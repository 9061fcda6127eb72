#pragma once
// The one rule for where a whole file may be written.

#include <QString>

namespace text {

// Why `output` must not be replaced by a newly written file, as a message
// naming it; empty when it may be. A file that does not exist yet may be
// written. Refused: a folder, a device, a FIFO or a socket (writing would put
// a regular file in its place), and the file `input` (the text the output is
// made from) however either path is written: the same device and inode, links
// followed.
QString outputPathProblem(const QString& output, const QString& input = QString());

} // namespace text
