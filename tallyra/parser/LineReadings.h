#pragma once
// How the reader takes every line of a text as typed, told by the parse
// itself: for the editor's colouring and its list of problems.

#include "tallyra/parser/ParseState.h"
#include "tallyra/settings/Settings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tallyra {

enum class LineRole : std::uint8_t {
    Unread, // read as nothing
    Blank,  // an empty line: it ends a receipt
    Store,  // opened a receipt
    Date,
    Time,
    Item,     // added rows
    Discount, // lowers the item above it
    Income,
    Comment,   // wholly inside a comment
    CarryOver, // the carry-over line, left out of the reading
};

// What can be wrong with a single line.
enum class LineFault : std::uint8_t {
    NoAmount,            // a yen sign with no amount after it
    Skipped,             // inside a receipt, but neither date, time nor item: no yen sign
    DiscountWithoutItem, // a discount with no item above it
    DiscountTooLarge,    // a discount larger than the item above it, so ignored
    // A discount before the receipt's first item: it lowers the last item of
    // the receipt above, a reading older texts rely on.
    DiscountOnPreviousReceipt,
    NotCalendarDate, // read as a date line, but no day of the calendar
    NotClockTime,    // read as a time line, but no time of the clock
};

// A piece of a line as typed; empty when the line has no such piece.
struct LineSpan {
    std::int32_t start = 0;
    std::int32_t length = 0;
    bool isEmpty() const { return length <= 0; }
};

// Kept small: a text of years of receipts has hundreds of thousands of lines.
struct LineReading {
    LineRole role = LineRole::Unread;
    // The pieces of an item, income or discount line.
    LineSpan name, category, amount, quantity, taxLabel;
};

// A line with something wrong, and the values that tell what.
struct LineFaultEntry {
    int line = 0;
    LineFault fault = LineFault::NoAmount;
    // A date's year, month and day, a time's hour and minute, or the amount
    // of a discounted row before and after the discount.
    std::optional<double> a, b, c;
    int row = -1; // the row a discount lowers
};

struct TextReading {
    std::vector<LineReading> lines;     // one for every line of the text as typed
    std::vector<LineFaultEntry> faults; // in reading order
    ParseResults results;
    // Each store candidate line with the first row read after it, in order.
    std::vector<std::pair<int, int>> receiptStarts; // (first row, line)

    // The line of the store line that opened the receipt holding `row`.
    int storeLineOfRow(int row) const;
};

// Reads `typed` as every command that needs data does (comments and the
// carry-over line taken out, then the parse) and tells how each line of it
// was taken. Lines are those of the text as typed, split at LF: a text that
// ends in a line end has an empty line after it, as in the editor.
TextReading ReadTextLines(const QString& typed, const Settings& settings);

} // namespace tallyra
