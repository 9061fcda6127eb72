/*
 * Serves the prices command. prices() checks the options, loads the rows as receipt.dat holds them
 * and builds a PriceIndex. It then hands the index to writeItem or writeChanges, each of which
 * prints one indented JSON object and returns the output's exit status.
 */
#include "tallyra/cli/PricesCommand.h"

#include "tallyra/cli/CliCommands.h"
#include "tallyra/cli/JsonStream.h"
#include "tallyra/parser/ItemTexts.h"
#include "tallyra/prices/PriceRules.h"

namespace tallyra::cli {
namespace {

using namespace prices;

int writeItem(const PriceIndex& index, const QString& name)
{
    const ItemTable& table = index.table();
    const std::vector<int>& rows = index.rowsOf(name);
    JsonStream j(stdout, JsonStream::Layout::Indented);
    j.beginObject();
    j.key(u"item");
    j.value(name);
    j.list(u"rows", rows, [&](int row) {
        j.beginObject();
        j.key(u"date");
        j.value(table.date(row));
        j.key(u"store");
        j.value(table.store(row));
        j.key(u"amount");
        j.value(table.amount(row));
        j.endObject();
    });
    j.list(u"stores", storeFigures(index, rows), [&](const StoreFigures& f) {
        j.beginObject();
        j.key(u"store");
        j.value(f.store);
        j.key(u"rows");
        j.value(f.rows);
        j.key(u"min");
        j.value(f.min);
        j.key(u"max");
        j.value(f.max);
        j.key(u"last");
        j.value(f.last);
        j.key(u"lastDate");
        j.value(f.lastDate);
        j.endObject();
    });
    j.key(u"total");
    // The total is rounded to two places, half away from zero, after the row amounts are summed.
    j.value(roundHalfAwayFromZero(amountSum(table, rows), 2));
    j.key(u"skipped");
    j.value(index.skipped());
    j.endObject();
    return j.finish(Ok);
}

// An invalid day is written as null.
void dateValue(JsonStream& j, QDate day)
{
    if (day.isValid())
        j.value(dateText(day));
    else
        j.null();
}

int writeChanges(const PriceIndex& index, QDate to)
{
    // Without --to the spans end on the index's latest day.
    const PriceChanges c = index.changes(to.isValid() ? to : index.latestDay());
    JsonStream j(stdout, JsonStream::Layout::Indented);
    j.beginObject();
    j.key(u"from");
    dateValue(j, c.from);
    j.key(u"to");
    dateValue(j, c.to);
    j.list(u"items", c.items, [&](const PriceChange& p) {
        j.beginObject();
        j.key(u"item");
        j.value(p.item);
        j.key(u"earlier");
        j.value(p.earlier);
        j.key(u"recent");
        j.value(p.recent);
        // An item without a change figure has no change key at all.
        if (p.change) {
            j.key(u"change");
            j.value(*p.change);
        }
        j.endObject();
    });
    j.key(u"basket");
    // The basket key is always written, as null when there is no figure.
    if (c.basket)
        j.value(*c.basket);
    else
        j.null();
    j.key(u"skipped");
    j.value(index.skipped());
    j.endObject();
    return j.finish(Ok);
}

} // namespace

int prices(const Arguments& args)
{
    const bool item = args.has(u"--item");
    const bool changes = args.has(u"--changes");
    // Equal means both or neither was given; exactly one is required.
    if (item == changes)
        return usageError(QStringLiteral("--item と --changes のどちらか一方を指定してください。"),
                          args.command);
    QDate to;
    // --to is checked before any file is read, so a wrong date is a usage error however large the
    // text.
    if (args.has(u"--to")) {
        if (!changes)
            return usageError(QStringLiteral("--to は --changes と指定してください。"),
                              args.command);
        to = calendarDate(args.value(u"--to"));
        if (!to.isValid())
            return usageError(QStringLiteral("--to は暦にある日付 (2003/5/12) です: ") +
                                  args.value(u"--to") + u'。',
                              args.command);
    }
    ItemTable table;
    // A nonzero status is a failure status and is returned as is.
    if (const int status = loadDatRows(args, table))
        return status;
    const PriceIndex index(table);
    // writeItem uses only --item's value; --to, checked above, reaches only writeChanges.
    return item ? writeItem(index, args.value(u"--item")) : writeChanges(index, to);
}

} // namespace tallyra::cli
