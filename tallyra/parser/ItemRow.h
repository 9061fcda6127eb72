#pragma once

#include <cstdint>

namespace tallyra {

// Which tax label an item line carried: such rows are already taxed.
enum class TaxMark : std::uint8_t { None = 0, Label1 = 1, Label2 = 2 };

// Column numbers of an item row, as the reports and the export refer to them.
enum ItemColumn {
    ColDate = 0,
    ColItem = 1,
    ColCategory = 2,
    ColAmount = 3,
    ColTime = 4,
    ColStore = 5
};

// One bought unit, as the item table stores it: its texts are ids into the
// table's pools (see ItemTable). A line with quantity n gives n equal rows.
struct ItemRow {
    double amount = 0;
    int date = 0;
    int item = 0;
    int category = 0;
    int time = 0;
    int store = 0;
    TaxMark taxMark = TaxMark::None;
};

} // namespace tallyra
