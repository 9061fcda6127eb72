#pragma once

#include "tallyra/files/StartUp.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/settings/Settings.h"
#include "tallyra/totals/TaxPass.h"
#include "tallyra/totals/Totals.h"

#include <QString>

namespace tallyra {

// Everything Tallyra keeps while it runs, owned once by the program and
// handed to the windows that need it.
struct TallyraState {
    QString programFolder; // where the programs live: the add-ins are listed from here
    QString dataFolder;    // where receipt.ini, receipt.dat and the backups live
    Settings settings;
    bool settingsFileFound = false;

    ParseState parse;
    // The last parse of the text, by the reload or by one of the editor's
    // commands: results.itemTable.taxAdded() tells which (a reload adds the tax).
    ParseResults results;
    Totals totals;
    TaxTotals taxTotals; // of the last reload

    QString currentFile = NewFile;
    bool dataManagerOpen = false; // from the data manager's load to its unload
    int currentView = 0;          // the data manager's page shown last; 0 the data list

    // The text searched last, shared by the find dialog and the data list,
    // and every text searched since the start, newest first.
    QString searchString;
    QStringList searchHistory;

    // Every command that needs data starts from nothing: the parse results
    // and every totals table.
    ParseOutcome parseText(const QString& editorText)
    {
        ResetTotals(totals);
        return ParseReceiptText(editorText, settings, parse, results);
    }
};

} // namespace tallyra
