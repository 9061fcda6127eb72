#pragma once
// The user's receipt texts on disk: CP932, lines ending in CR LF.

#include "common/text/TextFile.h"

namespace tallyra {

// Reads a receipt text as the editor holds it: every line end (CR LF, or a
// lone LF or CR from another system) becomes CR LF, and the last line carries
// none, so that saving and reading again gives back the same text.
text::TextReadResult readReceiptText(const QString& path);

// Turns file content into the editor's form (see readReceiptText).
QString toEditorText(QString fileText);

// Writes the editor text followed by one CR LF, atomically.
text::TextWriteResult writeReceiptText(const QString& path, QStringView editorText);

} // namespace tallyra
