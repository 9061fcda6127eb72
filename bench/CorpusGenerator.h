#pragma once

#include <QString>
#include <cstdint>

namespace bench {

// Writes a realistic receipt text of `receipts` receipts, the same for the
// same seed: several years of dated receipts from dozens of stores, item
// lines with and without categories, quantities, discounts, full-width digits
// and the various date and time notations users type. CR LF line ends, no
// line end after the last line (the editor's form).
QString generateReceiptText(int receipts, std::uint32_t seed = 1);

} // namespace bench
