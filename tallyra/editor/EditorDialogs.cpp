/*
 * Default answers to the editor window's questions: Qt message boxes and file dialogs, the
 * keyword, find and settings dialogs opened at a given point, and printing to the default printer.
 * Each dialog runs modally, and Cancel or a closed window comes back as an empty or absent result,
 * so callers test only for that. The print methods report NoPrinter before a printer is built and
 * fold any other failure into Failed.
 */
#include "tallyra/editor/EditorDialogs.h"

#include "common/drawing/PictureSheets.h"
#include "common/drawing/TextSheets.h"
#include "tallyra/editor/FrmBunruikey.h"
#include "tallyra/editor/FrmSeektext.h"
#include "tallyra/editor/FrmSetting.h"
#include "tallyra/editor/HelpWindows.h"
#include "tallyra/editor/PrintPages.h"

#include <QColorDialog>
#include <QFontDialog>

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tallyra {

QMessageBox::StandardButton EditorDialogs::message(QWidget* parent, QMessageBox::Icon icon,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // exec() hands back the chosen standard button as an int; the cast turns it back into the enum
    // that callers compare against.
    return QMessageBox::StandardButton(box.exec());
}

QString EditorDialogs::openFileName(QWidget* parent, const QString& start)
{
    // An empty caption leaves the title to Qt; the first filter, text files, is the one selected
    // when the dialog opens.
    return QFileDialog::getOpenFileName(parent, QString(), start,
                                        QStringLiteral("Text (*.txt);;Allfile (*)"));
}

QStringList EditorDialogs::openImageFileNames(QWidget* parent, const QString& start)
{
    return QFileDialog::getOpenFileNames(
        parent, QStringLiteral("画像から読み取り"), start,
        QStringLiteral("画像 (*.png *.jpg *.jpeg *.tif *.tiff *.bmp);;Allfile (*)"));
}

QString EditorDialogs::saveFileName(QWidget* parent, const QString& start)
{
    // Qt's save dialog asks before overwriting and shows no read-only box.
    return QFileDialog::getSaveFileName(parent, QString(), start,
                                        QStringLiteral("Text (*.txt);;CSV (*.csv);;AllFiles (*)"));
}

std::optional<QStringList>
EditorDialogs::editKeywords(QWidget* parent, QPoint at, const QStringList& keywords,
                            const QFont& textFont,
                            const std::function<std::optional<QStringList>()>& extract)
{
    FrmBunruikey dialog(keywords, textFont, extract, parent);
    // Moved before exec(), which shows the dialog and blocks until it closes.
    dialog.move(at);
    // Anything but OK gives nothing rather than a half-edited list.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.keywords();
}

std::optional<EditorDialogs::FindRequest> EditorDialogs::findText(QWidget* parent, QPoint at,
                                                                  const QString& initial,
                                                                  const QStringList& history,
                                                                  const QFont& textFont)
{
    FrmSeektext dialog(initial, history, textFont, parent);
    dialog.move(at);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The history is taken back from the dialog rather than the one passed in.
    return FindRequest{dialog.searchText(), dialog.byDate(), dialog.history()};
}

bool EditorDialogs::editSettings(QWidget* parent, QPoint at, Settings& settings)
{
    // The settings are edited in place, so the only result is whether OK closed the dialog.
    FrmSetting dialog(settings, *this, parent);
    dialog.move(at);
    return dialog.exec() == QDialog::Accepted;
}

QColor EditorDialogs::chooseColour(QWidget* parent, const QColor& current)
{
    return QColorDialog::getColor(current, parent);
}

std::optional<QFont> EditorDialogs::chooseFont(QWidget* parent, const QFont& current)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent);
    // ok is false on Cancel; the font QFontDialog hands back then is not wanted.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

void EditorDialogs::showVersion(QWidget* parent, QPoint at, const QColor& frame,
                                const QString& dataFolder)
{
    // The window is given the time at which it opens.
    FrmAboutme dialog(frame, QDateTime::currentDateTime(), dataFolder, parent);
    dialog.move(at);
    dialog.exec();
}

EditorDialogs::PrintOutcome EditorDialogs::printPages(const QStringList& pages, const QFont& font,
                                                      const QString& title)
{
    // Checked before a QPrinter is built, so a machine with no default printer gets NoPrinter and
    // no print attempt.
    if (QPrinterInfo::defaultPrinter().isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(title);
    drawing::keepPrintMargins(printer);
    return drawing::printTextPages(printer, pages, font) ? PrintOutcome::Printed
                                                         : PrintOutcome::Failed;
}

EditorDialogs::PrintOutcome EditorDialogs::printPicture(const drawing::PictureOnPaper& picture,
                                                        const QString& title)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(title);
    // The orientation follows wantsLandscape for this picture and is set before the margins are
    // kept and the sheets printed.
    printer.setPageOrientation(drawing::wantsLandscape(picture) ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    drawing::keepPrintMargins(printer);
    const drawing::PrintedSheets printed = drawing::printPicture(printer, picture, MaxPrintedPages);
    // A drawing that needs more than MaxPrintedPages sheets counts as Failed even when printing
    // reported ok.
    return printed.ok && !printed.tooMany ? PrintOutcome::Printed : PrintOutcome::Failed;
}

QString EditorDialogs::savePdfFileName(QWidget* parent, const QString& start)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF に保存"), start,
                                        QStringLiteral("PDF (*.pdf)"));
}

} // namespace tallyra
