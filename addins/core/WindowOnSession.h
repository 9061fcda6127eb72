#pragma once
// The add-ins whose windows work on an AddinSession (the rows with their data
// range and filter marks) at start.

#include "addins/common/AddinRun.h"
#include "addins/core/AddinProgram.h"
#include "addins/core/AddinSession.h"

namespace addins {

// A session of the rows and the main window built on it, kept together.
template <typename Window> class WindowOnSession final : public RunningAddin {
public:
    template <typename... Args>
    explicit WindowOnSession(DataTable rows, Args&&... args)
        : m_session(std::move(rows)), m_window(m_session, std::forward<Args>(args)...)
    {
    }
    void show() override { m_window.show(); }
    void replaceRows(DataTable rows) override
    {
        m_session.replaceRows(std::move(rows));
        m_window.rowsReplaced();
    }
    void tell(const QString& text) override { TellInWindow(m_window, text); }
    Window& window() { return m_window; }

private:
    AddinSession m_session;
    Window m_window;
};

// Prodigo or Thriftel: the shared main window with the program's differences.
AddinStart MainWindowAddin(AddinProgram program);

} // namespace addins
