#pragma once

#include <QString>
#include <cstdint>

namespace bench {

// Writes a realistic receipt text of `receipts` receipts, the same for the
// same seed: several years of dated receipts from dozens of stores, item
// lines with and without categories, quantities, discounts, full-width digits
// and the various date and time notations users type. CR LF line ends, no
// line end after the last line (the editor's form).
// With `spanYears` the receipts are spread evenly over that many years, as a
// household's are; without it three or four fall on a day, and the span
// grows with the count (100,000 receipts reach over eighty years).
QString generateReceiptText(int receipts, std::uint32_t seed = 1, int spanYears = 0);

} // namespace bench
