/*
 * Works out the names the text file commands use from a path, with '/' as the only separator. A
 * path without '/' counts as a new text: saveDialogStart returns empty for it, and openDialogStart
 * and both pdfDialogStart overloads build on that result.
 */
#include "tallyra/files/TextFileNames.h"

namespace tallyra {
namespace {

QString fileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace

QString saveAsPath(const QString& chosen)
{
    const QString upper = chosen.toUpper();
    // Example: "/home/u/.local/notes" has no dot in "notes", so it gains ".txt";
    // "/home/u/exportcsv" ends in CSV and is kept as chosen.
    if (!fileName(chosen).contains(u'.') && !upper.endsWith(u"TXT") && !upper.endsWith(u"CSV"))
        return chosen + QStringLiteral(".txt");
    return chosen;
}

bool isCsvPath(const QString& path)
{
    return path.toUpper().endsWith(u"CSV");
}

QString captionFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // A path with no '/' (such as "newfile") or one ending in '/' leaves the name empty.
    const QString name = slash < 0 ? QString() : path.mid(slash + 1);
    return name.isEmpty() ? QStringLiteral("newfile") : name;
}

QString saveDialogStart(const QString& currentFile)
{
    // "newfile" names no file: it has no folder.
    return currentFile.contains(u'/') ? currentFile : QString();
}

QString pdfDialogStart(const QString& currentFile)
{
    const QString text = saveDialogStart(currentFile);
    if (text.isEmpty())
        return QStringLiteral("newfile.pdf");
    const qsizetype slash = text.lastIndexOf(u'/');
    const qsizetype dot = text.lastIndexOf(u'.');
    // A dot in a folder's name is no extension.
    return (dot > slash + 1 ? text.left(dot) : text) + QStringLiteral(".pdf");
}

QString pdfDialogStart(const QString& currentFile, const QString& what)
{
    const QString text = pdfDialogStart(currentFile);
    if (saveDialogStart(currentFile).isEmpty())
        return what + QStringLiteral(".pdf");
    // chopped(4) drops the ".pdf" just added, so "/a/家計.txt" gives "/a/家計", then a space, `what`
    // and ".pdf".
    return text.chopped(4) + u' ' + what + QStringLiteral(".pdf");
}

QString openDialogStart(const QString& currentFile)
{
    const QString text = saveDialogStart(currentFile);
    if (text.isEmpty())
        return {};
    const qsizetype slash = text.lastIndexOf(u'/');
    // A text at the root, such as "/notes.txt", has its slash at 0; left(0) would be empty, so "/"
    // is returned instead.
    return slash == 0 ? QStringLiteral("/") : text.left(slash);
}

} // namespace tallyra
