/*
 * Builds the name-check page from an item table, filling the store list and the category totals in
 * the shared Totals as it goes, and turns the page's pixel height into a scroll range.
 */
#include "tallyra/datamanager/NameCheck.h"

#include "tallyra/totals/SumTotals.h"

#include <QtMath>

#include <algorithm>

namespace tallyra {

NameCheckPage BuildNameCheck(const ItemTable& table, Totals& totals)
{
    NameCheckPage page;
    page.lines << QString() << QString();
    if (table.isEmpty())
        return page;

    page.lines << QStringLiteral(" -店名リスト-");
    ListStores(table, totals);
    // StoreList entry 0 is never printed: the loop runs from index 1, so `stores` counts only the
    // entries from 1 on.
    const int stores = int(totals.StoreList.size()) - 1;
    for (int i = 1; i <= stores; ++i)
        page.lines << QStringLiteral("     ・") + totals.StoreList[i];

    page.lines << QString() << QStringLiteral(" -分類名リスト-");
    SumByCategory(table, totals);
    const int categories = int(totals.CategoryTotals.size());
    // The height counts every category, named or not, plus the stores and four fixed lines: e.g. 3
    // stores and 5 categories give 16 + (5 + 3 + 4) × 13 = 172 pixels.
    page.heightPixels = 16 + (categories + stores + 4) * NameCheckLinePixels;
    for (const KeyTotal& c : totals.CategoryTotals)
        if (!c.key.isEmpty())
            page.lines << QStringLiteral("     ・") + c.key;
    return page;
}

int nameCheckScrollRange(int panelPixels, int pagePixels)
{
    // A page 100 pixels taller than the panel gives 100 / 15 = 6.67, rounded to 7 units; a page
    // shorter than the panel gives a negative count, which is clamped to 0.
    const int units = qRound(double(pagePixels - panelPixels) / NameCheckScrollPixels);
    return std::max(units, 0);
}

} // namespace tallyra
