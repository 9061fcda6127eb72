// Vivanda: the daily spending on the categories the user counts as living
// cost beside the overall spending, from the receipt.dat beside the program.

#include "AddinMessages.h"
#include "FrmAverage.h"
#include "ProgramInterface.h"
#include "StartData.h"
#include "VivandaSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    // The command line is not read: the data is always the file beside the program.
    const std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), vivanda::VivandaTitle());
    if (!rows)
        return 1;

    addins::AddinMessages messages;
    addins::FrmAverage window(*rows, vivanda::VivandaSetup(), messages);
    window.show();
    return app.exec();
}
