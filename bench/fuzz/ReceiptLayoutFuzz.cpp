// Any recognised lines (UTF-8, one a line; a first byte below 0x09 makes the
// line that many times taller) through the layout reader: it never crashes,
// and the draft's text reads back through the receipt reader as exactly the
// draft's items, with the draft's store, date and time.

#include "tallyra/imagereading/ReceiptLayout.h"

#include "tallyra/imagereading/DraftText.h"
#include "tests/imagereading/DraftRows.h"

#include <cstdint>
#include <cstdlib>

using namespace tallyra::imagereading;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecognisedPage page;
    int y = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        int height = 20;
        QByteArray text = raw;
        if (!text.isEmpty() && text[0] >= 1 && text[0] <= 8) {
            height *= text[0];
            text = text.mid(1);
        }
        page.lines.push_back({QString::fromUtf8(text), QRect(0, y, 400, height), 0.9, {}});
        y += height + 4;
    }
    const ReceiptDraft draft = readReceiptLayout(page);
    if (draft.balances() && !draft.printedTotal)
        std::abort();
    const QString text = draftText(draft);
    if (!(tallyra::test::rowsOfDraft(draft) == tallyra::test::rowsReadBack(text)))
        std::abort();
    return 0;
}
