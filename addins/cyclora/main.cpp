// Cyclora: the daily spending over the whole data period with moving
// averages, and the same days as one ribbon per month in 3-D, from the
// receipt.dat it is given.

#include "addins/common/AddinRun.h"
#include "addins/cyclora/CycloraSetup.h"
#include "addins/cyclora/CycloraView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            cyclora::CycloraTitle(), [](addins::DataTable rows, addins::AddinMessages& messages) {
                auto running = std::make_unique<addins::WindowOnRows<cyclora::CycloraView>>(
                    std::move(rows), messages);
                // Closing either window ends the program, not only the last one.
                QObject::connect(&running->window(), &cyclora::CycloraView::closed, qApp,
                                 &QCoreApplication::quit, Qt::QueuedConnection);
                return running;
            }};
    });
}
