#pragma once
// The tax pass a reload runs between reading the text and writing receipt.dat:
// the item table's amounts become amounts with tax, and the totals of the
// pass go to the reports.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/settings/Settings.h"

namespace tallyra {

// Totals of the last tax pass, read by the reports.
struct TaxTotals {
    double afterTax = 0;  // all amounts with the tax added
    double beforeTax = 0; // all amounts as typed (after discounts)
    // Amounts without tax: rows marked with tax label 1 carry a 5 % tax in
    // their price, which is taken out (and truncated); others as typed.
    double net = 0;
    int marked = 0; // rows with either tax label
};

// Adds the tax to every row that carries no tax label: the integer part of
// amount x tax percent / 100. The table then says so (taxAdded). Once per
// parse: a second pass would add the tax twice.
TaxTotals ApplyTax(ItemTable& table, const Settings& settings);

} // namespace tallyra
