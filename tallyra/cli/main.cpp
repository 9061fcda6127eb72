// tallyra-cli: Tallyra's reading, tax pass, export and totals for scripts and terminals.

#include "tallyra/cli/CliCommands.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    // A reader that stops early (`| head`) ends the command through the
    // failed write, which the command then passes over quietly.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    return tallyra::cli::run(app.arguments().mid(1));
}
