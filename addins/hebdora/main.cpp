// Hebdora: the spending of each weekday in the three months that end with a
// chosen month, as markers in a 3-D room that can be turned and zoomed.

#include "AddinMessages.h"
#include "ControlTexts.h"
#include "ProgramInterface.h"
#include "ReceiptThreeDGraph.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    // Tallyra names the data file on the command line.
    const QString path = addins::DataFileFromArguments(app.arguments().mid(1));
    std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(path, hebdora::HebdoraTitle());
    if (!rows)
        return 1;

    addins::AddinMessages messages;
    hebdora::ReceiptThreeDGraph window(*rows, messages);
    window.show();
    return app.exec();
}
