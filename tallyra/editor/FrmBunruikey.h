#pragma once

#include "tallyra/editor/KeywordListEdit.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;

namespace tallyra {

// The category keyword editor: a list typed by hand, ordered and pruned,
// or taken from the categories the text uses.
class FrmBunruikey : public QDialog {
    Q_OBJECT
public:
    // `extract` reads the categories of the editor's text, largest first;
    // nothing when the text could not be read or holds no rows.
    using Extract = std::function<std::optional<QStringList>()>;
    FrmBunruikey(const QStringList& keywords, const QFont& textFont, Extract extract,
                 QWidget* parent = nullptr);

    // The list as it stands; what OK hands back.
    const QStringList& keywords() const { return m_edit.keywords(); }

private:
    void showList();
    void insertTyped();
    void extractFromText();
    void appendChecked();

    KeywordListEdit m_edit;
    Extract m_extract;
    QListWidget* m_list;
    QLineEdit* m_entry;
    QListWidget* m_extracted;
};

} // namespace tallyra
