// Panorel: every receipt of the data as a box in a 3-D perspective, days
// along x, the receipts of one day one behind the other.

#include "ProgramInterface.h"
#include "PanorelView.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    // The data beside the program; the command line is not read.
    std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), panorel::PanorelTitle());
    if (!rows)
        return 1;

    panorel::PanorelView window(*rows);
    window.show();
    return app.exec();
}
