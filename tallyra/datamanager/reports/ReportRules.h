#pragma once
// The small rules every totals report shares: rank labels, money columns,
// the day count of the data and where receipts start.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/parser/ItemTexts.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace tallyra {

// " 1." for entry 0; for a later entry three spaces when its amount equals the
// one above, so tied entries share the rank shown above them.
QString rankLabel(int k, double amount, double previousAmount);

// Whole yen with thousands separators; 0 gives an empty text.
QString moneyText(double value);

// moneyText right-aligned in `width` characters; a longer text is kept whole.
QString moneyColumn(double value, int width);

// Days from the first row's date to the last row's, both counted. Nothing when
// the table is empty or either date is no calendar day. Rows out of date order
// can make it 0 or negative.
std::optional<int> dayCount(const ItemTable& table);

// The first row of every receipt: row 0 and each row whose date, time or store
// differs from the row before it.
std::vector<int> receiptStarts(const ItemTable& table);

} // namespace tallyra
