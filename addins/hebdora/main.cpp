// Hebdora: the spending of each weekday in the three months that end with a
// chosen month, as markers in a 3-D room that can be turned and zoomed.

#include "addins/common/AddinRun.h"
#include "addins/hebdora/ControlTexts.h"
#include "addins/hebdora/ReceiptThreeDGraph.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv, [] {
        return addins::AddinStart{
            hebdora::HebdoraTitle(), [](addins::DataTable rows, addins::AddinMessages& messages) {
                return std::make_unique<addins::WindowOnRows<hebdora::ReceiptThreeDGraph>>(
                    std::move(rows), messages);
            }};
    });
}
