#include "AddinRun.h"

#include "AddinMessages.h"
#include "ProgramInterface.h"
#include "StartData.h"

#include <QApplication>

namespace addins {

std::unique_ptr<RunningAddin> StartAddin(const QStringList& arguments, const AddinStart& program,
                                         AddinMessages& messages)
{
    std::optional<DataTable> rows =
        LoadReceiptDataForStart(DataFileFromArguments(arguments), program.title, messages);
    if (!rows)
        return nullptr;
    return program.open(std::move(*rows), messages);
}

int RunAddin(int& argc, char** argv, AddinStart (*programOf)())
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);
    const AddinStart program = programOf();
    AddinMessages messages;
    const std::unique_ptr<RunningAddin> running =
        StartAddin(QApplication::arguments().mid(1), program, messages);
    if (!running)
        return 1;
    running->show();
    return app.exec();
}

} // namespace addins
