// Thriftel: enter in the filter window what to save on and see it inside the
// whole spending, in eleven graphs.

#include "AddinMain.h"
#include "ThriftelProgram.h"

int main(int argc, char* argv[])
{
    return addins::RunAddinMain(argc, argv, thriftel::ThriftelProgram);
}
