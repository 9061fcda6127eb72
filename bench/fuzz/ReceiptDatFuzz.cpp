// Any bytes as receipt.dat: the add-ins' reader either reads it or says what
// and where; what it reads, written again in the format, reads back the same;
// and it sums, filters and cuts into ranges without going out of bounds. The
// first bytes pick filter criteria.

#include "addins/core/AddinSession.h"
#include "common/receiptdat/ReceiptDatFormat.h"
#include "common/text/Cp932.h"
#include "common/text/TextRules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Writes the rows read back in the format and reads them again: the same
// texts and amounts in the same order. Amounts are compared by their written
// digits, which keep 15 significant places.
void checkRewrittenRowsReadTheSame(const addins::DataTable& table)
{
    QByteArray bytes;
    for (int i = 0; i < table.rowCount(); ++i) {
        if (!std::isfinite(table.at(i).amount))
            return; // "inf" is no amount a file can hold
        const text::EncodeResult store = text::encodeCp932(receiptdat::nameField(table.store(i)));
        const text::EncodeResult date = text::encodeCp932(table.dateText(i));
        const text::EncodeResult time = text::encodeCp932(table.timeText(i));
        const text::EncodeResult item = text::encodeCp932(receiptdat::nameField(table.item(i)));
        const text::EncodeResult category =
            text::encodeCp932(receiptdat::nameField(table.category(i)));
        if (!store.ok || !date.ok || !time.ok || !item.ok || !category.ok)
            return; // decoded text with no way back to the same bytes
        const receiptdat::EncodedRow row{store.bytes,    date.bytes,         time.bytes, item.bytes,
                                         category.bytes, table.at(i).amount, {}};
        const qsizetype at = bytes.size();
        bytes.resize(at + receiptdat::rowBytesBound(row));
        bytes.truncate(receiptdat::putRow(bytes.data() + at, row) - bytes.constData());
    }
    addins::DataTable again;
    if (!addins::ReadReceiptBytes(bytes, again).ok())
        std::abort();
    if (again.rowCount() != table.rowCount())
        std::abort();
    for (int i = 0; i < table.rowCount(); ++i) {
        if (again.store(i) != receiptdat::nameField(table.store(i)) ||
            again.item(i) != receiptdat::nameField(table.item(i)) ||
            again.dateText(i) != table.dateText(i) || again.timeText(i) != table.timeText(i) ||
            text::plainDigits(again.at(i).amount) != text::plainDigits(table.at(i).amount))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::uint8_t pick = data[0];
    const std::uint8_t hour = data[1] % 24;
    const std::uint8_t weekday = data[2] % 7;
    const std::uint8_t rangeIndex = data[3];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    addins::DataTable table;
    const addins::ReadOutcome read = addins::ReadReceiptBytes(bytes, table);
    if (!read.ok()) {
        // A failed read names a line of the file, or has nothing to show.
        const bool named = read.status == addins::ReadOutcome::Status::InvalidBytes ||
                           read.status == addins::ReadOutcome::Status::TooFewFields;
        if (named && read.line < 1)
            std::abort();
        return 0;
    }
    if (read.skipped + table.rowCount() != read.rowsRead)
        std::abort();
    for (int i = 1; i < table.rowCount(); ++i) {
        if (table.at(i - 1).julianDay > table.at(i).julianDay)
            std::abort();
    }

    checkRewrittenRowsReadTheSame(table);

    addins::AddinSession session(std::move(table));
    addins::FilterRecord filter;
    if (pick & 1)
        filter.stores = session.storeNames().mid(0, 2);
    if (pick & 2)
        filter.categories = session.categoryNames().mid(0, 1);
    if (pick & 4)
        filter.hours[hour] = true;
    if (pick & 8)
        filter.weekdays[weekday] = true;
    if (pick & 16)
        filter.amountFrom = QStringLiteral("100");
    if (pick & 32)
        filter.items = {QStringLiteral("a")};
    session.refilter(filter);
    if (session.marked().size() != std::size_t(session.rowCount()))
        std::abort();

    const addins::RangeMenus& menus = session.rangeMenus();
    if (!menus.months.empty()) {
        session.selectRange({addins::RangeKind::Month, int(rangeIndex % menus.months.size())});
        session.refilter(filter);
    }
    if (!menus.years.empty()) {
        session.selectRange({addins::RangeKind::Year, int(rangeIndex % menus.years.size())});
        session.refilter(filter);
    }
    return 0;
}
