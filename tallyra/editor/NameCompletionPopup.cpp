#include "tallyra/editor/NameCompletionPopup.h"

#include "tallyra/editor/ReceiptEditor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace tallyra {
namespace {

constexpr int VisibleRows = 8;

} // namespace

NameCompletionPopup::NameCompletionPopup(ReceiptEditor* editor, const Settings& settings)
    : QListWidget(editor), m_editor(editor), m_window(editor->window()), m_settings(settings)
{
    setObjectName(QStringLiteral("NameCompletion"));
    // A window of its own so that it may reach past the editor's edge, yet one
    // that is never activated: the editor and the input method keep the keys.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain); // a window without a frame of its own
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);

    m_reread.setSingleShot(true);
    m_reread.setInterval(RereadDelayMs);
    connect(&m_reread, &QTimer::timeout, this, [this] {
        // A long text still coming in is read once it is all in.
        if (m_editor->isLoading())
            m_reread.start();
        else if (m_namesStale || !m_names || m_namesDocument != m_editor->document())
            rereadNames();
    });
    connect(editor, &ReceiptEditor::textTyped, this, &NameCompletionPopup::onTextTyped);
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        m_namesStale = true;
        // A text opened is read for names in the first pause after it shows,
        // so that the first list opens at once.
        if (m_editor->document() != m_namesDocument)
            m_reread.start();
    });
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this,
            &NameCompletionPopup::onCaretMoved);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setCurrentItem(item);
        takeHighlighted();
    });
    editor->installEventFilter(this);
    if (m_window != editor)
        m_window->installEventFilter(this);
}

void NameCompletionPopup::onTextTyped(bool inserted)
{
    // Names are read in the pauses of typing, so that they are mostly ready
    // before a list needs them.
    m_reread.start();
    // Typing opens the list; taking characters out only narrows or widens a list that shows.
    if (inserted || isVisible())
        offerNamesAtCaret();
}

void NameCompletionPopup::onCaretMoved()
{
    if (!isVisible())
        return;
    // Typing moves the caret along the same name; anything else closes the list.
    const CompletionContext now = contextAtCaret();
    if (m_editor->textCursor().blockNumber() != m_shownBlock || now.kind != m_shownContext.kind ||
        now.start != m_shownContext.start)
        hide();
}

CompletionContext NameCompletionPopup::contextAtCaret() const
{
    const QTextCursor c = m_editor->textCursor();
    if (c.hasSelection())
        return {};
    const QTextBlock block = c.block();
    const QTextBlock previous = block.previous();
    const bool opensBlock = !previous.isValid() || previous.text().isEmpty();
    return completionContextAt(block.text(), c.positionInBlock(), opensBlock);
}

void NameCompletionPopup::offerNamesAtCaret()
{
    const CompletionContext context =
        m_editor->isComposing() ? CompletionContext{} : contextAtCaret();
    if (context.kind == NameKind::None) {
        hide();
        return;
    }
    const NameCompletion& lists = names();
    const QStringList found = lists.candidates(context, MostOffered);
    if (found.isEmpty()) {
        hide();
        return;
    }
    clear();
    for (const QString& name : found) {
        // Shown as it will be typed: an item name with the category it brings.
        auto* item = new QListWidgetItem(lists.completionFor(context, name).text, this);
        item->setData(Qt::UserRole, name);
    }
    setCurrentRow(0);
    m_movedInList = false;
    m_shownContext = context;
    m_shownBlock = m_editor->textCursor().blockNumber();
    placeBelowTypedName();
    show();
}

const NameCompletion& NameCompletionPopup::names()
{
    // Another text (a file opened) gets its own names at once; the same text,
    // changed by typing, makes do with the names read before until the pause.
    if (!m_names || m_namesDocument != m_editor->document())
        rereadNames();
    return *m_names;
}

void NameCompletionPopup::rereadNames()
{
    m_reread.stop();
    m_names = NameCompletion::fromText(m_editor->editorText(), m_settings);
    m_namesDocument = m_editor->document();
    m_namesStale = false;
}

void NameCompletionPopup::takeHighlighted()
{
    const QListWidgetItem* item = currentItem();
    if (!item || !m_names || contextAtCaret() != m_shownContext) {
        hide();
        return;
    }
    const CompletionEdit edit =
        m_names->completionFor(m_shownContext, item->data(Qt::UserRole).toString());
    hide();
    QTextCursor c = m_editor->textCursor();
    const int lineStart = c.block().position();
    c.setPosition(lineStart + int(edit.start));
    c.setPosition(lineStart + int(edit.end), QTextCursor::KeepAnchor);
    c.insertText(edit.text);
    m_editor->setTextCursor(c);
}

void NameCompletionPopup::placeBelowTypedName()
{
    setFont(m_editor->font());
    QTextCursor nameStart = m_editor->textCursor();
    nameStart.setPosition(nameStart.block().position() + int(m_shownContext.start));
    const QRect at = m_editor->cursorRect(nameStart);
    const int rows = std::min(count(), VisibleRows);
    const int frame = 2 * frameWidth();
    const int height = rows * sizeHintForRow(0) + frame;
    const int scrollBar = count() > rows ? verticalScrollBar()->sizeHint().width() : 0;
    const int width = std::max(sizeHintForColumn(0) + frame + scrollBar, at.height() * 4);
    QPoint topLeft = m_editor->viewport()->mapToGlobal(at.bottomLeft() + QPoint(0, 1));
    // Above the line when there is no room below it.
    if (const QScreen* screen = m_editor->screen();
        screen && topLeft.y() + height > screen->availableGeometry().bottom())
        topLeft = m_editor->viewport()->mapToGlobal(at.topLeft()) - QPoint(0, height);
    setGeometry(QRect(topLeft, QSize(width, height)));
}

bool NameCompletionPopup::takesKey(const QKeyEvent* event) const
{
    if (!isVisible() || m_editor->isComposing())
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Escape: return true;
    // A name typed in full is ended with Enter: the list must not turn that
    // into another name unless the user went into it.
    case Qt::Key_Return:
    case Qt::Key_Enter: return m_movedInList;
    default: return false;
    }
}

bool NameCompletionPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor)
        return editorEvent(event) || QListWidget::eventFilter(watched, event);
    // The editor's window moved or changed: the list would float apart from the text.
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                event->type() == QEvent::Hide))
        hide();
    // The list watches its own scroll bars too: those events are the base class's.
    return QListWidget::eventFilter(watched, event);
}

bool NameCompletionPopup::editorEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The keys the list takes are not the window's shortcuts while it shows.
        if (takesKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!takesKey(key)) {
            // The line ends: the list of names for it has nothing more to offer.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                hide();
            return false;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            m_movedInList = true;
        if (key->key() == Qt::Key_Up)
            setCurrentRow(std::max(0, currentRow() - 1));
        else if (key->key() == Qt::Key_Down)
            setCurrentRow(std::min(count() - 1, currentRow() + 1));
        else if (key->key() == Qt::Key_Escape)
            hide();
        else
            takeHighlighted();
        return true;
    }
    case QEvent::InputMethod:
        // Composition has the keys until it commits; the commit offers names anew.
        if (!static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty())
            hide();
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide: hide(); return false;
    default: return false;
    }
}

} // namespace tallyra
