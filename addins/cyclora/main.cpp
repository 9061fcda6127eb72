// Cyclora: the daily spending over the whole data period with moving
// averages, from the receipt.dat beside the program.

#include "AddinMessages.h"
#include "CycloraSetup.h"
#include "FrmAverage.h"
#include "JapaneseInterface.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpJapaneseInterface(app);

    // The command line is not read: the data is always the file beside the program.
    const std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), cyclora::CycloraTitle());
    if (!rows)
        return 1;

    addins::AddinMessages messages;
    addins::FrmAverage window(*rows, cyclora::CycloraSetup(), messages);
    window.show();
    return app.exec();
}
