// Lastcart: the latest shopping day set against its month, its year and all
// data, by category and by store.

#include "AddinSession.h"
#include "FrmLastcart.h"
#include "ProgramInterface.h"
#include "StartData.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);

    // The command line is not read: Lastcart always shows the receipt.dat of its own folder.
    std::optional<addins::DataTable> rows =
        addins::LoadReceiptDataForStart(addins::ProgramFolderDataFile(), lastcart::LastcartTitle());
    if (!rows)
        return 1;

    const addins::AddinSession session(std::move(*rows));
    lastcart::FrmLastcart window(session);
    window.show();
    return app.exec();
}
