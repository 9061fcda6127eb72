#pragma once

#include "tallyra/imagereading/ReceiptDraft.h"
#include "tallyra/imagereading/RecognisedPage.h"
#include "tallyra/imagereading/Vocabulary.h"

namespace tallyra::imagereading {

// Reads a receipt's layout from its recognised lines: the store (the most
// prominent line above the date), the date and time, the item lines down to
// the totals block with their quantity and discount lines, and the printed
// total. On a receipt that adds its tax on top, the printed tax becomes an
// item so the draft balances. With a vocabulary, a store or item name close
// to one the user already wrote takes that spelling, and an item its last
// category. Names are then made safe for the receipt reader.
ReceiptDraft readReceiptLayout(const RecognisedPage& page, const Vocabulary* vocabulary = nullptr);

// Confidence under which a line is listed for the user to check.
inline constexpr double LowConfidence = 0.6;

} // namespace tallyra::imagereading
