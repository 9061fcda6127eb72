#pragma once
// The names the text file commands work out from a path.

#include <QString>

namespace tallyra {

// The path Save As writes: ".txt" is appended when the file name has no "."
// and does not end in "TXT" or "CSV" (in any case). Only the file name
// counts, so a dotted folder such as "~/.local" does not stop it.
QString saveAsPath(const QString& chosen);

// The file name a window caption shows: what follows the path's last
// separator; "newfile" when there is none or nothing follows it.
QString captionFileName(const QString& path);

// Where the open and save dialogs start: the edited text's folder, or the
// text itself for Save As; empty (the dialog's own choice) for a new text.
QString openDialogStart(const QString& currentFile);
QString saveDialogStart(const QString& currentFile);

// Where the PDF of a printed text is offered to be saved: beside the text,
// named as the text with ".pdf" in place of its last extension ("家計.txt"
// gives "家計.pdf"); "newfile.pdf" for a new text.
QString pdfDialogStart(const QString& currentFile);
// The same for the report `what` of the text: "家計 日付別支出額.pdf" beside
// the text, "日付別支出額.pdf" for a new text.
QString pdfDialogStart(const QString& currentFile, const QString& what);

// Save As to a name ending in "CSV" (in any case) exports instead of saving.
bool isCsvPath(const QString& path);

} // namespace tallyra
