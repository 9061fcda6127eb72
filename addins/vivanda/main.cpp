// Vivanda: the daily spending on the categories the user counts as living
// cost beside the overall spending, from the receipt.dat it is given.

#include "addins/average/FrmAverage.h"
#include "addins/common/AddinRun.h"
#include "addins/vivanda/VivandaSetup.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            vivanda::VivandaTitle(), [](addins::DataTable rows, addins::AddinMessages& messages) {
                return std::make_unique<addins::WindowOnRows<addins::FrmAverage>>(
                    std::move(rows), vivanda::VivandaSetup(), messages);
            }};
    });
}
