/*
 * Adds each unlabelled row's truncated tax to its amount in place, totals the amounts before,
 * without and after tax, and marks the table as taxed.
 */
#include "tallyra/totals/TaxPass.h"

#include <cmath>

namespace tallyra {

TaxTotals ApplyTax(ItemTable& table, const Settings& settings)
{
    TaxTotals t;
    Q_ASSERT(!table.taxAdded());
    for (int i = 0; i < table.rowCount(); ++i) {
        const double amount = table.amount(i);
        const TaxMark mark = table.taxMark(i);
        // With tax 8, an amount of 199 gains trunc(15.92) = 15.
        const double addition =
            mark == TaxMark::None ? std::trunc(amount * (settings.tax / 100)) : 0;
        t.beforeTax += amount;
        t.net += mark == TaxMark::Label1 ? std::trunc(amount / 1.05) : amount;
        table.setAmount(i, amount + addition);
        t.afterTax += amount + addition;
        if (mark != TaxMark::None)
            ++t.marked;
    }
    table.markTaxAdded();
    return t;
}

} // namespace tallyra
