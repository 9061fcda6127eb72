#pragma once
// receipt.dat, the rows handed to the add-ins, and the CSV export in the same format.

#include "common/text/TextFile.h"
#include "tallyra/parser/ParseState.h"
#include "tallyra/settings/Settings.h"

#include <cstdint>
#include <memory>

namespace tallyra {

// Which text of a row the code page could not hold.
enum class ExportField : std::uint8_t { None, Store, Item, Category, TaxLabel1, TaxLabel2 };

// The export file's bytes (CP932): one line per row, "store,date,time,item,
// category,amount,tax label" with CR LF, then one more CR LF. A comma inside a
// name is written as "，" so that every line keeps its seven fields. A
// character the code page lacks fails it, naming the line of the file.
// Made a piece at a time, so that years of receipts are never held whole.
class ExportEncoder {
public:
    ExportEncoder(const ItemTable& table, const Settings& settings);
    ~ExportEncoder();

    bool ok() const { return m_errorLine == 0; }
    int errorLine() const { return m_errorLine; } // 1-based line of the file
    char32_t badChar() const { return m_badChar; }
    ExportField badField() const { return m_badField; }

    // Puts the next lines, about a megabyte of them, into `piece`; false when
    // everything was given (or the table cannot be written).
    bool next(QByteArray& piece);

private:
    struct Pools;
    const ItemTable& m_table;
    std::unique_ptr<Pools> m_pools;
    int m_errorLine = 0;
    char32_t m_badChar = 0;
    ExportField m_badField = ExportField::None;
    int m_nextRow = 0;
    bool m_finished = false;
};

// The whole export file's bytes, for standard output and tests.
text::EncodeResult exportBytes(const ItemTable& table, const Settings& settings);

// Writes the rows in the receipt.dat format to `path` atomically: the CSV
// export and the command line's export.
text::TextWriteResult writeDatFormatFile(const QString& path, const ItemTable& table,
                                         const Settings& settings);

// Writes receipt.dat atomically. Writes nothing, and succeeds, when the table
// has no rows: the previous file stays for the add-ins.
text::TextWriteResult WriteExportFile(const QString& path, const ItemTable& table,
                                      const Settings& settings);

// For an export that stopped at a character the code page lacks, where the
// user can mend it: the line of the typed text `typed` that gave the row, or
// the tax label setting, with the character. Empty when the table can be
// written.
QString describeUnwritableCharacter(const QString& typed, const ItemTable& table,
                                    const Settings& settings);

struct CsvExportResult {
    enum class Status { Ok, NoData, WriteFailed };
    Status status = Status::Ok;
    ParseOutcome parse;          // a parse that stopped early still exports what it read
    text::TextWriteResult write; // for WriteFailed
};

// The CSV export of an editor text: parse it the way every command does,
// run the tax pass, and write the export format to `path`. Writes nothing
// when the text holds no item rows.
CsvExportResult ExportCsv(const QString& editorText, const Settings& settings, const QString& path,
                          ParseState& st, ParseResults& results);

} // namespace tallyra
