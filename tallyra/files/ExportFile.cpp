/*
 * Turns the item table into the export file's CP932 bytes and writes them, for receipt.dat and the
 * CSV export. Each distinct column text is encoded once into pools when an ExportEncoder is built.
 * When any of those texts fails to encode, the constructor finds the first row that uses a failing
 * text and records its line, character and field. Callers check ok() before pulling pieces: next()
 * gives nothing for a table with an error, and otherwise hands out about a megabyte of rows per
 * call until it appends the file end. exportBytes gathers the pieces in memory, writeDatFormatFile
 * streams them into an atomic writer, and describeUnwritableCharacter turns an encoder's error
 * into a message for the user.
 */
#include "tallyra/files/ExportFile.h"

#include "common/receiptdat/ReceiptDatFormat.h"
#include "common/text/AtomicFileWriter.h"
#include "tallyra/parser/LineReadings.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/TaxPass.h"

#include <cmath>
#include <memory>

namespace tallyra {

namespace {

// The distinct texts of one column, each turned into CP932 once: the rows
// of years of receipts name a few thousand different texts.
struct EncodedPool {
    // Indexed by the pool's id, so a row's id picks its encoded text directly.
    std::vector<text::EncodeResult> texts;
    // False once any text of the pool fails; which row uses it is found later by the encoder's row
    // scan.
    bool allOk = true;

    // With `names` set, each text passes through receiptdat::nameField before encoding; dates and
    // times are encoded as they stand.
    EncodedPool(const StringPool& pool, bool names)
    {
        texts.reserve(std::size_t(pool.size()));
        for (int id = 0; id < pool.size(); ++id) {
            texts.push_back(
                text::encodeCp932(names ? receiptdat::nameField(pool.text(id)) : pool.text(id)));
            allOk = allOk && texts.back().ok;
        }
    }
    // The id must be one this pool gave out, since the vector is indexed without a check.
    const text::EncodeResult& operator[](int id) const { return texts[std::size_t(id)]; }
};

} // namespace

// The texts of each column and the tax labels, encoded once.
struct ExportEncoder::Pools {
    EncodedPool stores, dates, times, items, categories;
    // Indexed by the row's tax mark as an integer; entry 0 is not checked by allOk, only the two
    // label settings are.
    text::EncodeResult labels[3];

    Pools(const ItemTable& table, const Settings& settings)
        : stores(table.stores, true), dates(table.dates, false), times(table.times, false),
          items(table.items, true), categories(table.categories, true),
          labels{text::encodeCp932(QString()),
                 text::encodeCp932(receiptdat::nameField(settings.taxcancel1)),
                 text::encodeCp932(receiptdat::nameField(settings.taxcancel2))}
    {
    }
    // Assembles one row's fields from the pools by id; next() calls it twice per row, once to
    // bound the size and once to write.
    receiptdat::EncodedRow row(const ItemRow& r) const
    {
        return {stores[r.store].bytes,       dates[r.date].bytes,          times[r.time].bytes,
                items[r.item].bytes,         categories[r.category].bytes, r.amount,
                labels[int(r.taxMark)].bytes};
    }
    // The per-pool flags let the common case, where every text encodes, finish without visiting
    // any row.
    bool allOk() const
    {
        return stores.allOk && dates.allOk && times.allOk && items.allOk && categories.allOk &&
               labels[1].ok && labels[2].ok;
    }
};

ExportEncoder::ExportEncoder(const ItemTable& table, const Settings& settings)
    : m_table(table), m_pools(std::make_unique<Pools>(table, settings))
{
    if (m_pools->allOk())
        return;
    // Name the first line of the file that cannot be written, and its character.
    const Pools& p = *m_pools;
    // Rows are scanned in file order and the loop stops at the first bad one, so m_errorLine is
    // its 1-based file line: a failing item name in the third row gives errorLine 3 and field
    // Item.
    for (int i = 0; i < table.rowCount() && m_errorLine == 0; ++i) {
        const ItemRow& r = table.at(i);
        const std::pair<const text::EncodeResult*, ExportField> fields[] = {
            {&p.stores[r.store], ExportField::Store},
            {&p.dates[r.date], ExportField::None}, // digits only: never fails
            {&p.times[r.time], ExportField::None},
            {&p.items[r.item], ExportField::Item},
            {&p.categories[r.category], ExportField::Category},
            {&p.labels[int(r.taxMark)],
             r.taxMark == TaxMark::Label1 ? ExportField::TaxLabel1 : ExportField::TaxLabel2}};
        for (const auto& [f, field] : fields) {
            if (!f->ok) {
                m_errorLine = i + 1;
                m_badChar = f->badChar;
                m_badField = field;
                break;
            }
        }
    }
}

ExportEncoder::~ExportEncoder() = default;

bool ExportEncoder::next(QByteArray& piece)
{
    // An encoder with an error, or one already past the file end, gives nothing, which ends a
    // caller's loop.
    if (m_errorLine != 0 || m_finished)
        return false;
    // Pieces of about a megabyte: a million rows are copied field by field
    // into a buffer sized beforehand, not appended piece by piece.
    constexpr qsizetype PieceBytes = 1 << 20;
    const Pools& pools = *m_pools;
    const int rowCount = m_table.rowCount();
    // The bound starts with room for the file end, so the last piece always has space for it.
    qsizetype bound = receiptdat::FileEndBytes;
    int end = m_nextRow;
    // Rows are added while the bound is under a megabyte, so a piece can pass it by one row.
    for (; end < rowCount && bound < PieceBytes; ++end)
        bound += receiptdat::rowBytesBound(pools.row(m_table.at(end)));
    // Sized to the bound first, filled through a raw pointer, then cut back to what was put.
    piece.resize(bound);
    char* p = piece.data();
    for (; m_nextRow < end; ++m_nextRow)
        p = receiptdat::putRow(p, pools.row(m_table.at(m_nextRow)));
    // For an empty table this holds at once, and the single piece is the file end alone.
    if (m_nextRow == rowCount) {
        p = receiptdat::putFileEnd(p);
        m_finished = true;
    }
    // rowBytesBound is only an upper bound, so the piece is cut to the bytes actually written.
    piece.truncate(p - piece.data());
    return true;
}

text::EncodeResult exportBytes(const ItemTable& table, const Settings& settings)
{
    ExportEncoder encoder(table, settings);
    text::EncodeResult result;
    // On failure no bytes are made; only the error line and character are copied into the result.
    if (!encoder.ok()) {
        result.errorLine = encoder.errorLine();
        result.badChar = encoder.badChar();
        return result;
    }
    QByteArray piece;
    // The whole file is assembled in memory here, unlike writeDatFormatFile, which streams it.
    while (encoder.next(piece))
        result.bytes += piece;
    result.ok = true;
    return result;
}

text::TextWriteResult writeDatFormatFile(const QString& path, const ItemTable& table,
                                         const Settings& settings)
{
    ExportEncoder encoder(table, settings);
    text::TextWriteResult result;
    if (!encoder.ok()) {
        // Nothing is written: the old file stays as it was.
        result.status = text::TextWriteResult::Status::Unmappable;
        result.errorLine = encoder.errorLine();
        result.badChar = encoder.badChar();
        return result;
    }
    text::AtomicFileWriter writer;
    // The writer pulls pieces until next() returns false.
    if (!writer.writePieces(path, [&](QByteArray& piece) { return encoder.next(piece); })) {
        result.status = text::TextWriteResult::Status::WriteFailed;
        result.errorString = writer.errorString();
        return result;
    }
    result.status = text::TextWriteResult::Status::Ok;
    return result;
}

text::TextWriteResult WriteExportFile(const QString& path, const ItemTable& table,
                                      const Settings& settings)
{
    // An empty table writes nothing and reports Ok; writeDatFormatFile would instead write a file
    // holding only the file end.
    if (table.isEmpty()) {
        text::TextWriteResult nothing;
        nothing.status = text::TextWriteResult::Status::Ok;
        return nothing;
    }
    return writeDatFormatFile(path, table, settings);
}

namespace {

// The line of the typed text that gave the first row holding `c` in a store,
// item or category name: the receipt's store line, or the first item line of
// the receipt from there on that holds it. -1 when none is found.
int typedLineOfRow(const QString& typed, const Settings& settings, int row, ExportField field,
                   char32_t c)
{
    // The whole typed text is read again to map the row to its store line; the item search then
    // takes the first item line from there to the end of the text that holds the character.
    const TextReading reading = ReadTextLines(typed, settings);
    const int storeLine = reading.storeLineOfRow(row);
    if (field == ExportField::Store)
        return storeLine;
    // fromUcs4 also builds a character outside the BMP, as a surrogate pair.
    const QString character = QString::fromUcs4(&c, 1);
    const QStringList lines = typed.split(u'\n');
    for (int line = storeLine; line < lines.size(); ++line) {
        if (reading.lines[std::size_t(line)].role == LineRole::Item &&
            lines[line].contains(character))
            return line;
    }
    return -1;
}

} // namespace

QString describeUnwritableCharacter(const QString& typed, const ItemTable& table,
                                    const Settings& settings)
{
    const ExportEncoder encoder(table, settings);
    if (encoder.ok())
        return {};
    const char32_t c = encoder.badChar();
    const QString character =
        QStringLiteral("文字「%1」(U+%2)").arg(text::characterShown(c), text::characterCode(c));
    // Tax label errors name the setting, since no typed line produced them.
    switch (encoder.badField()) {
    case ExportField::TaxLabel1:
    case ExportField::TaxLabel2:
        return QStringLiteral("設定の税ラベル%1「%2」の%3は書き出せません。")
            .arg(encoder.badField() == ExportField::TaxLabel1 ? 1 : 2)
            .arg(encoder.badField() == ExportField::TaxLabel1 ? settings.taxcancel1
                                                              : settings.taxcancel2,
                 character);
    default: break;
    }
    // errorLine is 1-based and the row index is 0-based, hence the minus one.
    const int line =
        typedLineOfRow(typed, settings, encoder.errorLine() - 1, encoder.badField(), c);
    // When no typed line holds the character, the message names only the character.
    if (line < 0)
        return character + QStringLiteral("は書き出せません。");
    return QStringLiteral("テキストの%1行目の%2は書き出せません。").arg(line + 1).arg(character);
}

CsvExportResult ExportCsv(const QString& editorText, const Settings& settings, const QString& path,
                          ParseState& st, ParseResults& results)
{
    CsvExportResult result;
    // The parse outcome is kept even when nothing is written, and the tax pass runs before the
    // empty check.
    result.parse = ParseReceiptText(editorText, settings, st, results);
    ApplyTax(results.itemTable, settings);
    // NoData skips writing, so any file at `path` stays as it was.
    if (results.itemTable.isEmpty()) {
        result.status = CsvExportResult::Status::NoData;
        return result;
    }
    result.write = writeDatFormatFile(path, results.itemTable, settings);
    // Both Unmappable and WriteFailed become WriteFailed here; the detail stays in result.write.
    if (!result.write.ok())
        result.status = CsvExportResult::Status::WriteFailed;
    return result;
}

} // namespace tallyra
