#pragma once
// main() of the add-ins built on the shared main window.

#include "AddinProgram.h"

namespace addins {

// Starts the program on the receipt.dat of its own folder (the command line
// is not read) and runs it until its main window closes. A file that cannot
// be read has been told to the user and ends it with 1, before any window.
int RunAddinMain(int& argc, char** argv, AddinProgram (*programOf)());

} // namespace addins
