#include "tallyra/files/ReceiptTextFile.h"

namespace tallyra {

namespace {

// True when every line ends with CR LF already, as in the files the suite writes.
bool hasOnlyCrLf(QStringView s)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'\r') {
            if (i + 1 >= n || s[i + 1] != u'\n')
                return false;
            ++i;
        } else if (c == u'\n') {
            return false;
        }
    }
    return true;
}

} // namespace

QString toEditorText(QString fileText)
{
    if (hasOnlyCrLf(fileText)) {
        // The common case needs no copy of a text that may be many megabytes.
        if (fileText.endsWith(u"\r\n"))
            fileText.chop(2);
        return fileText;
    }
    QString out;
    out.reserve(fileText.size());
    const qsizetype n = fileText.size();
    qsizetype start = 0; // first character not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = fileText[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out.append(fileText.mid(start, i - start));
        out.append(u"\r\n");
        if (c == u'\r' && i + 1 < n && fileText[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(fileText.mid(start));
    if (out.endsWith(u"\r\n"))
        out.chop(2);
    return out;
}

text::TextReadResult readReceiptText(const QString& path)
{
    text::TextReadResult r = text::readTextFile(path);
    if (r.ok())
        r.text = toEditorText(std::move(r.text));
    return r;
}

text::TextWriteResult writeReceiptText(const QString& path, QStringView editorText)
{
    QString content;
    content.reserve(editorText.size() + 2);
    content.append(editorText);
    content.append(u"\r\n");
    return text::writeTextFile(path, content);
}

} // namespace tallyra
