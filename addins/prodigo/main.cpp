// Prodigo: mark suspicious spending with a filter, see it inside the daily,
// weekly and monthly totals, and list a dragged period's items by price.

#include "AddinMessages.h"
#include "AddinSession.h"
#include "FrmMain.h"
#include "JapaneseInterface.h"
#include "ProdigoProgram.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpJapaneseInterface(app);
    const addins::AddinProgram program = prodigo::ProdigoProgram();

    // The command line is not read: Prodigo always shows the receipt.dat of its own folder.
    std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), program.title);
    if (!rows)
        return 1;

    addins::AddinSession session(std::move(*rows));
    addins::AddinMessages messages;
    addins::FrmMain window(session, program, messages);
    window.show();
    return app.exec();
}
