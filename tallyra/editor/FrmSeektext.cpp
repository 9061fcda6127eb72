/*
 * Shows the find dialog, with every widget at a fixed twip position converted to pixels.
 * Double-clicking an earlier search copies it into the field. "ジャンプ" puts the field's text on top
 * of both the visible list and the kept history, then accepts, so the caller reads searchText(),
 * byDate() and history() afterwards. Closing or Esc rejects and leaves the history as it came in.
 */
#include "common/text/Twips.h"
#include "tallyra/editor/FrmSeektext.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tallyra {
namespace {

using text::twipsToPixels;

// Positions are designed in twips; this converts a whole design rectangle to pixels in one call.
QRect px(int x, int y, int w, int h)
{
    return text::twipsToPixels(QRect(x, y, w, h));
}

} // namespace

FrmSeektext::FrmSeektext(const QString& initial, const QStringList& history, const QFont& textFont,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_history(history)
{
    setObjectName(QStringLiteral("frmSeektext"));
    setWindowTitle(QStringLiteral("検索"));
    // Only the converted size is used, and it is fixed, so the dialog cannot be resized.
    setFixedSize(px(0, 0, 3300, 2460).size());

    m_text = new QLineEdit(initial, this);
    m_text->setObjectName(QStringLiteral("Findstring"));
    m_text->setGeometry(px(90, 105, 3060, 300));
    m_text->setFont(textFont);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setGeometry(px(390, 585, 2745, 1395));
    m_list->setFont(textFont);
    m_list->addItems(history);
    m_byDate = new QCheckBox(QStringLiteral("日付"), this);
    m_byDate->setObjectName(QStringLiteral("HidukeCheck"));
    m_byDate->move(px(285, 2085, 0, 0).topLeft());
    auto* jumpButton = new QPushButton(QStringLiteral("ジャンプ"), this);
    jumpButton->setObjectName(QStringLiteral("findSwitch"));
    jumpButton->setGeometry(px(1230, 2025, 930, 330));
    // Enter searches: the jump button is the default, so Enter in the text
    // runs it, and the dialog shows it as the one Enter presses.
    jumpButton->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(px(2235, 2025, 885, 330));
    // Not auto-default, so Enter still goes to the jump button even while this one has focus.
    close->setAutoDefault(false);

    // Esc closes (QDialog's own).
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { m_text->setText(item->text()); });
    connect(jumpButton, &QPushButton::clicked, this, &FrmSeektext::jump);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QString FrmSeektext::searchText() const
{
    return m_text->text();
}

bool FrmSeektext::byDate() const
{
    return m_byDate->isChecked();
}

void FrmSeektext::jump()
{
    m_list->insertItem(0, m_text->text());
    m_history.prepend(m_text->text());
    accept();
}

} // namespace tallyra
