#pragma once

#include "addins/common/ReceiptData.h"

namespace tallyra::cli {

// Says why a receipt.dat read as the add-ins read it cannot be used and gives
// the exit status; Ok (and nothing said) when it can.
int complainAboutRead(const QString& path, const addins::ReadOutcome& read);

} // namespace tallyra::cli
