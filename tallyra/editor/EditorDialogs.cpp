#include "EditorDialogs.h"

#include <QFileDialog>

namespace tallyra {

QMessageBox::StandardButton EditorDialogs::message(QWidget* parent, QMessageBox::Icon icon,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

QString EditorDialogs::openFileName(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("Text (*.txt);;Allfile (*)"));
}

QString EditorDialogs::saveFileName(QWidget* parent)
{
    // Qt's save dialog asks before overwriting and shows no read-only box.
    return QFileDialog::getSaveFileName(parent, QString(), QString(),
                                        QStringLiteral("Text (*.txt);;CSV (*.csv);;AllFiles (*)"));
}

} // namespace tallyra
