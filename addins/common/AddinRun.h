#pragma once
// How every add-in starts: one main() path for all eight, taking what differs
// between them (the title their start-up messages carry, and the windows
// they build on the rows).

#include "ReceiptData.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace addins {

class AddinMessages;

// What a running add-in keeps: its rows and the windows built on them.
class RunningAddin {
public:
    virtual ~RunningAddin() = default;
    virtual void show() = 0;
};

// An add-in whose main window works on the rows themselves, which it holds
// by reference: they are kept beside it.
template <typename Window> class WindowOnRows final : public RunningAddin {
public:
    template <typename... Args>
    explicit WindowOnRows(DataTable rows, Args&&... args)
        : m_rows(std::move(rows)), m_window(m_rows, std::forward<Args>(args)...)
    {
    }
    void show() override { m_window.show(); }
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

// main() of every add-in: the application set up as every program's, then
// StartAddin, then the event loop until the windows close. 1 when the data
// could not be read.
int RunAddin(int& argc, char** argv, AddinStart (*programOf)());

} // namespace addins
