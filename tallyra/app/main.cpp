// Tallyra: the receipt text editor and its data manager.

#include "common/files/SuiteFiles.h"
#include "common/widgets/ProgramInterface.h"
#include "tallyra/app/TallyraState.h"
#include "tallyra/datamanager/FrmDataManager.h"
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/FrmInput.h"
#include "tallyra/editor/ReceiptEditor.h"
#include "tallyra/files/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    tallyra::TallyraState state;
    state.programFolder = files::programFolder();
    const files::DataFolder dataFolder = files::dataFolderInUse();
    state.dataFolder = dataFolder.path;
    const QString notMade = files::makeDataFolder(dataFolder);
    tallyra::SingleInstance instance;
    tallyra::LockOutcome lock = instance.acquire(state.dataFolder);
    // The folder's own failure says more than a lock that cannot go into it.
    if (lock.status == tallyra::LockOutcome::Status::CannotCreate && !notMade.isEmpty())
        lock.reason = notMade;
    if (lock.status == tallyra::LockOutcome::Status::HeldByAnother)
        return 0;

    widgets::SetUpProgramInterface(app);

    tallyra::EditorDialogs dialogs;
    // A read-only or full folder is no reason to refuse the user's
    // text; the files Tallyra keeps there say so themselves when written.
    if (lock.status == tallyra::LockOutcome::Status::CannotCreate)
        dialogs.message(nullptr, QMessageBox::Warning, QStringLiteral("Tallyra"), lock.message(),
                        QMessageBox::Ok);
    tallyra::FrmInput window(state, dialogs);
    tallyra::DataManagerLauncher dataManager(state, window, dialogs);
    window.setDataManagerLink(&dataManager);
    // Closing the editor is the one way to end Tallyra, even with the data
    // manager or a report still open.
    QObject::connect(&window, &tallyra::FrmInput::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Settings and the text are in place before the window first shows.
    window.load(app.arguments().mid(1));
    window.show();
    window.editor()->setFocus();
    return app.exec();
}
