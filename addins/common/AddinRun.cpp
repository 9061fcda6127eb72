#include "addins/common/AddinRun.h"

#include "addins/common/AddinMessages.h"
#include "addins/common/DataFileWatcher.h"
#include "addins/common/StartData.h"
#include "common/widgets/ProgramInterface.h"

#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>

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

void ShowTitleNotice(QWidget& window, const QString& text)
{
    // The title the window gave itself, kept while a notice stands after it;
    // each notice takes the place of the one before.
    static constexpr const char* ownTitle = "addinOwnTitle";
    static constexpr const char* noticeCount = "addinNoticeCount";
    if (!window.property(ownTitle).isValid())
        window.setProperty(ownTitle, window.windowTitle());
    const QString title = window.property(ownTitle).toString();
    const int notice = window.property(noticeCount).toInt() + 1;
    window.setProperty(noticeCount, notice);
    window.setWindowTitle(title + QStringLiteral(" — ") + text);
    QTimer::singleShot(TitleNoticeMs, &window, [&window, title, notice] {
        if (window.property(noticeCount).toInt() != notice)
            return;
        window.setWindowTitle(title);
        window.setProperty(ownTitle, QVariant());
    });
}

void FollowDataFile(DataFileWatcher& watcher, RunningAddin& running)
{
    watcher.start([&running](DataFileWatcher::Change& change) {
        if (change.replaced)
            running.replaceRows(std::move(change.rows));
        running.tell(change.message);
    });
}

int RunAddin(int& argc, char** argv, AddinStart (*programOf)())
{
    QApplication app(argc, argv);
    widgets::SetUpProgramInterface(app);
    const AddinStart program = programOf();
    AddinMessages messages;
    const QStringList arguments = QApplication::arguments().mid(1);
    // Notes the file before it is read, so that a change meanwhile is not missed.
    DataFileWatcher watcher(DataFileFromArguments(arguments));
    const std::unique_ptr<RunningAddin> running = StartAddin(arguments, program, messages);
    if (!running)
        return 1;
    running->show();
    FollowDataFile(watcher, *running);
    const int status = app.exec();
    // The windows go before the watcher could reach into them again.
    watcher.stop();
    return status;
}

} // namespace addins
