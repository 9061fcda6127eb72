#pragma once

#include <QByteArray>

namespace bench {

// receipt.dat of `receipts` generated receipts over ten years, as Tallyra
// writes it: the add-ins' benchmark data.
QByteArray receiptDat(int receipts);

} // namespace bench
