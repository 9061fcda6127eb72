#pragma once

#include <QString>

class QWidget;

namespace tallyra {

// What the data manager may ask of the editor: its text, its reload command,
// and to show a line. The editor window implements it; the data manager
// knows the editor through this alone.
class EditorLink {
public:
    virtual ~EditorLink() = default;

    // The whole receipt text, CR LF line ends.
    virtual QString receiptText() const = 0;
    // The reload command's menu entry and toolbar button.
    virtual void setReloadEnabled(bool enabled) = 0;
    // Shows the editor in front of the other windows, with the focus.
    virtual void bringToFront() = 0;
    // Selects the first date line on or after the given day; false when none.
    virtual bool selectDateLine(double year, double month, double day) = 0;
    // Selects the next occurrence of the text searched last.
    virtual bool FindNext() = 0;
    // The window that windows opened for the editor stay in front of.
    virtual QWidget* editorWindow() = 0;
};

} // namespace tallyra
