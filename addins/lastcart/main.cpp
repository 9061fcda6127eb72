// Lastcart: the latest shopping day set against its month, its year and all
// data, by category and by store.

#include "addins/common/AddinRun.h"
#include "addins/core/WindowOnSession.h"
#include "addins/lastcart/FrmLastcart.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            lastcart::LastcartTitle(), [](addins::DataTable rows, addins::AddinMessages&) {
                return std::make_unique<addins::WindowOnSession<lastcart::FrmLastcart>>(
                    std::move(rows));
            }};
    });
}
