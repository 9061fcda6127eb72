// Panorel: every receipt of the data as a box in a 3-D perspective, days
// along x, the receipts of one day one behind the other.

#include "addins/common/AddinRun.h"
#include "addins/panorel/PanorelView.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            panorel::PanorelTitle(), [](addins::DataTable rows, addins::AddinMessages&) {
                return std::make_unique<addins::WindowOnRows<panorel::PanorelView>>(
                    std::move(rows));
            }};
    });
}
