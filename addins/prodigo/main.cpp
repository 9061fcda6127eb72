// Prodigo: mark suspicious spending with a filter, see it inside the daily,
// weekly and monthly totals, and list a dragged period's items by price.

#include "AddinMain.h"
#include "ProdigoProgram.h"

int main(int argc, char* argv[])
{
    return addins::RunAddinMain(argc, argv, prodigo::ProdigoProgram);
}
