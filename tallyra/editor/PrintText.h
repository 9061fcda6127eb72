#pragma once

#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/PrintPages.h"

namespace tallyra {

// Prints the pages, or, where there is no printer, offers to save them as a
// PDF file (the file dialog starts at `pdfStart`); says what went wrong.
// Printing stops at the page limit, which is told as a failure.
void printOrSavePdf(EditorDialogs& dialogs, QWidget* parent, const PrintPages& pages,
                    const QFont& font, const QString& title, const QString& pdfStart);

} // namespace tallyra
