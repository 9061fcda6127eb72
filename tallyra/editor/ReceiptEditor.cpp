#include "ReceiptEditor.h"

#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextDocument>
#include <QUrl>

namespace tallyra {

QString withBackslashYen(QString text)
{
    text.replace(QChar(0x00A5), QChar(u'\\'));
    return text;
}

ReceiptEditor::ReceiptEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("TextDsp"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAcceptDrops(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_edited = true; });
}

QString ReceiptEditor::editorText() const
{
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void ReceiptEditor::setEditorText(const QString& crlfText)
{
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A fresh document filled before the editor lays it out: for a text of
    // years of receipts this takes a third less time than setPlainText, whose
    // layout follows every inserted line.
    auto* filled = new QTextDocument(this);
    filled->setDocumentLayout(new QPlainTextDocumentLayout(filled));
    filled->setDefaultFont(font());
    filled->setPlainText(text);
    // The editor's first document goes with setDocument; the ones made here
    // are ours to delete.
    const QPointer<QTextDocument> previous = document();
    setDocument(filled);
    if (previous && previous->parent() == this)
        delete previous;
    Q_EMIT textChanged();
}

QString ReceiptEditor::selectedEditorText() const
{
    // The selection holds paragraph separators where lines break.
    return textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}

void ReceiptEditor::keyPressEvent(QKeyEvent* event)
{
    if (!m_composing && event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12 &&
        event->modifiers() == Qt::NoModifier) {
        Q_EMIT functionKeyPressed(event->key() - Qt::Key_F1);
        event->accept();
        return;
    }
    m_edited = false;
    typeKey(event);
    if (m_edited)
        Q_EMIT textTyped(!event->text().isEmpty() && event->text().front().isPrint());
}

void ReceiptEditor::typeKey(QKeyEvent* event)
{
    if (event->text().contains(QChar(0x00A5))) {
        insertPlainText(withBackslashYen(event->text()));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ReceiptEditor::inputMethodEvent(QInputMethodEvent* event)
{
    m_composing = !event->preeditString().isEmpty();
    m_edited = false;
    if (event->commitString().contains(QChar(0x00A5))) {
        QInputMethodEvent changed(event->preeditString(), event->attributes());
        changed.setCommitString(withBackslashYen(event->commitString()), event->replacementStart(),
                                event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&changed);
    } else {
        QPlainTextEdit::inputMethodEvent(event);
    }
    if (m_edited && !event->commitString().isEmpty())
        Q_EMIT textTyped(true);
}

void ReceiptEditor::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertPlainText(withBackslashYen(source->text()));
}

namespace {

// Only files are taken, as a copy; dragged text is not.
void acceptFilesOnly(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

void ReceiptEditor::dragEnterEvent(QDragEnterEvent* event)
{
    acceptFilesOnly(event);
}

void ReceiptEditor::dragMoveEvent(QDragMoveEvent* event)
{
    acceptFilesOnly(event);
}

void ReceiptEditor::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    if (!paths.isEmpty())
        Q_EMIT filesDropped(paths);
}

void ReceiptEditor::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    Q_EMIT mouseReleased();
}

} // namespace tallyra
