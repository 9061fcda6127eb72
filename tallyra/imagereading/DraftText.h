#pragma once

#include "tallyra/imagereading/ReceiptDraft.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace tallyra::imagereading {

// What the draft writes for a store it could not read: the first line of a
// receipt is its store line whatever it says.
QString unknownStoreText();

// The text changed where the receipt reader would take it another way on a
// store or item line: a slash (the category's), a yen sign, a colon or
// "時…分" (a time), date marks followed by digits, an income word, a line
// end. Sets `adjusted` when anything changed; spaces at the ends go.
QString readerSafeText(QStringView text, bool& adjusted);

// The item's name and category made safe as readerSafeText does, looking at
// the line they make together.
void makeItemReaderSafe(DraftItem& item);

// The draft in the notation, each line ending in CR LF, then one empty line:
// store, date ("2026/1/5"), time ("9:05"), one line per item
// ("name / category \1,234 *2", always " / " around the slash), each
// discount as "値引 -\30" under its item. A date or time not read is left out.
QString draftText(const ReceiptDraft& draft);

// Where each line draftText() writes before its empty line stands on the
// image, in the same order: the store (empty when it was not read), the date
// and time when read, each item with its discount line under it.
std::vector<QRect> draftLineBoxes(const ReceiptDraft& draft);

// "合計 1,234円 と一致しません（差 -30円）": the items' sum less the printed total.
QString unbalancedMessage(qint64 printedTotal, qint64 itemsTotal);

// "1,234円": a yen amount as the problems and the draft show it.
QString yenText(qint64 yen);

} // namespace tallyra::imagereading
