// Prodigo: mark suspicious spending with a filter, see it inside the daily,
// weekly and monthly totals, and list a dragged period's items by price.

#include "addins/core/WindowOnSession.h"
#include "addins/prodigo/ProdigoProgram.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv,
                            [] { return addins::MainWindowAddin(prodigo::ProdigoProgram()); });
}
