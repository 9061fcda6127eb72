// Prodigo: mark suspicious spending with a filter, see it inside the daily,
// weekly and monthly totals, and list a dragged period's items by price.

#include "ProdigoProgram.h"
#include "WindowOnSession.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv,
                            [] { return addins::MainWindowAddin(prodigo::ProdigoProgram()); });
}
