/*
 * Shows a modal QMessageBox built from the given icon, title, text and buttons.
 */
#include "addins/common/AddinMessages.h"

namespace addins {

QMessageBox::StandardButton AddinMessages::message(QWidget* parent, QMessageBox::Icon icon,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // exec() returns the pressed button as an int, so it is cast back.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace addins
