// Tallyra: the receipt text editor and its data manager.

#include "EditorDialogs.h"
#include "FrmDataManager.h"
#include "FrmInput.h"
#include "ReceiptEditor.h"
#include "StartUp.h"
#include "TallyraState.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    tallyra::TallyraState state;
    state.programFolder = QCoreApplication::applicationDirPath();
    tallyra::SingleInstance instance;
    if (!instance.acquire(state.programFolder))
        return 0;

    // Standard buttons and dialogs in Japanese, like the rest of the program.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslation);

    // The font names stored in settings are those of the fonts users chose;
    // these are the installed fonts that stand for them.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho")});

    tallyra::EditorDialogs dialogs;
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
