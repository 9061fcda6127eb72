/*
 * Checks whether a path may be replaced by a newly written file, and finds where a write through
 * symbolic links lands. The output is looked up once with stat, and each input is compared against
 * it by device and inode, so different spellings of the same file are still caught. The
 * single-input form just wraps the list form.
 */
#include "common/text/OutputPath.h"

#include "common/text/FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace text {

namespace {

// True only when `path` names the file already looked up as `out`; stat follows links on both
// sides. An empty path or a failed stat gives false, which is how empty entries are passed over.
bool isFile(const struct stat& out, const QString& path)
{
    struct stat in {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &in) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

} // namespace

QString outputPathProblem(const QString& output, const QString& input)
{
    return outputPathProblem(output, QStringList{input});
}

QString outputPathProblem(const QString& output, const QStringList& inputs)
{
    struct stat out {};
    // What does not exist yet (or cannot be looked at) is left to the writer,
    // which says why it cannot make it.
    if (::stat(QFile::encodeName(output).constData(), &out) != 0)
        return {};
    if (!S_ISREG(out.st_mode))
        return QStringLiteral("%1 は%2書き出せるのは通常のファイルだけです。")
            .arg(output, notRegularFileReason(out.st_mode));
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (!isFile(out, inputs[i]))
            continue;
        // Index 0 is the text the output is made from, so its message does not repeat its path.
        if (i == 0)
            return QStringLiteral("%1 は元のテキストファイルと同じファイルです。"
                                  "別のファイルに書き出してください。")
                .arg(output);
        return QStringLiteral("%1 は読み込むファイル %2 と同じファイルです。"
                              "別のファイルに書き出してください。")
            .arg(output, inputs[i]);
    }
    return {};
}

QString writtenFile(const QString& path)
{
    QString target = path;
    // At most 40 hops, so a cycle of links still ends; the path reached at that point is returned
    // as it stands.
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

} // namespace text
