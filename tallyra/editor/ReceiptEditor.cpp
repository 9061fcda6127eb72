#include "tallyra/editor/ReceiptEditor.h"

#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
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

namespace {

// A text box takes in some 300,000 lines a second: a longer text shows its
// first lines at once and takes in the rest a piece at a time between events.
constexpr int FirstPieceLines = 2000;
constexpr int PieceLines = 6000;

// Index of the line end that closes line `lines` counted from `from`, or -1.
qsizetype endOfLines(const QString& text, qsizetype from, int lines)
{
    qsizetype at = from - 1;
    for (int n = 0; n < lines; ++n) {
        at = text.indexOf(u'\n', at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

} // namespace

QString ReceiptEditor::editorText() const
{
    finishLoading();
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void ReceiptEditor::setEditorText(const QString& crlfText)
{
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype firstEnd = endOfLines(text, 0, FirstPieceLines);
    m_pending.clear();
    m_pendingAt = 0;
    // A fresh document filled before the editor lays it out: for a text of
    // years of receipts this takes a third less time than setPlainText, whose
    // layout follows every inserted line.
    auto* filled = new QTextDocument(this);
    filled->setDocumentLayout(new QPlainTextDocumentLayout(filled));
    filled->setDefaultFont(font());
    filled->setPlainText(firstEnd < 0 ? text : text.left(firstEnd));
    if (firstEnd >= 0) {
        m_pending = std::move(text);
        m_pendingAt = firstEnd; // the rest begins with its line end
        // Taking it in is no edit to undo.
        filled->setUndoRedoEnabled(false);
        scheduleNextPiece();
    }
    // The editor's first document goes with setDocument; the ones made here
    // are ours to delete.
    const QPointer<QTextDocument> previous = document();
    setDocument(filled);
    if (previous && previous->parent() == this)
        delete previous;
    Q_EMIT textChanged();
}

void ReceiptEditor::scheduleNextPiece()
{
    // One piece an event-loop turn: keys, paints and the rest go between.
    QTimer::singleShot(0, this, [this] {
        if (loadNextPiece())
            scheduleNextPiece();
    });
}

bool ReceiptEditor::loadNextPiece()
{
    if (m_pending.isEmpty())
        return false;
    qsizetype end = endOfLines(m_pending, m_pendingAt + 1, PieceLines);
    if (end < 0)
        end = m_pending.size();
    {
        // The text coming in is the file's, not a change to it.
        const QSignalBlocker quiet(this);
        QTextCursor atEnd(document());
        atEnd.movePosition(QTextCursor::End);
        atEnd.insertText(m_pending.mid(m_pendingAt, end - m_pendingAt));
    }
    m_pendingAt = end;
    if (m_pendingAt < m_pending.size())
        return true;
    m_pending.clear();
    m_pendingAt = 0;
    document()->setUndoRedoEnabled(true);
    return false;
}

void ReceiptEditor::finishLoading() const
{
    auto* self = const_cast<ReceiptEditor*>(this);
    while (self->loadNextPiece()) {
    }
}

QString ReceiptEditor::wholePlainText() const
{
    finishLoading();
    return toPlainText();
}

void ReceiptEditor::selectRange(qsizetype at, qsizetype length)
{
    finishLoading();
    QTextCursor c = textCursor();
    c.setPosition(int(at));
    c.setPosition(int(at + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void ReceiptEditor::selectWholeText()
{
    finishLoading();
    selectAll();
}

void ReceiptEditor::cutSelection()
{
    finishLoading();
    cut();
}

void ReceiptEditor::moveCaretToEnd()
{
    finishLoading();
    moveCursor(QTextCursor::End);
}

bool ReceiptEditor::putCaretOnLine(int line)
{
    finishLoading();
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return false;
    setTextCursor(QTextCursor(block));
    centerCursor();
    return true;
}

void ReceiptEditor::typeOverSelection(const QString& crlfText)
{
    finishLoading();
    insertPlainText(QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ReceiptEditor::insertBeforeSelection(const QString& crlfText)
{
    finishLoading();
    QTextCursor c = textCursor();
    c.setPosition(c.selectionStart());
    c.insertText(QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setTextCursor(c);
}

void ReceiptEditor::insertSelected(const QString& text)
{
    finishLoading();
    QTextCursor c = textCursor();
    c.clearSelection();
    const int start = c.position();
    c.insertText(text);
    c.setPosition(start, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString ReceiptEditor::selectedRawText() const
{
    finishLoading();
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    // The cursor gathers its text piece by piece, growing the result as it
    // goes; the document copies its whole text in one go, five times faster
    // on a large text. Document positions are indexes into that text.
    if (length > document()->characterCount() / 4)
        return document()->toRawText().mid(start, length);
    return cursor.selectedText();
}

QString ReceiptEditor::selectedEditorText() const
{
    // The selection holds paragraph separators where lines break.
    return selectedRawText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}

QMimeData* ReceiptEditor::createMimeDataFromSelection() const
{
    // What the text box's own plain text would be: line and paragraph
    // separators as line feeds, no-break spaces as spaces.
    QString text = selectedRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void ReceiptEditor::keyPressEvent(QKeyEvent* event)
{
    // Typed into the whole text, never into the part already in.
    finishLoading();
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
    finishLoading();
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
    finishLoading();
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
