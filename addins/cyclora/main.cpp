// Cyclora: the daily spending over the whole data period with moving
// averages, and the same days as one ribbon per month in 3-D, from the
// receipt.dat beside the program.

#include "AddinMessages.h"
#include "CycloraSetup.h"
#include "CycloraView.h"
#include "ProgramInterface.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    // The command line is not read: the data is always the file beside the program.
    const std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), cyclora::CycloraTitle());
    if (!rows)
        return 1;

    addins::AddinMessages messages;
    cyclora::CycloraView windows(*rows, messages);
    // Closing either window ends the program, not only the last one.
    QObject::connect(&windows, &cyclora::CycloraView::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.show();
    return app.exec();
}
