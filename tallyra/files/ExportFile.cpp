#include "ExportFile.h"

#include "ParseText.h"
#include "TextRules.h"

#include <cmath>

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
        const double addition = mark == TaxMark::None ? std::trunc(amount * (settings.tax / 100)) : 0;
        t.beforeTax += amount;
        t.net += mark == TaxMark::Label1 ? std::trunc(amount / 1.05) : amount;
        table.setAmount(i, amount + addition);
        t.afterTax += amount + addition;
        if (mark != TaxMark::None)
            ++t.marked;
    }
    return t;
}

QString exportText(const ItemTable& table, const Settings& settings)
{
    // Each distinct name is made safe once, not once per row.
    const auto safe = [](const StringPool& pool) {
        std::vector<QString> out;
        out.reserve(std::size_t(pool.size()));
        for (int id = 0; id < pool.size(); ++id)
            out.push_back(field(pool.text(id)));
        return out;
    };
    const std::vector<QString> stores = safe(table.stores);
    const std::vector<QString> items = safe(table.items);
    const std::vector<QString> categories = safe(table.categories);
    const QString labels[] = {QString(), field(settings.taxcancel1), field(settings.taxcancel2)};

    QString out;
    out.reserve(qsizetype(table.rowCount()) * 48 + 2);
    for (int i = 0; i < table.rowCount(); ++i) {
        const ItemRow& r = table.at(i);
        out += stores[std::size_t(r.store)];
        out += u',';
        out += table.dates.text(r.date);
        out += u',';
        out += table.times.text(r.time);
        out += u',';
        out += items[std::size_t(r.item)];
        out += u',';
        out += categories[std::size_t(r.category)];
        out += u',';
        out += text::plainNumber(r.amount);
        out += u',';
        out += labels[int(r.taxMark)];
        out += u"\r\n";
    }
    out += u"\r\n";
    return out;
}

text::TextWriteResult WriteExportFile(const QString& path, const ItemTable& table,
                                      const Settings& settings)
{
    if (table.isEmpty()) {
        text::TextWriteResult nothing;
        nothing.status = text::TextWriteResult::Status::Ok;
        return nothing;
    }
    return text::writeTextFile(path, exportText(table, settings));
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
    result.write = text::writeTextFile(path, exportText(results.itemTable, settings));
    if (!result.write.ok())
        result.status = CsvExportResult::Status::WriteFailed;
    return result;
}

} // namespace tallyra
