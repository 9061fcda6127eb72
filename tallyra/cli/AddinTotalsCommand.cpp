/*
 * Runs the addin-totals command. An optional filter file is read into a FilterRecord, and
 * receipt.dat is read into a DataTable that an AddinSession then owns. The --range text is matched
 * against the session's range menus, and the session is narrowed to that range and refiltered.
 * writeTotals then streams its totals, counts and marked positions to standard output as one JSON
 * object. A failure before that returns an exit status through usageError or complainAboutRead.
 */
#include "tallyra/cli/AddinTotalsCommand.h"

#include "addins/core/AddinSession.h"
#include "common/text/FileBytes.h"
#include "tallyra/cli/CliCommands.h"
#include "tallyra/cli/DatReadFailure.h"
#include "tallyra/cli/JsonStream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace tallyra::cli {
namespace {

using namespace addins;

// "all", "2003" or "2003/5" (leading zeros allowed) as a choice of the range
// menu; a year or month outside the menus is a range without rows. What is
// no year (1 to 9999) or no month is refused, not taken for an empty range.
std::optional<RangeChoice> rangeChoice(const QString& text, const RangeMenus& menus)
{
    // Checked before any split, so "all" never reaches the number parsing.
    if (text == u"all")
        return RangeChoice{};
    const QStringList parts = text.split(u'/');
    // "2003/5/1" has three parts and is refused; "2003/5" has two.
    if (parts.size() > 2)
        return std::nullopt;
    bool ok = false;
    // toInt reads "02003" as 2003; an empty part, as in "/5", fails.
    const int year = parts[0].toInt(&ok);
    if (!ok || year < 1 || year > 9999)
        return std::nullopt;
    if (parts.size() == 1) {
        // The index is the year's position in the menu, which is what selectRange is given; the
        // first matching tag wins.
        for (std::size_t i = 0; i < menus.years.size(); ++i) {
            if (menus.years[i].tag == year)
                return RangeChoice{RangeKind::Year, static_cast<int>(i)};
        }
        return RangeChoice{RangeKind::Year, -1};
    }
    const int month = parts[1].toInt(&ok);
    // The bounds keep out "2003/13" and "2003/0"; "2003/" has an empty month part and fails toInt.
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    for (std::size_t i = 0; i < menus.months.size(); ++i) {
        if (menus.months[i].year == year && menus.months[i].month == month)
            return RangeChoice{RangeKind::Month, static_cast<int>(i)};
    }
    return RangeChoice{RangeKind::Month, -1};
}

// Appends each string to `out`; an empty array is accepted and adds nothing, and any non-string
// refuses the whole value.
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

// Sets flags[d] for each whole number d in 0..N-1 and leaves the others as they were: hours [0,
// 23] sets two flags, while 24, 1.5 or "3" refuse the value. Duplicates just set a flag twice.
template <std::size_t N> bool readFlags(const QJsonValue& v, std::array<bool, N>& flags)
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
    const text::FileBytes file = text::FileBytes::read(path);
    if (!file.ok())
        return cannotRead(path, file.reason());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.bytes().toByteArray(), &error);
    // A syntax error gives a null document, with errorString telling why.
    if (doc.isNull())
        return path + QStringLiteral(": JSON として読めません (") + error.errorString() + u')';
    if (!doc.isObject())
        return path + QStringLiteral(": JSON のオブジェクトではありません。");
    const QJsonObject o = doc.object();
    // Each key present is checked, and keys not present keep the FilterRecord's defaults; a key
    // not in this list stays !ok and is refused by name.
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
            // Amounts are taken as text: {"amountFrom": 100} is refused.
            ok = it->isString();
            (k == u"amountFrom" ? f.amountFrom : f.amountTo) = it->toString();
        }
        if (!ok)
            return path + QStringLiteral(": \"") + k +
                   QStringLiteral("\" の値が正しくありません。");
    }
    return std::nullopt;
}

// A pool's texts in UTF-8, converted once: a million receipts name a few
// thousand stores, dates and times.
std::vector<QByteArray> utf8Texts(const text::StringPool& pool)
{
    // A text's position in the vector equals its id in the pool, which the lambda `in` relies on.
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
    const std::vector<QByteArray> stores = utf8Texts(t.stores);
    const std::vector<QByteArray> dates = utf8Texts(t.dates);
    const std::vector<QByteArray> times = utf8Texts(t.times);
    auto in = [](const std::vector<QByteArray>& texts, int id) {
        return JsonStream::Utf8{texts[static_cast<std::size_t>(id)]};
    };
    // Both helpers write one JSON array per entry: [total, filtered], or [name, total, filtered]
    // with the name looked up in the pool `named` is given, so stores and categories each read
    // their own pool.
    auto pair = [&j](const PairSum& p) { j.array(p.total, p.filtered); };
    auto named = [&j](const text::StringPool& pool) {
        return [&j, &pool](const NamedSum& n) { j.array(pool.text(n.name), n.total, n.filtered); };
    };

    j.beginObject();
    j.key(u"rows");
    j.value(static_cast<double>(read.rowsRead));
    j.key(u"skipped");
    j.value(static_cast<double>(read.skipped));
    j.list(u"yearItems", s.rangeMenus().years, [&](const YearItem& y) { j.value(y.caption); });
    j.list(u"monthItems", s.rangeMenus().months,
           [&](const MonthItem& m) { j.array(m.caption, m.tag); });
    j.key(u"rangeRows");
    j.value(s.rowCount());
    j.key(u"grandTotal");
    j.value(totals.GrandTotal);
    j.key(u"filteredTotal");
    j.value(totals.FilteredTotal);
    j.list(u"daySums", totals.DaySums,
           [&](const DaySum& d) { j.array(in(dates, d.dateText), d.total, d.filtered); });
    j.list(u"weekSums", totals.WeekSums, [&](double w) { j.value(w); });
    j.list(u"weekdaySums", totals.WeekdaySums, pair);
    j.list(u"monthSums", totals.MonthSums,
           [&](const MonthSum& m) { j.array(m.year, m.month, m.total, m.filtered); });
    j.list(u"storeSums", totals.StoreSums, named(t.stores));
    j.list(u"categorySums", totals.CategorySums, named(t.categories));
    j.list(u"hourSums", totals.HourSums, pair);
    j.list(u"priceBandSums", totals.PriceBandSums, pair);
    j.list(u"receiptSums", totals.ReceiptSums, [&](const ReceiptSum& r) {
        j.array(in(stores, r.store), in(dates, r.dateText), in(times, r.timeText), r.total,
                r.filtered);
    });
    j.list(u"storeReceiptStats", totals.StoreReceiptStats, [&](const StoreReceiptStat& st) {
        j.array(in(stores, st.store), st.largestTotal, st.largestFiltered, st.averageTotal,
                st.averageFiltered, st.receiptCount);
    });
    // The positions of the non-zero flags, ascending: flags {0, 1, 0, 1} give [1, 3].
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

int addinTotals(const Arguments& args)
{
    FilterRecord filter;
    // The filter is read before the data, so a bad filter file fails without reading receipt.dat.
    if (args.has(u"--filter")) {
        if (const auto complaint = readFilter(args.value(u"--filter"), filter))
            return usageError(*complaint, args.command);
    }

    DataTable table;
    const ReadOutcome read = ReadReceiptFile(args.file, table);
    if (const int status = complainAboutRead(args.file, read))
        return status;

    AddinSession session(std::move(table));
    const QString range = args.value(u"--range", QStringLiteral("all"));
    const std::optional<RangeChoice> choice = rangeChoice(range, session.rangeMenus());
    if (!choice)
        return usageError(QStringLiteral("--range は all、年 (2003) または年/月 (2003/5) です: ") +
                              range + u'。',
                          args.command);
    // A choice of kind All leaves the session on its whole data; refilter runs in every case.
    if (choice->kind != RangeKind::All)
        session.selectRange(*choice);
    session.refilter(filter);

    JsonStream json(stdout);
    writeTotals(json, session, read);
    // The exit status is what json.finish makes of Exit::Ok.
    return json.finish(Exit::Ok);
}

} // namespace tallyra::cli
