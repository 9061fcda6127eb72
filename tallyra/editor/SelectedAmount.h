#pragma once

#include "tallyra/settings/Settings.h"

#include <QStringView>
#include <optional>

namespace tallyra {

// The sum of the amounts in a selection of the editor text, as the toolbar
// read-out shows it while the user checks a receipt against its total: every
// item line's amount times its whole quantity, with the tax added unless the
// line carries a tax label, less the discount lines. Nothing (the read-out
// stays as it was) when a discount is larger than what is summed above it.
std::optional<double> SelectedAmount(QStringView selection, const Settings& settings);

// The read-out's text for a total: "1,234", "107.8", up to two decimals, and
// no point without decimals after it.
QString selectedAmountText(double total);

} // namespace tallyra
