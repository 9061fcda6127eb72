/*
 * The keyword editor dialog, whose on-screen list follows a KeywordListEdit that holds the
 * keywords and their selection. Each button acts on that model and then redraws the list through
 * showList. The extraction list is filled from the `extract` callback with every category checked,
 * and the checked ones are appended on request. OK and Cancel only close the dialog; keywords()
 * gives the result afterwards.
 */
#include "tallyra/editor/FrmBunruikey.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tallyra {
namespace {

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With no auto-default button, Enter in the entry field reaches returnPressed and inserts,
    // rather than pressing whichever button has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmBunruikey::FrmBunruikey(const QStringList& keywords, const QFont& textFont, Extract extract,
                           QWidget* parent)
    : QDialog(parent), m_edit(keywords), m_extract(std::move(extract))
{
    setObjectName(QStringLiteral("frmbunruikey"));
    setWindowTitle(QStringLiteral("分類ｷｰﾜｰﾄﾞ編集"));

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("Text1"));
    m_entry->setFont(textFont);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(textFont);
    m_extracted = new QListWidget(this);
    m_extracted->setObjectName(QStringLiteral("List2"));

    QPushButton* insert = button(QStringLiteral("↓追加挿入"), QStringLiteral("Command1"), this);
    QPushButton* up = button(QStringLiteral("▲"), QStringLiteral("Command2"), this);
    QPushButton* down = button(QStringLiteral("▼"), QStringLiteral("Command3"), this);
    QPushButton* remove = button(QStringLiteral("削除"), QStringLiteral("Command4"), this);
    QPushButton* extractButton =
        button(QStringLiteral("テキストから抽出"), QStringLiteral("Command8"), this);
    QPushButton* append = button(QStringLiteral("↑追加挿入"), QStringLiteral("Command7"), this);
    QPushButton* ok = button(QStringLiteral("OK"), QStringLiteral("Command6"), this);
    QPushButton* cancel = button(QStringLiteral("ｷｬﾝｾﾙ"), QStringLiteral("Command5"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("手書き入力"), this), 0, 0);
    grid->addWidget(m_entry, 1, 0);
    grid->addWidget(insert, 1, 1);
    grid->addWidget(m_list, 2, 0, 4, 1);
    grid->addWidget(up, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("移動"), this), 3, 1, Qt::AlignCenter);
    grid->addWidget(down, 4, 1);
    grid->addWidget(remove, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("テキストから抽出"), this), 6, 0);
    grid->addWidget(extractButton, 6, 1);
    grid->addWidget(m_extracted, 7, 0, 2, 1);
    grid->addWidget(append, 7, 1);
    grid->addWidget(ok, 9, 0, Qt::AlignRight);
    grid->addWidget(cancel, 9, 1);

    // The model follows the user's row choice; showList blocks this signal so that rebuilding the
    // list does not feed back into it.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_edit.select(row); });
    connect(insert, &QPushButton::clicked, this, &FrmBunruikey::insertTyped);
    connect(m_entry, &QLineEdit::returnPressed, this, &FrmBunruikey::insertTyped);
    connect(up, &QPushButton::clicked, this, [this] {
        m_edit.moveUp();
        showList();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        m_edit.moveDown();
        showList();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        m_edit.remove();
        showList();
    });
    connect(extractButton, &QPushButton::clicked, this, &FrmBunruikey::extractFromText);
    connect(append, &QPushButton::clicked, this, &FrmBunruikey::appendChecked);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects too
    showList();
}

void FrmBunruikey::showList()
{
    // Read first: clear() moves the list's current row, and the blocker keeps that move and the
    // refill from reaching m_edit.
    const int selected = m_edit.selected();
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(m_edit.keywords());
    m_list->setCurrentRow(selected);
}

void FrmBunruikey::insertTyped()
{
    // The typed text goes to the model as it is, even when empty, and the entry is then emptied
    // for the next keyword.
    m_edit.insert(m_entry->text());
    m_entry->clear();
    showList();
}

void FrmBunruikey::extractFromText()
{
    // The wait cursor is restored before any early return, so a failed read does not leave it
    // showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QStringList> categories = m_extract();
    QApplication::restoreOverrideCursor();
    // Nothing read leaves the previous extraction list as it was.
    if (!categories)
        return;
    m_extracted->clear();
    for (const QString& name : *categories) {
        auto* item = new QListWidgetItem(name, m_extracted);
        // Each category is offered checked; the user unchecks those not wanted before appending.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void FrmBunruikey::appendChecked()
{
    QStringList checked;
    for (int i = 0; i < m_extracted->count(); ++i) {
        if (m_extracted->item(i)->checkState() == Qt::Checked)
            checked << m_extracted->item(i)->text();
    }
    // The extraction list is emptied after appending, so a second click does not append the same
    // categories again.
    m_edit.append(checked);
    m_extracted->clear();
    showList();
}

} // namespace tallyra
