#include "OutputPath.h"

#include "FileBytes.h"

#include <QFile>

#include <sys/stat.h>

namespace text {

QString outputPathProblem(const QString& output, const QString& input)
{
    struct stat out {};
    // What does not exist yet (or cannot be looked at) is left to the writer,
    // which says why it cannot make it.
    if (::stat(QFile::encodeName(output).constData(), &out) != 0)
        return {};
    if (!S_ISREG(out.st_mode))
        return QStringLiteral("%1 は%2書き出せるのは通常のファイルだけです。")
            .arg(output, notRegularFileReason(out.st_mode));
    struct stat in {};
    if (!input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &in) == 0 &&
        in.st_dev == out.st_dev && in.st_ino == out.st_ino)
        return QStringLiteral("%1 は元のテキストファイルと同じファイルです。"
                              "別のファイルに書き出してください。")
            .arg(output);
    return {};
}

} // namespace text
