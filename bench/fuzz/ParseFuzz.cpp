// Any text through the whole path of a reload: parse, tax pass, export, totals.
// The first bytes choose the settings, the rest is the text as UTF-16.

#include "tallyra/files/ExportFile.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/StoreBreakdown.h"
#include "tallyra/totals/SumTotals.h"
#include "tallyra/totals/TaxPass.h"

#include <cstdint>
#include <cstring>

namespace {

// Marks and labels drawn from the characters the grammar cares about.
QString pick(std::uint8_t b)
{
    static const char16_t* const choices[] = {u"",     u"「", u"」", u"/*", u"*/", u"#",
                                              u"内税", u"\\", u"：", u"ab", u"a",  u"<<"};
    return QString::fromUtf16(choices[b % (sizeof choices / sizeof *choices)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    tallyra::Settings settings;
    settings.commentA = pick(data[0]);
    settings.commentB = pick(data[1]);
    settings.taxcancel1 = pick(data[2]);
    settings.taxcancel2 = pick(data[3]);
    settings.tax = double(std::int8_t(data[4]));
    settings.errorthrow = data[5] & 1;
    data += 6;
    size -= 6;

    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);

    tallyra::ParseState st;
    tallyra::ParseResults results;
    tallyra::ParseReceiptText(text, settings, st, results);
    tallyra::ApplyTax(results.itemTable, settings);
    tallyra::exportBytes(results.itemTable, settings);

    tallyra::Totals totals;
    tallyra::SumByItem(results.itemTable, totals);
    tallyra::SumByCategory(results.itemTable, totals);
    tallyra::SumByDate(results.itemTable, totals);
    tallyra::ListStores(results.itemTable, totals);
    tallyra::BreakDownCategoriesByStore(results.itemTable, totals);
    return 0;
}
