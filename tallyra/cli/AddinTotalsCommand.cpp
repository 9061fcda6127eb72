#include "AddinTotalsCommand.h"

#include "AddinSession.h"
#include "CliCommands.h"
#include "JsonStream.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace tallyra::cli {
namespace {

using namespace addins;

const char* const Usage = "使い方: tallyra-cli addin-totals DATFILE [--range all|YEAR|YEAR/MONTH] "
                          "[--filter FILTER.json]\n";

int complain(const QString& message, int status)
{
    QTextStream err(stderr);
    err << message << "\n";
    if (status == Exit::Usage)
        err << QString::fromUtf8(Usage);
    return status;
}

struct Arguments {
    QString datFile;
    QString range = QStringLiteral("all");
    QString filterFile;
};

std::optional<QString> parseArguments(QStringList args, Arguments& a)
{
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--range" || arg == u"--filter") {
            if (args.isEmpty())
                return arg + QStringLiteral(" の後に値がありません。");
            (arg == u"--range" ? a.range : a.filterFile) = args.takeFirst();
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

// "all", "2003" or "2003/5" (leading zeros allowed) as a choice of the range
// menu; a year or month outside the menus is a range without rows.
std::optional<RangeChoice> rangeChoice(const QString& text, const RangeMenus& menus)
{
    if (text == u"all")
        return RangeChoice{};
    const QStringList parts = text.split(u'/');
    if (parts.size() > 2)
        return std::nullopt;
    bool ok = false;
    const int year = parts[0].toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (parts.size() == 1) {
        for (std::size_t i = 0; i < menus.years.size(); ++i) {
            if (menus.years[i].tag == year)
                return RangeChoice{RangeKind::Year, static_cast<int>(i)};
        }
        return RangeChoice{RangeKind::Year, -1};
    }
    const int month = parts[1].toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    for (std::size_t i = 0; i < menus.months.size(); ++i) {
        if (menus.months[i].year == year && menus.months[i].month == month)
            return RangeChoice{RangeKind::Month, static_cast<int>(i)};
    }
    return RangeChoice{RangeKind::Month, -1};
}

bool readStrings(const QJsonValue& v, QStringList& out)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            return false;
        out << e.toString();
    }
    return true;
}

template <std::size_t N>
bool readFlags(const QJsonValue& v, std::array<bool, N>& flags)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue& e : v.toArray()) {
        const double d = e.toDouble(-1);
        if (!e.isDouble() || d != static_cast<int>(d) || d < 0 || d >= N)
            return false;
        flags[static_cast<std::size_t>(d)] = true;
    }
    return true;
}

// The filter window's controls as a JSON object; a complaint when it is not one.
std::optional<QString> readFilter(const QString& path, FilterRecord& f)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + QStringLiteral(" を読めません (") + file.errorString() + u')';
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull())
        return path + QStringLiteral(": JSON として読めません (") + error.errorString() + u')';
    if (!doc.isObject())
        return path + QStringLiteral(": JSON のオブジェクトではありません。");
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString& k = it.key();
        bool ok = false;
        if (k == u"stores")
            ok = readStrings(*it, f.stores);
        else if (k == u"categories")
            ok = readStrings(*it, f.categories);
        else if (k == u"days")
            ok = readStrings(*it, f.days);
        else if (k == u"items")
            ok = readStrings(*it, f.items);
        else if (k == u"weekdays")
            ok = readFlags(*it, f.weekdays);
        else if (k == u"hours")
            ok = readFlags(*it, f.hours);
        else if (k == u"amountFrom" || k == u"amountTo") {
            ok = it->isString();
            (k == u"amountFrom" ? f.amountFrom : f.amountTo) = it->toString();
        }
        if (!ok)
            return path + QStringLiteral(": \"") + k + QStringLiteral("\" の値が正しくありません。");
    }
    return std::nullopt;
}

void pair(JsonStream& j, const PairSum& s)
{
    j.beginArray();
    j.value(s.total);
    j.value(s.filtered);
    j.endArray();
}

template <typename Sums>
void pairs(JsonStream& j, const QString& name, const Sums& sums)
{
    j.key(name);
    j.beginArray();
    for (const PairSum& s : sums)
        pair(j, s);
    j.endArray();
}

void namedSums(JsonStream& j, const QString& name, const std::vector<NamedSum>& sums,
               const text::StringPool& pool)
{
    j.key(name);
    j.beginArray();
    for (const NamedSum& s : sums) {
        j.beginArray();
        j.value(pool.text(s.name));
        j.value(s.total);
        j.value(s.filtered);
        j.endArray();
    }
    j.endArray();
}

// A pool's texts in UTF-8, converted once: a million receipts name a few
// thousand stores, dates and times.
std::vector<QByteArray> utf8Texts(const text::StringPool& pool)
{
    std::vector<QByteArray> out;
    out.reserve(static_cast<std::size_t>(pool.size()));
    for (int id = 0; id < pool.size(); ++id)
        out.push_back(pool.text(id).toUtf8());
    return out;
}

void writeTotals(JsonStream& j, const AddinSession& s, const ReadOutcome& read)
{
    const DataTable& t = s.table();
    const Totals& totals = s.totals();
    j.beginObject();
    j.key(u"rows");
    j.value(static_cast<double>(read.rowsRead));
    j.key(u"skipped");
    j.value(static_cast<double>(read.skipped));
    j.key(u"yearItems");
    j.beginArray();
    for (const YearItem& y : s.rangeMenus().years)
        j.value(y.caption);
    j.endArray();
    j.key(u"monthItems");
    j.beginArray();
    for (const MonthItem& m : s.rangeMenus().months) {
        j.beginArray();
        j.value(m.caption);
        j.value(m.tag);
        j.endArray();
    }
    j.endArray();
    j.key(u"rangeRows");
    j.value(s.rowCount());
    j.key(u"grandTotal");
    j.value(totals.GrandTotal);
    j.key(u"filteredTotal");
    j.value(totals.FilteredTotal);

    j.key(u"daySums");
    j.beginArray();
    for (const DaySum& d : totals.DaySums) {
        j.beginArray();
        j.value(t.dates.text(d.dateText));
        j.value(d.total);
        j.value(d.filtered);
        j.endArray();
    }
    j.endArray();
    j.key(u"weekSums");
    j.beginArray();
    for (const double w : totals.WeekSums)
        j.value(w);
    j.endArray();
    pairs(j, QStringLiteral("weekdaySums"), totals.WeekdaySums);
    j.key(u"monthSums");
    j.beginArray();
    for (const MonthSum& m : totals.MonthSums) {
        j.beginArray();
        j.value(m.year);
        j.value(m.month);
        j.value(m.total);
        j.value(m.filtered);
        j.endArray();
    }
    j.endArray();
    namedSums(j, QStringLiteral("storeSums"), totals.StoreSums, t.stores);
    namedSums(j, QStringLiteral("categorySums"), totals.CategorySums, t.categories);
    pairs(j, QStringLiteral("hourSums"), totals.HourSums);
    pairs(j, QStringLiteral("priceBandSums"), totals.PriceBandSums);
    j.key(u"receiptSums");
    j.beginArray();
    const std::vector<QByteArray> stores = utf8Texts(t.stores);
    const std::vector<QByteArray> dates = utf8Texts(t.dates);
    const std::vector<QByteArray> times = utf8Texts(t.times);
    for (const ReceiptSum& r : totals.ReceiptSums) {
        j.beginArray();
        j.utf8Value(stores[static_cast<std::size_t>(r.store)]);
        j.utf8Value(dates[static_cast<std::size_t>(r.dateText)]);
        j.utf8Value(times[static_cast<std::size_t>(r.timeText)]);
        j.value(r.total);
        j.value(r.filtered);
        j.endArray();
    }
    j.endArray();
    j.key(u"storeReceiptStats");
    j.beginArray();
    for (const StoreReceiptStat& st : totals.StoreReceiptStats) {
        j.beginArray();
        j.value(t.stores.text(st.store));
        j.value(st.largestTotal);
        j.value(st.largestFiltered);
        j.value(st.averageTotal);
        j.value(st.averageFiltered);
        j.value(st.receiptCount);
        j.endArray();
    }
    j.endArray();
    j.key(u"marked");
    j.beginArray();
    const std::vector<char>& marked = s.marked();
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i])
            j.value(static_cast<double>(i));
    }
    j.endArray();
    j.endObject();
}

} // namespace

int addinTotals(QStringList args)
{
    Arguments a;
    if (const auto complaint = parseArguments(args, a))
        return complain(*complaint, Exit::Usage);
    FilterRecord filter;
    if (!a.filterFile.isEmpty()) {
        if (const auto complaint = readFilter(a.filterFile, filter))
            return complain(*complaint, Exit::Usage);
    }

    DataTable table;
    const ReadOutcome read = ReadReceiptFile(a.datFile, table);
    if (read.status == ReadOutcome::Status::NoRows)
        return complain(QStringLiteral("データがありません。"), Exit::NoData);
    if (!read.ok())
        return complain(readErrorTitle() + u'\n' + readErrorDetail(a.datFile, read), Exit::FileError);

    AddinSession session(std::move(table));
    const std::optional<RangeChoice> choice = rangeChoice(a.range, session.rangeMenus());
    if (!choice)
        return complain(QStringLiteral("--range は all、年 (2003) または年/月 (2003/5) です: ") +
                            a.range,
                        Exit::Usage);
    if (choice->kind != RangeKind::All)
        session.selectRange(*choice);
    session.refilter(filter);

    JsonStream json(stdout);
    writeTotals(json, session, read);
    if (!json.finish())
        return complain(QStringLiteral("標準出力に書けませんでした。"), Exit::FileError);
    return Exit::Ok;
}

} // namespace tallyra::cli
