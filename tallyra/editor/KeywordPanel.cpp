/*
 * Builds the keyword panel: a grey splitter strip at the left edge, an edit button, the slash
 * option, and one function-key tab and one name label per keyword, rebuilt by setKeywords. Mouse
 * and key handling runs through the panel's event filter, installed on the splitter, the edit
 * button and each name label. Pressing a name inserts its text through the editor and highlights
 * it; releasing either moves the caret past that text or takes it back, then gives the editor the
 * focus. Dragging the splitter only reports a width through widthDragged, while m_widthTwips
 * changes only through setWidthTwips.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/KeywordPanel.h"

#include "tallyra/editor/ReceiptEditor.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace tallyra {
namespace {

using text::twipsToPixels;

} // namespace

KeywordPanel::KeywordPanel(ReceiptEditor* editor, QWidget* parent)
    : QFrame(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("bunruikeywords"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Set, not inherited from the grey area the panel sits in.
    setBackgroundRole(QPalette::Window);

    m_splitter = new QFrame(this);
    m_splitter->setObjectName(QStringLiteral("cebterseparate"));
    m_splitter->setAutoFillBackground(true);
    QPalette grey = m_splitter->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    m_splitter->setPalette(grey);
    m_splitter->setCursor(Qt::SizeHorCursor);
    // Its height is a fixed 4000 pixels, not converted from twips and not changed on resize here.
    m_splitter->setGeometry(0, 0, twipsToPixels(60), 4000);
    m_splitter->installEventFilter(this);

    m_editButton = new QPushButton(QStringLiteral("ｷｰﾜｰﾄﾞ編集"), this);
    m_editButton->setObjectName(QStringLiteral("bunruikeyedit"));
    m_editButton->setGeometry(twipsToPixels(QRect(150, 60, 1260, 285)));
    m_editButton->installEventFilter(this);
    connect(m_editButton, &QPushButton::clicked, this, &KeywordPanel::editKeywordsRequested);

    m_slashOption = new QCheckBox(QStringLiteral("/"), this);
    m_slashOption->setObjectName(QStringLiteral("Bunruioption"));
    m_slashOption->setGeometry(twipsToPixels(QRect(165, 420, 720, 210)));
    // Checked at start, so keywords are typed with a "/" in front until the option is cleared.
    m_slashOption->setChecked(true);
}

void KeywordPanel::setKeywords(const QStringList& keywords, const QFont& editorFont)
{
    // The old labels are deleted outright before the rows are built again.
    for (QLabel* l : m_tabs)
        delete l;
    for (QLabel* l : m_names)
        delete l;
    m_tabs.clear();
    m_names.clear();
    // An empty list still keeps its first row, with no keyword in it.
    const QStringList rows = keywords.isEmpty() ? QStringList{QString()} : keywords;
    // Because of the empty row, keywordCount is 1 for an empty list.
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* tab = new QLabel(QStringLiteral("F%1").arg(i + 1), this);
        tab->setObjectName(QStringLiteral("Bunruitabstop_%1").arg(i));
        // Rows are 300 twips apart, so the tab of row 2 stands at 660 + 600 = 1260 twips.
        tab->setGeometry(twipsToPixels(QRect(30, 660 + 300 * i, 285, 300)));
        // "F10" and up are wider than the designed tab: widen it, up to the
        // names that start at 480 twips, so no caption is clipped.
        tab->resize(std::clamp(tab->sizeHint().width(), tab->width(), twipsToPixels(480 - 30)),
                    tab->height());
        tab->setFocusPolicy(Qt::TabFocus);
        tab->show();
        m_tabs.push_back(tab);

        auto* name = new QLabel(rows[i], this);
        name->setObjectName(QStringLiteral("bunruinames_%1").arg(i));
        name->setAutoFillBackground(true);
        if (i > 0)
            name->setFont(editorFont);
        // Names sit 30 twips below the tops of their tabs and size themselves to their text.
        name->move(twipsToPixels(480), twipsToPixels(690 + 300 * i));
        name->adjustSize();
        name->installEventFilter(this);
        name->show();
        m_names.push_back(name);
    }
}

QString KeywordPanel::insertionText(int index) const
{
    // The index is not checked and must name an existing row.
    const QString keyword = m_names[std::size_t(index)]->text();
    return m_slashOption->isChecked() ? QStringLiteral("/") + keyword : keyword;
}

void KeywordPanel::pressOnKeyword(int index)
{
    // The release then works on the selection of the editor's cursor to keep or take back what was
    // inserted here.
    m_editor->insertSelected(insertionText(index));
    setHighlighted(m_names[std::size_t(index)], true);
}

void KeywordPanel::releaseOnKeyword(int index, bool inside)
{
    QTextCursor c = m_editor->textCursor();
    if (inside) {
        // Collapsing the selection to its end keeps the inserted text and leaves the caret after
        // it.
        c.setPosition(c.selectionEnd());
    } else {
        // Released elsewhere: the click is taken back.
        c.removeSelectedText();
    }
    m_editor->setTextCursor(c);
    setHighlighted(m_names[std::size_t(index)], false);
    m_editor->setFocus();
}

void KeywordPanel::setHighlighted(QLabel* label, bool on)
{
    QPalette p = label->palette();
    // Unhighlighting goes back to white, the panel's background, with the palette's normal text
    // colour.
    p.setColor(QPalette::Window, on ? palette().color(QPalette::Highlight) : Qt::white);
    p.setColor(QPalette::WindowText,
               on ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    label->setPalette(p);
}

bool KeywordPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the watched widgets comes here (paint, enter, key ...):
    // only a mouse event may be looked at as one.
    const QEvent::Type type = event->type();
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                         type == QEvent::MouseMove;
    // Each use of mouse below first checks the event type, so it is only read for mouse events.
    const auto* mouse = isMouse ? static_cast<const QMouseEvent*>(event) : nullptr;
    if (watched == m_splitter) {
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // Global coordinates keep the drag measured even when the cursor leaves the narrow
            // strip.
            m_dragStartX = mouse->globalPosition().toPoint().x();
            m_dragStartWidth = m_widthTwips;
            m_editor->setFocus();
        } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            // Dragging to the left widens the panel.
            const int dx = m_dragStartX - mouse->globalPosition().toPoint().x();
            // Example: starting from 3000 twips, a drag of 20 px to the left gives 3300; dragging
            // to the right narrows the panel, and no limit is applied here.
            Q_EMIT widthDragged(m_dragStartWidth + dx * 15);
        }
        return false;
    }
    if (watched == m_editButton && type == QEvent::KeyPress) {
        // Down on the edit button moves the focus to the F1 tab.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && !m_tabs.empty())
            m_tabs.front()->setFocus();
        return false;
    }
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (watched != m_names[i])
            continue;
        // A press types the keyword at once; the release is tested against the label's own rect,
        // keeping the text inside the label or taking it back outside it.
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            pressOnKeyword(int(i));
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            releaseOnKeyword(int(i), m_names[i]->rect().contains(mouse->position().toPoint()));
        break;
    }
    // Every event that reaches this point, handled or not, goes on to QFrame's filter.
    return QFrame::eventFilter(watched, event);
}

void KeywordPanel::mousePressEvent(QMouseEvent* event)
{
    // A click on the empty panel gives the text back the focus.
    m_editor->setFocus();
    QFrame::mousePressEvent(event);
}

} // namespace tallyra
