/*
 * Prints the quartan add-in's five summary views as one compact JSON object. The object holds the
 * term, the month choices, the selected month, and the views keyed "1" to "5", or a message when
 * SumViews yields none.
 */
#include "tallyra/cli/QuartanCommand.h"

#include "addins/quartan/QuartanViews.h"
#include "tallyra/cli/CliCommands.h"
#include "tallyra/cli/DatReadFailure.h"
#include "tallyra/cli/JsonStream.h"

#include <optional>

namespace tallyra::cli {
namespace {

using namespace addins;
using namespace quartan;

void writeViews(JsonStream& j, const DataTable& table, const QuartanViews& v)
{
    j.key(u"views");
    j.beginObject();

    j.key(u"1");
    j.beginObject();
    j.key(u"monthSum");
    j.numbers(v.months.monthSum);
    j.endObject();

    j.key(u"2");
    j.beginObject();
    // daySum is written as an array of arrays, one array of numbers per day.
    j.list(u"daySum", v.days.daySum, [&](const SlotSums& day) { j.numbers(day); });
    j.endObject();

    j.key(u"3");
    j.beginObject();
    j.key(u"monthSum");
    j.numbers(v.categories.monthSum);
    // Category ids are written as their names from the table, in the order the views hold them.
    j.list(u"categories", v.categories.categories,
           [&](int id) { j.value(CategoryName(table, id)); });
    j.list(u"catSum", v.categories.catSum, [&](const SlotSums& sums) { j.numbers(sums); });
    j.endObject();

    j.key(u"4");
    j.beginObject();
    j.key(u"weekdaySum");
    j.numbers(v.weekdays.weekdaySum);
    j.endObject();

    j.key(u"5");
    j.beginObject();
    j.key(u"weekdayCount");
    j.numbers(v.receipts.weekdayCount);
    j.endObject();

    j.endObject();
}

} // namespace

int quartanViews(const Arguments& args)
{
    std::optional<CalendarMonth> month;
    // The month is parsed before the file is read, so a malformed --month fails as a usage error
    // with nothing loaded.
    if (args.has(u"--month")) {
        month = ReadMonthItem(args.value(u"--month"));
        if (!month)
            return usageError(QStringLiteral("--month は 2000年02月 の形で指定してください: ") +
                                  args.value(u"--month") + u'。',
                              args.command);
    }

    DataTable table;
    const ReadOutcome read = ReadReceiptFile(args.file, table);
    if (const int status = complainAboutRead(args.file, read))
        return status;

    const std::vector<QString> items = MonthComboItems(table);
    // Without --month the last month item is selected and parsed here.
    const QString selected = args.has(u"--month") ? args.value(u"--month") : items.back();
    if (!month)
        month = ReadMonthItem(selected);

    JsonStream j(stdout);
    j.beginObject();
    j.key(u"term");
    j.value(TermText(table));
    j.key(u"monthItems");
    j.beginArray();
    for (const QString& item : items)
        j.value(item);
    j.endArray();
    j.key(u"selected");
    j.value(selected);
    if (const std::optional<QuartanViews> views = SumViews(table, *month)) {
        writeViews(j, table, *views);
    } else {
        j.key(u"message");
        j.value(u"読み込むデータがありません。");
    }
    j.endObject();
    return j.finish(Exit::Ok);
}

} // namespace tallyra::cli
