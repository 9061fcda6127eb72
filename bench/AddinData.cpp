/*
 * Makes benchmark receipt.dat bytes by generating receipts spread over ten years with seed 1,
 * parsing them with default settings, applying tax, then exporting the item table.
 */
#include "bench/AddinData.h"

#include "bench/CorpusGenerator.h"
#include "tallyra/files/ExportFile.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/TaxPass.h"

namespace bench {

QByteArray receiptDat(int receipts)
{
    tallyra::Settings settings;
    tallyra::ParseState st;
    tallyra::ParseResults results;
    tallyra::ParseReceiptText(generateReceiptText(receipts, 1, 10), settings, st, results);
    tallyra::ApplyTax(results.itemTable, settings);
    return tallyra::exportBytes(results.itemTable, settings).bytes;
}

} // namespace bench
