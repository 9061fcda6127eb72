#pragma once

#include "tallyra/parser/LineMarks.h"
#include "tallyra/parser/ParseState.h"
#include "tallyra/settings/Settings.h"

#include <QStringView>

namespace tallyra {

// Why an item line could not be taken. Only absurd input gets here: a
// quantity that would exhaust memory, an amount of hundreds of digits.
enum class ItemLineResult { Ok, TooManyRows, AmountTooLarge };

// Reads an item, discount or income line: may append rows, lower the last
// row's amount, and set the line kind to Koumoku or Nyuukin. Anything but Ok
// means the line added nothing.
ItemLineResult ReadItemLine(ParseState& st, QStringView line, ItemTable& table,
                            const Settings& settings);
ItemLineResult ReadItemLine(ParseState& st, QStringView line, const LineMarks& marks,
                            ItemTable& table, const Settings& settings);

// Reads the number after the sign at index `signIndex` of `text`: spaces,
// ideographic spaces and the commas ",", "，", "、" are skipped, half- and
// full-width digits and points collected; any other character ends it. Sets
// st.amountEnd to the index of that character. Nothing collected gives 0.
double ReadAmount(ParseState& st, QStringView text, qsizetype signIndex);

// Where an item line's fields part: the yen sign that counts (the later of
// the first "\" and the first "￥"; -1 when none), and the category slash
// (the later of the first "/" and the first "／" before that yen sign, or
// anywhere in a line without one; -1 when none).
struct ItemFields {
    qsizetype yen = -1;
    qsizetype slash = -1;
};
ItemFields SplitItemFields(const LineMarks& marks);

// Where the quantity sign after the yen sign at `y` stands: the first "*",
// else the first "＊", else the first "×"; -1 when there is none.
qsizetype QuantitySignIndex(QStringView line, const LineMarks& marks, qsizetype y);

// The most rows one line, and one parse, may add. Far beyond any real
// receipt; past them a typo such as "*1000000000" would exhaust memory.
inline constexpr double MaxRowsPerLine = 100000;
inline constexpr int MaxRows = 10000000;

// Appends the rows of the item line just read (its quantity's integer part,
// none for a quantity below 1, one when none was given). Adds nothing and
// returns TooManyRows when that would pass MaxRowsPerLine or MaxRows.
ItemLineResult AddItemRows(ParseState& st, ItemTable& table);

} // namespace tallyra
