/*
 * Runs one add-in: sets up the application, reads the program folder's receipt.dat, and shows
 * FrmMain on a session that owns the rows.
 */
#include "AddinMain.h"

#include "AddinMessages.h"
#include "AddinSession.h"
#include "FrmMain.h"
#include "ProgramInterface.h"
#include "StartData.h"

#include <QApplication>

namespace addins {

int RunAddinMain(int& argc, char** argv, AddinProgram (*programOf)())
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);
    const AddinProgram program = programOf();

    std::optional<DataTable> rows = LoadReceiptDataForStart(ProgramFolderDataFile(), program.title);
    // The load has already told the user why, so the program ends without a window.
    if (!rows)
        return 1;

    AddinSession session(std::move(*rows));
    AddinMessages messages;
    FrmMain window(session, program, messages);
    window.show();
    return app.exec();
}

} // namespace addins
