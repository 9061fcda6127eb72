#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace addins {

// The message boxes an add-in shows. Tests read the texts through a subclass
// instead of a person closing the boxes.
class AddinMessages {
public:
    virtual ~AddinMessages() = default;

    // A modal message box with exactly these texts and buttons; returns the button chosen.
    virtual QMessageBox::StandardButton
    message(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok);
};

} // namespace addins
