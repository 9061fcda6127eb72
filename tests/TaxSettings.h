#pragma once
// Settings with the tax labels the tests use ("内税" and "非課税") and a tax percent.

#include "tallyra/settings/Settings.h"

namespace tallyra::test {

inline Settings taxSettings(double tax)
{
    Settings s;
    s.tax = tax;
    s.taxcancel1 = QStringLiteral("内税");
    s.taxcancel2 = QStringLiteral("非課税");
    return s;
}

} // namespace tallyra::test
