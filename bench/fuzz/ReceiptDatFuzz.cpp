// Any bytes as receipt.dat: the add-ins' reader either reads it or says what
// and where, and what it reads sums, filters and cuts into ranges without
// going out of bounds. The first bytes pick filter criteria.

#include "AddinSession.h"

#include <cstdint>
#include <cstdlib>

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
