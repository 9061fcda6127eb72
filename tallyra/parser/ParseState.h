#pragma once

#include "tallyra/parser/ItemTable.h"
#include "tallyra/parser/LineKind.h"

#include <QString>
#include <optional>

namespace tallyra {

// What the line readers share while a parse runs. The current store, date and
// time carry from line to line and from receipt to receipt until a store
// candidate clears them.
struct ParseState {
    // The prepared text (comments and the carry-over line removed) and where
    // the remaining, unread part of it begins. Lines are read by index; the
    // text is never cut down from the front.
    QString text;
    qsizetype pos = 0;

    LineKind lineKind = LineKind::None;

    QString store;
    std::optional<double> year, month, day;
    std::optional<double> savedYear, savedMonth, savedDay; // to undo a rejected date
    std::optional<double> hour, minute;

    // The item line being read; the views point into that line.
    QStringView itemName;
    QStringView category;
    double amount = 0;
    double quantity = 0; // 0: none given, which counts as 1
    TaxMark taxMark = TaxMark::None;
    qsizetype amountEnd = 0; // index in the line of the character that ended the last number

    // Pool ids of the date and time texts the rows get, looked up again only
    // when the numbers they are made of change; -1 when not looked up yet.
    struct NumberKey {
        std::optional<double> a, b, c;
        bool operator==(const NumberKey&) const = default;
    };
    struct IdCache {
        NumberKey last;
        int lastId = -1;
    };
    IdCache dateId, timeId;
    int storeId = -1;
};

// What the last parse left for the rest of the program.
struct ParseResults {
    ItemTable itemTable;
    int receiptCount = 0; // lines accepted as store lines
};

// How a parse ended. A step that fails (a line whose rows would not fit in
// memory) ends the parse unless error-avoid mode is on; the rows read so far stay.
struct ParseOutcome {
    bool complete = true;
    QString message; // why it stopped, naming the line; empty when complete
};

} // namespace tallyra
