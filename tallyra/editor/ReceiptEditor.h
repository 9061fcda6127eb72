#pragma once

#include <QPlainTextEdit>

namespace tallyra {

// The text box receipts are typed into. Its text is handed out and taken in
// with CR LF line ends, the form of the files and of the reader.
class ReceiptEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReceiptEditor(QWidget* parent = nullptr);

    // The whole text, also while a long one is still coming in.
    QString editorText() const;
    // A long text shows its first lines at once and takes in the rest between
    // events, a piece at a time. Every function of this class that reads or
    // changes the text, or moves the caret in it, first takes in what is left,
    // so no caller has to; finishLoading() does only that.
    void setEditorText(const QString& crlfText);
    void finishLoading() const;
    bool isLoading() const { return !m_pending.isEmpty(); }

    // The whole text as the text box holds it (lines end in LF): positions
    // in it are caret positions.
    QString wholePlainText() const;
    // Selects `length` characters from position `at`.
    void selectRange(qsizetype at, qsizetype length);
    void selectWholeText();
    void cutSelection();
    void moveCaretToEnd();
    // Puts the caret at the start of line `line` (from 0) in the middle of
    // the view; false when the text has no such line.
    bool putCaretOnLine(int line);
    // Types `crlfText` in over the selection, as pasting does.
    void typeOverSelection(const QString& crlfText);
    // Puts `crlfText` in where the selection starts, keeping the selection's text.
    void insertBeforeSelection(const QString& crlfText);
    // Puts `text` (one line) in at the caret and leaves it selected.
    void insertSelected(const QString& text);

    // The selection with CR LF line ends.
    QString selectedEditorText() const;

    // Copying, cutting and the X11 selection take the selection as plain
    // text only: rich text of a whole year of receipts took half a second
    // (HTML and ODF versions of a 2 MB copy of the document) on every Ctrl+A.
    QMimeData* createMimeDataFromSelection() const override;

    // True while an input method is composing: our keys do nothing then.
    bool isComposing() const { return m_composing; }

Q_SIGNALS:
    void functionKeyPressed(int index); // 0 for F1 ... 11 for F12
    void filesDropped(const QStringList& paths);
    void mouseReleased();
    // A key or an input method's commit changed the text; `inserted` when it
    // typed characters in rather than only taking some out.
    void textTyped(bool inserted);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The selection as the document holds it: lines end in U+2029.
    QString selectedRawText() const;
    void typeKey(QKeyEvent* event);
    // Appends the next piece of a text coming in; returns false when done.
    bool loadNextPiece();
    void scheduleNextPiece();

    // The rest of a long text still to come: m_pending from m_pendingAt on.
    QString m_pending;
    qsizetype m_pendingAt = 0;

    bool m_composing = false;
    bool m_edited = false; // the text changed since the key or commit being handled began
};

// A Japanese keyboard layout gives U+00A5 for the yen key; the code page
// stores, and the reader reads, "\" as the yen sign.
QString withBackslashYen(QString text);

} // namespace tallyra
