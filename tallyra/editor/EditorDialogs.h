#pragma once

#include "tallyra/settings/Settings.h"

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>

class QFont;

#include <functional>
#include <optional>

class QWidget;

namespace drawing {
struct PictureOnPaper;
}

namespace tallyra {

// The message boxes and file dialogs the editor asks. Tests answer them
// through a subclass instead of a person.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // A message box with exactly these texts and buttons; returns the button chosen.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons);

    // The file to open, or empty when the user cancelled; the dialog starts
    // at `start` (a folder or a file; empty: its own choice).
    virtual QString openFileName(QWidget* parent, const QString& start);
    // The receipt images to read, or none when the user cancelled.
    virtual QStringList openImageFileNames(QWidget* parent, const QString& start);
    // The file to save as, or empty when the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& start);

    // The keyword editor, opened at `at`; the edited list after OK, nothing
    // after Cancel. `extract` reads the text's categories, largest first.
    virtual std::optional<QStringList>
    editKeywords(QWidget* parent, QPoint at, const QStringList& keywords, const QFont& textFont,
                 const std::function<std::optional<QStringList>()>& extract);

    // The find dialog, opened at `at` with `initial` and the search history.
    // After "ジャンプ": the text, whether it is a date, and the history with
    // the text on top; nothing when the dialog was closed.
    struct FindRequest {
        QString text;
        bool byDate = false;
        QStringList history;
    };
    virtual std::optional<FindRequest> findText(QWidget* parent, QPoint at, const QString& initial,
                                                const QStringList& history, const QFont& textFont);

    // The settings dialog, opened at `at`, editing `settings` in place; true after OK.
    virtual bool editSettings(QWidget* parent, QPoint at, Settings& settings);
    // The colour dialog preset to `current`; an invalid colour when cancelled.
    virtual QColor chooseColour(QWidget* parent, const QColor& current);
    // The font dialog preset to `current`; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& current);

    // The version window, modal, opened at `at`; `dataFolder` says where the
    // suite's files are.
    virtual void showVersion(QWidget* parent, QPoint at, const QColor& frame,
                             const QString& dataFolder);

    // Prints the pages on the default printer as the job `title`, each page
    // of text from a new sheet, at least 10 mm from the paper's edges.
    enum class PrintOutcome { Printed, NoPrinter, Failed };
    virtual PrintOutcome printPages(const QStringList& pages, const QFont& font,
                                    const QString& title);
    // Prints a drawing on the default printer as the job `title`, over as
    // many sheets as it needs up to MaxPrintedPages; more is a failure.
    virtual PrintOutcome printPicture(const drawing::PictureOnPaper& picture, const QString& title);
    // The PDF file to save pages in, or empty when the user cancelled.
    virtual QString savePdfFileName(QWidget* parent, const QString& start);
};

} // namespace tallyra
