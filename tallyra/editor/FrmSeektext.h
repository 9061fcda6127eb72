#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace tallyra {

// The find dialog: a text to search for (or a date to jump to) and the
// texts searched before, newest first.
class FrmSeektext : public QDialog {
    Q_OBJECT
public:
    FrmSeektext(const QString& initial, const QStringList& history, const QFont& textFont,
                QWidget* parent = nullptr);

    QString searchText() const;
    bool byDate() const;
    // The history with the text just searched put on top (after "ジャンプ").
    const QStringList& history() const { return m_history; }

private:
    void jump();

    QLineEdit* m_text;
    QListWidget* m_list;
    QCheckBox* m_byDate;
    QStringList m_history;
};

} // namespace tallyra
