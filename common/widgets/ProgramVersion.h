#pragma once

#include <QVersionNumber>

namespace widgets {

// The suite's version, as the build gives it; every program shows the same.
QVersionNumber ProgramVersion();

} // namespace widgets
