#pragma once
// The store and category name check: every distinct name once, one under the
// other, so that two spellings of one name stand out.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QStringList>

namespace tallyra {

struct NameCheckPage {
    QStringList lines;     // the text lines, 13 pixels apart
    int heightPixels = 55; // the picture's height
};

inline constexpr int NameCheckWidthPixels = 640;
inline constexpr int NameCheckLinePixels = 13;
// One scroll unit moves the page this many pixels.
inline constexpr int NameCheckScrollPixels = 15;

// Builds StoreList and CategoryTotals and lays out the page: two empty lines,
// the stores in order of first appearance, then the named categories, largest
// total first. An empty table gives only the two empty lines.
NameCheckPage BuildNameCheck(const ItemTable& table, Totals& totals);

// How many scroll units a page of `pagePixels` needs in a panel of
// `panelPixels`; 0 when it fits.
int nameCheckScrollRange(int panelPixels, int pagePixels);

} // namespace tallyra
