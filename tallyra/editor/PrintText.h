#pragma once

#include "common/drawing/PictureSheets.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/PrintPages.h"

#include <functional>

namespace tallyra {

// What a print command puts out: on the default printer, or as a PDF file
// where there is none or the user asks for one.
struct PrintJob {
    std::function<EditorDialogs::PrintOutcome()> print; // stopped at the limit is a failure
    std::function<drawing::PdfPages()> pdf;
};

// Prints the job, or, where there is no printer, offers to save it as a PDF
// file (the file dialog starts at `pdfStart`); says what went wrong.
void printOrSavePdf(EditorDialogs& dialogs, QWidget* parent, const PrintJob& job,
                    const QString& pdfStart);
// Saves the job as a PDF file the user chooses.
void saveAsPdf(EditorDialogs& dialogs, QWidget* parent, const PrintJob& job,
               const QString& pdfStart);

// The editor's and the help window's text. Printing stops at the page
// limit, which is told as a failure.
PrintJob textPrintJob(EditorDialogs& dialogs, const PrintPages& pages, const QFont& font,
                      const QString& title);
// A drawing over as many sheets as it needs, up to the page limit.
PrintJob picturePrintJob(EditorDialogs& dialogs, const drawing::PictureOnPaper& picture,
                         const QString& title);

} // namespace tallyra
