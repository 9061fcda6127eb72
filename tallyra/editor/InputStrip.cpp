/*
 * Builds a floating strip of six checkable tool buttons that the user drags by its background,
 * with its place kept in twips. A press records the grab point, and each left-button move clamps
 * the new place through StripRules::dragged. The release either docks the strip full width under
 * the toolbar or gives it back its floating width, then emits dragFinished.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/InputStrip.h"

#include "tallyra/editor/InputToolPages.h"

#include <QMouseEvent>
#include <QToolButton>

namespace tallyra {
namespace {

using text::twipsToPixels;

} // namespace

InputStrip::InputStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("inputtools"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setGeometry(twipsToPixels(615), twipsToPixels(15), twipsToPixels(4965),
                           twipsToPixels(330));
    const char16_t* captions[] = {u"店名", u"日付", u"時間", u"明細", u"金額", u"ﾘﾀｰﾝ"};
    // Each button takes a sixth of the toolbar's width; integer division drops any remainder at
    // the right.
    const int buttonWidth = twipsToPixels(4965) / 6;
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(m_toolbar);
        b->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        b->setText(QString::fromUtf16(captions[i]));
        b->setCheckable(true);
        b->setGeometry(i * buttonWidth, 0, buttonWidth, twipsToPixels(330));
        // The lambda captures its own button, so pageRequested carries that button's caption as
        // the page name.
        connect(b, &QToolButton::clicked, this, [this, b] {
            // The button stays pressed while its tool is open.
            b->setChecked(true);
            Q_EMIT pageRequested(b->text());
        });
        m_buttons.push_back(b);
    }
    setGeometry(twipsToPixels(StripRules::DesignedLeft), twipsToPixels(StripRules::DesignedTop),
                twipsToPixels(StripRules::FloatingWidth), twipsToPixels(StripRules::Height));
    hide();
}

QPoint InputStrip::topLeftTwips() const
{
    // Counts each pixel as 15 twips, the same factor the drag handlers use.
    return pos() * 15;
}

void InputStrip::moveToTwips(QPoint topLeft)
{
    move(twipsToPixels(topLeft.x()), twipsToPixels(topLeft.y()));
}

void InputStrip::dock(int clientWidthTwips)
{
    setGeometry(0, twipsToPixels(StripRules::DockedTop), twipsToPixels(clientWidthTwips),
                twipsToPixels(StripRules::Height));
}

bool InputStrip::isDocked() const
{
    // Shown or meant to be: the window itself may not be on screen yet.
    return !isHidden() && StripRules::docksAt(topLeftTwips().y());
}

void InputStrip::releaseButtons()
{
    for (QToolButton* b : m_buttons)
        b->setChecked(false);
}

void InputStrip::mousePressEvent(QMouseEvent* event)
{
    // Kept in strip pixels so each move can keep the same point of the strip under the cursor.
    m_grab = event->position().toPoint();
}

void InputStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Example: the strip is at (100,200) px, grabbed at (10,5), and the cursor is now at (30,5) on
    // the strip, so moved is (120,200).
    const QPoint moved = pos() + event->position().toPoint() - m_grab;
    // Needs a parent widget, whose client size bounds the drag.
    const QPoint clamped =
        StripRules::dragged(moved * 15, width() * 15, parentWidget()->size() * 15);
    moveToTwips(clamped);
}

void InputStrip::mouseReleaseEvent(QMouseEvent*)
{
    const int clientWidth = parentWidget()->width() * 15;
    // Decided by the top alone: a top of 20 px is 300 twips and docks, while 50 px is 750 twips,
    // so the strip floats and gets its floating width back.
    if (StripRules::docksAt(topLeftTwips().y()))
        dock(clientWidth);
    else
        resize(twipsToPixels(StripRules::FloatingWidth), height());
    // Emitted on every release, even for a click that did not move the strip.
    Q_EMIT dragFinished();
}

} // namespace tallyra
