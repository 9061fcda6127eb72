/*
 * Colours the editor's lines by their readings through per-block layout formats, leaving the text
 * untouched. A LineReadingCache reads lines through two callables on the current document;
 * onContentsChange tells it what changed and marks the blocks it names as uncoloured (user state
 * -1). colourVisibleLines formats only on-screen blocks not yet Coloured, so the user state
 * records which blocks are current. Palette, settings and document changes clear the marks and
 * colour again.
 */
#include "tallyra/editor/ReadingHighlighter.h"

#include "tallyra/editor/ReceiptEditor.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace tallyra {

namespace {

// A block's user state once its colours match its reading.
constexpr int Coloured = 1;

// The foreground is always set, bold only when asked, and italic is set either way.
QTextCharFormat colour(const QColor& c, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(c);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}

} // namespace

ReadingHighlighter::ReadingHighlighter(ReceiptEditor* editor, const Settings& settings)
    : QObject(editor), m_editor(editor),
      m_cache({[editor] { return editor->document()->blockCount(); },
               [editor](int line) { return editor->document()->findBlockByNumber(line).text(); }},
              settings)
{
    // A text loaded anew comes in a new document.
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        // setEditorText swaps in a fresh document and then emits textChanged, so a differing
        // pointer is how a new document is noticed.
        if (m_editor->document() != m_document)
            attachToDocument();
    });
    // This fires on scrolling and repaints, so lines that come into view get their colours.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { colourVisibleLines(); });
    m_colours = LineColours::on(background());
    // The page the text is drawn on takes the editor's palette after the editor.
    m_page = editor->viewport();
    m_page->installEventFilter(this);
    attachToDocument();
}

QColor ReadingHighlighter::background() const
{
    const QWidget* page = m_editor->viewport();
    return page->palette().color(page->backgroundRole());
}

// A palette of the desktop's or of the window's own may bring another
// background: the colours are chosen for it anew. The page is compared by
// the pointer kept, not asked of the editor: the page's last events come
// while the editor is being destroyed.
bool ReadingHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && watched == m_page) {
        const LineColours colours = LineColours::on(background());
        if (colours != m_colours) {
            m_colours = colours;
            recolourAll();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReadingHighlighter::recolourAll()
{
    // Clearing first drops every Coloured mark, so each visible line is formatted anew with the
    // new colours.
    clearAllColours();
    colourVisibleLines();
    m_editor->viewport()->update();
}

void ReadingHighlighter::attachToDocument()
{
    // The old document's signals must stop reaching onContentsChange, whose block arithmetic
    // refers to the current document.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = m_editor->document();
    connect(m_document, &QTextDocument::contentsChange, this,
            &ReadingHighlighter::onContentsChange);
    // This is the baseline onContentsChange compares against to learn how many lines a change
    // added or removed.
    m_blockCount = m_document->blockCount();
    m_cache.reset();
    colourVisibleLines();
}

void ReadingHighlighter::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        colourVisibleLines();
    else
        clearAllColours();
    m_editor->viewport()->update();
}

void ReadingHighlighter::settingsChanged()
{
    m_cache.reset();
    recolourAll();
}

void ReadingHighlighter::onContentsChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const int count = m_document->blockCount();
    // With 10 blocks before and a newline typed inside block 3: count is 11, first 3, last 4, so
    // linesNow is 2 and linesBefore is 2 - (11 - 10) = 1.
    const int first = m_document->findBlock(position).blockNumber();
    const QTextBlock lastBlock = m_document->findBlock(position + added);
    const int last = lastBlock.isValid() ? lastBlock.blockNumber() : count - 1;
    const int linesNow = last - first + 1;
    const int linesBefore = linesNow - (count - m_blockCount);
    m_blockCount = count;
    const auto [from, to] = m_cache.linesChanged(first, linesBefore, linesNow);
    // Lines read anew get their colours again when they are on screen.
    for (QTextBlock b = m_document->findBlockByNumber(from); b.isValid() && b.blockNumber() <= to;
         b = b.next())
        b.setUserState(-1);
    colourVisibleLines();
}

void ReadingHighlighter::colourVisibleLines()
{
    if (!m_enabled || !m_document)
        return;
    // The blocks under the viewport's top-left and bottom-left corners bound the lines on screen.
    const QTextBlock top = m_editor->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock bottom =
        m_editor->cursorForPosition(QPoint(0, m_editor->viewport()->height())).block();
    bool changed = false;
    for (QTextBlock b = top; b.isValid() && b.blockNumber() <= bottom.blockNumber(); b = b.next()) {
        if (b.userState() == Coloured)
            continue;
        b.layout()->setFormats(
            formatsFor(m_cache.reading(b.blockNumber()), b.length() - 1, m_colours));
        b.setUserState(Coloured);
        changed = true;
    }
    if (changed)
        m_editor->viewport()->update();
}

void ReadingHighlighter::clearAllColours()
{
    for (QTextBlock b = m_document->firstBlock(); b.isValid(); b = b.next()) {
        if (b.userState() != Coloured)
            continue;
        b.layout()->clearFormats();
        b.setUserState(-1);
    }
}

QList<QTextLayout::FormatRange> ReadingHighlighter::formatsFor(const LineReading& r, int length,
                                                               const LineColours& colours)
{
    QList<QTextLayout::FormatRange> ranges;
    const auto whole = [&](const QTextCharFormat& f) { ranges.push_back({0, length, f}); };
    const auto piece = [&](LineSpan s, const QTextCharFormat& f) {
        // A span reaching past the line's end is dropped, so a reading that no longer fits the
        // text formats nothing out of range.
        if (!s.isEmpty() && s.start + s.length <= length)
            ranges.push_back({s.start, s.length, f});
    };
    switch (r.role) {
    case LineRole::Store: whole(colour(colours.store, true)); break;
    case LineRole::Date: whole(colour(colours.date)); break;
    case LineRole::Time: whole(colour(colours.time)); break;
    case LineRole::Item:
    case LineRole::Income:
    case LineRole::Discount:
        // Income and discount lines take a colour over the whole line first; item lines keep the
        // default, and the spans below follow in every case.
        if (r.role == LineRole::Income)
            whole(colour(colours.income));
        if (r.role == LineRole::Discount)
            whole(colour(colours.discount));
        piece(r.category, colour(colours.category));
        piece(r.amount, colour(colours.amount, true));
        piece(r.quantity, colour(colours.quantity));
        piece(r.taxLabel, colour(colours.taxLabel, false, true));
        break;
    case LineRole::Comment: whole(colour(colours.comment, false, true)); break;
    case LineRole::CarryOver: whole(colour(colours.carryOver, false, true)); break;
    case LineRole::Unread: {
        QTextCharFormat f = colour(colours.unread);
        f.setUnderlineStyle(QTextCharFormat::DotLine);
        whole(f);
        break;
    }
    case LineRole::Blank: break;
    }
    return ranges;
}

} // namespace tallyra
