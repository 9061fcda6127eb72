#pragma once

#include "tallyra/editor/NameCompletion.h"

#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <optional>

class QTextDocument;

namespace tallyra {

class ReceiptEditor;
struct Settings;

// The list of names offered while a store, category or item name is typed
// into the receipt editor. It never takes the focus: the editor keeps the
// keys, and only while the list shows (and no input method is composing) do
// Up, Down, Tab and Esc go to it; Enter goes to it only once the user has
// moved in the list with the arrows, and otherwise ends the line as ever. The names are read from
// the text in the first pause after it is opened and when typing pauses after a change, never per
// key; a list needed before that reads them at once.
class NameCompletionPopup : public QListWidget {
    Q_OBJECT
public:
    NameCompletionPopup(ReceiptEditor* editor, const Settings& settings);

    // How long typing must pause before changed text is read for names again.
    static constexpr int RereadDelayMs = 500;
    // The most names one list offers.
    static constexpr int MostOffered = 50;

    // Puts the highlighted name in place of the typed part and closes the list.
    void takeHighlighted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextTyped(bool inserted);
    void onCaretMoved();
    // Shows the names that fit the caret's place, or hides the list when none do.
    void offerNamesAtCaret();
    CompletionContext contextAtCaret() const;
    const NameCompletion& names();
    void rereadNames();
    // Handles what the editor gets that concerns the list; true when the list took it.
    bool editorEvent(QEvent* event);
    bool takesKey(const QKeyEvent* event) const;
    void placeBelowTypedName();

    ReceiptEditor* m_editor;
    QWidget* m_window; // the editor's window, whose moves close the list
    const Settings& m_settings;
    std::optional<NameCompletion> m_names;
    QPointer<QTextDocument> m_namesDocument; // the document the names were read from
    bool m_namesStale = false;
    QTimer m_reread;
    CompletionContext m_shownContext;
    int m_shownBlock = -1;
    bool m_movedInList = false; // the arrows moved the highlight since the list opened
};

} // namespace tallyra
