#pragma once

#include "common/text/TextFile.h"
#include "tallyra/app/TallyraState.h"

#include <QString>

namespace tallyra {

struct ReloadOutcome {
    ParseOutcome parse;
    bool wroteExport = false; // false for a text without items: the old file stays
    QString file;             // the receipt.dat written, with its folder
    text::TextWriteResult write;
    // For a name the code page lacks: where in the text (or the settings) it stands.
    QString unwritable;
    // The message for a receipt.dat that could not be written; empty otherwise.
    QString writeFailureMessage() const;
};

// The path of receipt.dat in the folder the suite writes to.
QString exportFilePath(const TallyraState& state);

// Parses the whole editor text the way every command does, runs the tax pass
// and writes receipt.dat for the add-ins.
ReloadOutcome ReloadData(TallyraState& state, const QString& editorText);

} // namespace tallyra
