#pragma once
// How every add-in starts: one main() path for all eight, taking what differs
// between them (the title their start-up messages carry, and the windows
// they build on the rows), and how a running add-in follows its file.

#include "addins/common/ReceiptData.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace addins {

class AddinMessages;
class DataFileWatcher;

// What a running add-in keeps: its rows and the windows built on them.
class RunningAddin {
public:
    virtual ~RunningAddin() = default;
    virtual void show() = 0;
    // The file was replaced: `rows` take the old rows' place, and the windows
    // show them, keeping the data range, filter, tab and view where they
    // still exist.
    virtual void replaceRows(DataTable rows) = 0;
    // Tells the user what became of the file.
    virtual void tell(const QString& text) = 0;
};

// How long a notice stays in a title bar.
inline constexpr int TitleNoticeMs = 5000;
// Puts `text` after the window's title for a few seconds.
void ShowTitleNotice(QWidget& window, const QString& text);

// In the window's status panel where it has one, else in its title bar.
template <typename Window> void TellInWindow(Window& window, const QString& text)
{
    if constexpr (requires { window.showDataNotice(text); })
        window.showDataNotice(text);
    else
        ShowTitleNotice(window, text);
}

// An add-in whose main window works on the rows themselves, which it holds
// by reference: they are kept beside it, and replaced in place.
template <typename Window> class WindowOnRows final : public RunningAddin {
public:
    template <typename... Args>
    explicit WindowOnRows(DataTable rows, Args&&... args)
        : m_rows(std::move(rows)), m_window(m_rows, std::forward<Args>(args)...)
    {
    }
    void show() override { m_window.show(); }
    void replaceRows(DataTable rows) override
    {
        m_rows = std::move(rows);
        m_window.rowsReplaced();
    }
    void tell(const QString& text) override { TellInWindow(m_window, text); }
    Window& window() { return m_window; }

private:
    DataTable m_rows;
    Window m_window;
};

// What differs between the add-ins at start.
struct AddinStart {
    QString title; // the title of the start-up's messages
    std::function<std::unique_ptr<RunningAddin>(DataTable rows, AddinMessages& messages)> open;
};

// Reads the receipt.dat the arguments (those after the program's name) name,
// or without any the one of the folder in use, and opens the add-in on its
// rows. A file that cannot be read, or holds no rows, has been told to the
// user (through `messages`) and gives nothing.
std::unique_ptr<RunningAddin> StartAddin(const QStringList& arguments, const AddinStart& program,
                                         AddinMessages& messages);

// Hands each change of the watched file to the running add-in from now on:
// its new rows, or why the old ones stay.
void FollowDataFile(DataFileWatcher& watcher, RunningAddin& running);

// main() of every add-in: the application set up as every program's, then
// StartAddin, then the event loop until the windows close, the add-in
// following its file meanwhile. 1 when the data could not be read.
int RunAddin(int& argc, char** argv, AddinStart (*programOf)());

} // namespace addins
