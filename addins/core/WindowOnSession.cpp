/*
 * Builds a main-window add-in's start entry: its title and a factory wrapping given rows in a
 * session with an FrmMain window.
 */
#include "addins/core/WindowOnSession.h"

#include "addins/core/FrmMain.h"

namespace addins {

AddinStart MainWindowAddin(AddinProgram program)
{
    // Copied first because the program is moved into the factory.
    const QString title = program.title;
    return {title, [program = std::move(program)](DataTable rows, AddinMessages& messages) {
                return std::make_unique<WindowOnSession<FrmMain>>(std::move(rows), program,
                                                                  messages);
            }};
}

} // namespace addins
