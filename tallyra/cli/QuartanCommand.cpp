#include "QuartanCommand.h"

#include "CliCommands.h"
#include "JsonStream.h"
#include "QuartanViews.h"


#include <optional>

namespace tallyra::cli {
namespace {

using namespace addins;
using namespace quartan;

const char* const Usage = "使い方: tallyra-cli quartan DATFILE [--month 2000年02月]\n";

int complain(const QString& message, int status)
{
    return tallyra::cli::complain(message, status, Usage);
}

struct Arguments {
    QString datFile;
    std::optional<QString> month;
};

std::optional<QString> parseArguments(QStringList args, Arguments& a)
{
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--month") {
            if (args.isEmpty())
                return arg + QStringLiteral(" の後に値がありません。");
            a.month = args.takeFirst();
        } else if (a.datFile.isEmpty() && !arg.startsWith(u'-')) {
            a.datFile = arg;
        } else {
            return QStringLiteral("余分な引数です: ") + arg;
        }
    }
    if (a.datFile.isEmpty())
        return QStringLiteral("DATFILE を指定してください。");
    return std::nullopt;
}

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
    j.list(u"daySum", v.days.daySum, [&](const SlotSums& day) { j.numbers(day); });
    j.endObject();

    j.key(u"3");
    j.beginObject();
    j.key(u"monthSum");
    j.numbers(v.categories.monthSum);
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

int quartanViews(QStringList args)
{
    Arguments a;
    if (const auto complaint = parseArguments(args, a))
        return complain(*complaint, Exit::Usage);
    std::optional<CalendarMonth> month;
    if (a.month) {
        month = ReadMonthItem(*a.month);
        if (!month)
            return complain(QStringLiteral("--month は 2000年02月 の形で指定してください: ") +
                                *a.month,
                            Exit::Usage);
    }

    DataTable table;
    const ReadOutcome read = ReadReceiptFile(a.datFile, table);
    if (read.status == ReadOutcome::Status::NoRows)
        return complain(QStringLiteral("データがありません。"), Exit::NoData);
    if (!read.ok())
        return complain(readErrorTitle() + u'\n' + readErrorDetail(a.datFile, read),
                        Exit::FileError);

    const std::vector<QString> items = MonthComboItems(table);
    const QString selected = a.month ? *a.month : items.back();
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
