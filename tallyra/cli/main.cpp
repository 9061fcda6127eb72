// tallyra-cli: Tallyra's reading, tax pass, export and totals for scripts and terminals.

#include "CliCommands.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return tallyra::cli::run(app.arguments().mid(1));
}
