#pragma once
// receipt.dat: Tallyra writes it on every reload and the add-ins read it.
// One line per item row, seven fields in CP932 separated by commas:
//
//     store,date,time,item,category,amount,tax label CR LF
//
// and one more CR LF ends the file. The amount is plain decimal digits
// ("1990", "98.5", "-50"). A name holding a comma is written with a
// full-width "，" instead, since readers cut every line at every comma.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace receiptdat {

enum class Field : int { Store, Date, Time, Item, Category, Amount, TaxLabel };
constexpr int FieldCount = 7;
constexpr char Separator = ',';

// The text of a name field as it is written: commas made full-width.
QString nameField(const QString& name);

// The bytes of one row, every text already in CP932, in field order.
struct EncodedRow {
    QByteArrayView store, date, time, item, category;
    double amount = 0;
    QByteArrayView taxLabel;
};

// Most bytes putRow() writes for `row`, so a buffer can be sized beforehand.
qsizetype rowBytesBound(const EncodedRow& row);
// Writes one line, its line end included, at `out`; returns the end.
char* putRow(char* out, const EncodedRow& row);
// The empty line that ends the file.
constexpr qsizetype FileEndBytes = 2;
char* putFileEnd(char* out);

// The fields of one line, as bytes of the file.
using FieldBytes = std::array<QByteArrayView, FieldCount>;
inline QByteArrayView fieldOf(const FieldBytes& fields, Field which)
{
    return fields[std::size_t(which)];
}

// Cuts a line (without its line end) into seven fields at successive commas;
// what follows the seventh field is dropped, and a line of exactly six
// commas has an empty tax label. False when the line has fewer than six
// commas. A comma is never the second byte of a CP932 character, so lines
// are cut before decoding.
bool splitFields(QByteArrayView line, FieldBytes& fields);

// Walks the lines of a file. A line ends at CR LF, LF or a lone CR, so a file
// whose line ends were changed by another program still reads row by row.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size())
    {
    }

    // The next line without its line end; false at the end of the bytes.
    bool next(QByteArrayView& line);
    // The 1-based number of the line last given.
    int lineNumber() const { return m_lineNumber; }
    // About how many lines the bytes hold, for reserving rows.
    static qsizetype lineEndBound(QByteArrayView bytes);

private:
    const char* m_p;
    const char* m_end;
    int m_lineNumber = 0;
};

} // namespace receiptdat
