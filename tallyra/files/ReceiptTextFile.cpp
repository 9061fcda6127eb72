#include "ReceiptTextFile.h"

namespace tallyra {

QString toEditorText(QStringView fileText)
{
    QString out;
    out.reserve(fileText.size() + fileText.size() / 32);
    const qsizetype n = fileText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = fileText[i];
        if (c == u'\r') {
            if (i + 1 < n && fileText[i + 1] == u'\n')
                ++i;
            out.append(u"\r\n");
        } else if (c == u'\n') {
            out.append(u"\r\n");
        } else {
            out.append(c);
        }
    }
    if (out.endsWith(u"\r\n"))
        out.chop(2);
    return out;
}

text::TextReadResult readReceiptText(const QString& path)
{
    text::TextReadResult r = text::readTextFile(path);
    if (r.ok())
        r.text = toEditorText(r.text);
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
