// Quartan: five charts of the three calendar months that end with a chosen
// month, from the receipt.dat named on the command line.

#include "AddinMessages.h"
#include "FrmQuartan.h"
#include "ProgramInterface.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    const QString path = addins::DataFileFromArguments(QApplication::arguments().mid(1));
    const std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(path, quartan::QuartanTitle());
    if (!rows)
        return 1;

    addins::AddinMessages messages;
    quartan::FrmQuartan window(*rows, messages);
    window.show();
    return app.exec();
}
