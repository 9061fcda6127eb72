// Quartan: five charts of the three calendar months that end with a chosen
// month, from the receipt.dat it is given.

#include "addins/common/AddinRun.h"
#include "addins/quartan/FrmQuartan.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            quartan::QuartanTitle(), [](addins::DataTable rows, addins::AddinMessages& messages) {
                return std::make_unique<addins::WindowOnRows<quartan::FrmQuartan>>(std::move(rows),
                                                                                   messages);
            }};
    });
}
