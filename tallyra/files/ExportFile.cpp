#include "ExportFile.h"

#include "LargeBuffer.h"
#include "ParseText.h"
#include "TextRules.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tallyra {
namespace {

// The add-ins split every line on every comma; a comma in a name would
// shift the fields after it.
QString field(const QString& s)
{
    if (!s.contains(u','))
        return s;
    QString out = s;
    out.replace(u',', u'，');
    return out;
}

} // namespace

TaxTotals ApplyTax(ItemTable& table, const Settings& settings)
{
    TaxTotals t;
    for (int i = 0; i < table.rowCount(); ++i) {
        const double amount = table.amount(i);
        const TaxMark mark = table.taxMark(i);
        const double addition =
            mark == TaxMark::None ? std::trunc(amount * (settings.tax / 100)) : 0;
        t.beforeTax += amount;
        t.net += mark == TaxMark::Label1 ? std::trunc(amount / 1.05) : amount;
        table.setAmount(i, amount + addition);
        t.afterTax += amount + addition;
        if (mark != TaxMark::None)
            ++t.marked;
    }
    return t;
}

namespace {

// The distinct texts of one column, each turned into CP932 once: the rows
// of years of receipts name a few thousand different texts.
struct EncodedPool {
    std::vector<text::EncodeResult> texts;
    bool allOk = true;

    EncodedPool(const StringPool& pool, bool safeCommas)
    {
        texts.reserve(std::size_t(pool.size()));
        for (int id = 0; id < pool.size(); ++id) {
            texts.push_back(text::encodeCp932(safeCommas ? field(pool.text(id)) : pool.text(id)));
            allOk = allOk && texts.back().ok;
        }
    }
    const text::EncodeResult& operator[](int id) const { return texts[std::size_t(id)]; }
};

// Writes the amount's plain decimal text at `out` and returns the end; at
// most MaxAmountBytes bytes.
constexpr qsizetype MaxAmountBytes = 40;
char* putAmount(char* out, double amount)
{
    if (amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return std::to_chars(out, out + MaxAmountBytes, qint64(amount)).ptr;
    const QByteArray digits = text::plainNumber(amount).toLatin1();
    std::memcpy(out, digits.constData(), std::size_t(digits.size()));
    return out + digits.size();
}

char* put(char* out, const QByteArray& bytes)
{
    std::memcpy(out, bytes.constData(), std::size_t(bytes.size()));
    return out + bytes.size();
}

} // namespace

text::EncodeResult exportBytes(const ItemTable& table, const Settings& settings)
{
    const EncodedPool stores(table.stores, true), dates(table.dates, false),
        times(table.times, false), items(table.items, true), categories(table.categories, true);
    const text::EncodeResult labels[] = {text::encodeCp932(QString()),
                                         text::encodeCp932(field(settings.taxcancel1)),
                                         text::encodeCp932(field(settings.taxcancel2))};

    text::EncodeResult result;
    if (!(stores.allOk && dates.allOk && times.allOk && items.allOk && categories.allOk &&
          labels[1].ok && labels[2].ok)) {
        // Name the first line of the file that cannot be written, and its character.
        for (int i = 0; i < table.rowCount(); ++i) {
            const ItemRow& r = table.at(i);
            for (const text::EncodeResult* f :
                 {&stores[r.store], &dates[r.date], &times[r.time], &items[r.item],
                  &categories[r.category], &labels[int(r.taxMark)]}) {
                if (!f->ok) {
                    result.errorLine = i + 1;
                    result.badChar = f->badChar;
                    return result;
                }
            }
        }
    }

    // Sized for the longest amounts first, then cut to what was written:
    // a million rows are copied field by field, not appended piece by piece.
    qsizetype bound = 2;
    for (int i = 0; i < table.rowCount(); ++i) {
        const ItemRow& r = table.at(i);
        bound += stores[r.store].bytes.size() + dates[r.date].bytes.size() +
                 times[r.time].bytes.size() + items[r.item].bytes.size() +
                 categories[r.category].bytes.size() + labels[int(r.taxMark)].bytes.size() +
                 MaxAmountBytes + 8;
    }
    QByteArray& out = result.bytes;
    out.resize(bound);
    text::adviseLargeBuffer(out.data(), std::size_t(out.size()));
    char* p = out.data();
    for (int i = 0; i < table.rowCount(); ++i) {
        const ItemRow& r = table.at(i);
        p = put(p, stores[r.store].bytes);
        *p++ = ',';
        p = put(p, dates[r.date].bytes);
        *p++ = ',';
        p = put(p, times[r.time].bytes);
        *p++ = ',';
        p = put(p, items[r.item].bytes);
        *p++ = ',';
        p = put(p, categories[r.category].bytes);
        *p++ = ',';
        p = putAmount(p, r.amount);
        *p++ = ',';
        p = put(p, labels[int(r.taxMark)].bytes);
        *p++ = '\r';
        *p++ = '\n';
    }
    *p++ = '\r';
    *p++ = '\n';
    out.truncate(p - out.data());
    result.ok = true;
    return result;
}

text::TextWriteResult WriteExportFile(const QString& path, const ItemTable& table,
                                      const Settings& settings)
{
    if (table.isEmpty()) {
        text::TextWriteResult nothing;
        nothing.status = text::TextWriteResult::Status::Ok;
        return nothing;
    }
    return text::writeEncodedFile(path, exportBytes(table, settings));
}

CsvExportResult ExportCsv(const QString& editorText, const Settings& settings, const QString& path,
                          ParseState& st, ParseResults& results)
{
    CsvExportResult result;
    result.parse = ParseReceiptText(editorText, settings, st, results);
    ApplyTax(results.itemTable, settings);
    if (results.itemTable.isEmpty()) {
        result.status = CsvExportResult::Status::NoData;
        return result;
    }
    result.write = text::writeEncodedFile(path, exportBytes(results.itemTable, settings));
    if (!result.write.ok())
        result.status = CsvExportResult::Status::WriteFailed;
    return result;
}

} // namespace tallyra
