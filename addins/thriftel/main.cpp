// Thriftel: enter in the filter window what to save on and see it inside the
// whole spending, in eleven graphs.

#include "addins/core/WindowOnSession.h"
#include "addins/thriftel/ThriftelProgram.h"

int main(int argc, char* argv[])
{
    return addins::RunAddin(argc, argv,
                            [] { return addins::MainWindowAddin(thriftel::ThriftelProgram()); });
}
