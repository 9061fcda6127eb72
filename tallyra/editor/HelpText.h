#pragma once

#include <QString>

namespace tallyra {

// The input guide shown by the help window.
QString helpText();

} // namespace tallyra
