#include "AddinData.h"

#include "CorpusGenerator.h"
#include "ExportFile.h"
#include "ParseText.h"
#include "TaxPass.h"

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
