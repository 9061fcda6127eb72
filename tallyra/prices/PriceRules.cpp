/*
 * Indexes an item table for price questions. PriceIndex turns each date into a Julian day once per
 * date id and folds each item name into a group. It then files every dated row under its group and
 * counts undated rows as skipped. The free functions take a group's rows and derive date order,
 * per-store figures, graph series, sums and medians. changes compares each item's medians over two
 * adjoining 365-day spans and weighs them into a basket figure. Names sort by code point, and
 * rounding works on decimal text.
 */
#include "tallyra/prices/PriceRules.h"

#include "tallyra/parser/ItemTexts.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/totals/TaxPass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace tallyra::prices {
namespace {

// This marks a date that calendarDate did not accept.
constexpr qint64 NoDay = std::numeric_limits<qint64>::min();

// Shared empty list, so rowsOf can return a reference for a name it does not know.
const std::vector<int> NoRows;

// UTF-16 units in code-point order: surrogates (D800–DFFF) stand for code
// points above every unit from E000 on.
char16_t codePointRank(char16_t u)
{
    // This maps E000–FFFF to D800–F7FF and surrogates to F800–FFFF. For example, U+FFFF ranks
    // below a surrogate lead such as D83C, matching their code points.
    if (u >= 0xE000)
        return static_cast<char16_t>(u - 0x800);
    if (u >= 0xD800)
        return static_cast<char16_t>(u + 0x2000);
    return u;
}

} // namespace

QString foldItemName(QStringView name)
{
    // NFKC turns full-width letters, digits and spaces into their plain forms. Dropping whitespace
    // afterwards makes, for example, "ＡＢＣ 牛乳" and "ABC牛乳" fold alike.
    const QString normal = name.toString().normalized(QString::NormalizationForm_KC);
    QString folded;
    folded.reserve(normal.size());
    for (const QChar c : normal) {
        if (!c.isSpace())
            folded += c;
    }
    return folded;
}

bool codePointLess(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointRank(x) < codePointRank(y);
    }
    // When one name is a prefix of the other, the shorter sorts first.
    return a.size() < b.size();
}

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The shortest decimal text that reads back as `value` is the number
    // meant; rounding its digits avoids 0.00005 being 0.0000499999… in binary.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
    std::string digits(text, written.ptr);
    const std::size_t point = digits.find('.');
    // A value with no more decimals than asked for is returned as it is.
    if (point == std::string::npos || digits.size() - point - 1 <= std::size_t(decimals))
        return value;
    // Rounding works on the magnitude, so halves go away from zero. For example, 0.00005 to 4
    // places has '5' as its fifth decimal, which gives 0.0000 plus 0.0001.
    const bool up = digits[point + 1 + std::size_t(decimals)] >= '5';
    digits.resize(point + 1 + std::size_t(decimals));
    double kept = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), kept);
    if (up)
        kept += std::pow(10.0, -decimals);
    // Adding the unit can leave binary noise behind: read the rounded text again.
    const auto again =
        std::to_chars(text, text + sizeof text, kept, std::chars_format::fixed, decimals);
    std::from_chars(text, again.ptr, kept);
    return value < 0 ? -kept : kept;
}

PriceIndex::PriceIndex(const ItemTable& table) : m_table(table)
{
    m_dateDays.reserve(static_cast<std::size_t>(table.dates.size()));
    for (int id = 0; id < table.dates.size(); ++id) {
        const QDate d = calendarDate(table.dates.text(id));
        m_dateDays.push_back(d.isValid() ? d.toJulianDay() : NoDay);
    }
    // Each distinct spelling is folded once: a million rows name a few thousand items.
    std::vector<int> groupOfItem;
    groupOfItem.reserve(static_cast<std::size_t>(table.items.size()));
    for (int id = 0; id < table.items.size(); ++id) {
        QString folded = foldItemName(table.items.text(id));
        auto found = m_groupOfFolded.constFind(folded);
        if (found == m_groupOfFolded.cend()) {
            found = m_groupOfFolded.insert(folded, static_cast<int>(m_groups.size()));
            m_groups.push_back({});
            m_folded.push_back(std::move(folded));
        }
        groupOfItem.push_back(*found);
    }
    m_latest = NoDay;
    for (int row = 0; row < table.rowCount(); ++row) {
        const qint64 d = rowDay(row);
        if (d == NoDay) {
            ++m_skipped;
            continue;
        }
        m_latest = std::max(m_latest, d);
        Group& g = m_groups[static_cast<std::size_t>(groupOfItem[std::size_t(table.at(row).item)])];
        // The group's shown spelling is the item text of its first dated row in table order.
        if (g.rows.empty())
            g.shown = table.item(row);
        g.rows.push_back(row);
    }
}

QDate PriceIndex::day(int row) const
{
    const qint64 d = rowDay(row);
    return d == NoDay ? QDate() : QDate::fromJulianDay(d);
}

QDate PriceIndex::latestDay() const
{
    return m_latest == NoDay ? QDate() : QDate::fromJulianDay(m_latest);
}

QStringList PriceIndex::namesContaining(QStringView part) const
{
    const QString folded = foldItemName(part);
    QStringList names;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        // Groups whose rows all lacked a calendar date are never offered.
        if (!m_groups[g].rows.empty() && m_folded[g].contains(folded))
            names << m_groups[g].shown;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return codePointLess(a, b); });
    return names;
}

QString PriceIndex::shownName(QStringView name) const
{
    const int g = m_groupOfFolded.value(foldItemName(name), -1);
    return g < 0 ? QString() : m_groups[static_cast<std::size_t>(g)].shown;
}

const std::vector<int>& PriceIndex::rowsOf(QStringView name) const
{
    const int g = m_groupOfFolded.value(foldItemName(name), -1);
    return g < 0 ? NoRows : m_groups[static_cast<std::size_t>(g)].rows;
}

PriceChanges PriceIndex::changes(QDate to) const
{
    PriceChanges result;
    if (!to.isValid())
        return result;
    result.to = to;
    // For the last day T, the early span is T-729 to T-365 and the recent span is T-364 to T, 365
    // days each. Rows outside both are ignored.
    result.from = to.addDays(-729);
    const qint64 earlyFirst = result.from.toJulianDay();
    const qint64 earlyLast = earlyFirst + 364;
    const qint64 recentFirst = to.toJulianDay() - 364;
    const qint64 recentLast = to.toJulianDay();

    double spent = 0;         // the recent rows of the items with a change
    double atEarlyPrices = 0; // the same rows at their item's earlier median
    std::vector<double> early;
    std::vector<double> recent;
    for (const Group& g : m_groups) {
        early.clear();
        recent.clear();
        for (const int row : g.rows) {
            const qint64 d = rowDay(row);
            if (d >= earlyFirst && d <= earlyLast)
                early.push_back(m_table.amount(row));
            else if (d >= recentFirst && d <= recentLast)
                recent.push_back(m_table.amount(row));
        }
        // Only items bought in both spans are listed.
        if (early.empty() || recent.empty())
            continue;
        PriceChange c{g.shown, roundHalfAwayFromZero(median(early), 4), 0, std::nullopt};
        const std::size_t recentRows = recent.size();
        double recentSum = 0;
        for (const double a : recent)
            recentSum += a;
        c.recent = roundHalfAwayFromZero(median(std::move(recent)), 4);
        // An earlier median of 0 or less has no ratio. Such an item is listed without a change and
        // stays out of the basket.
        if (c.earlier > 0) {
            // (r - e) / e rather than r / e - 1: 19999 against 20000 is then
            // -0.00005 exactly, which rounds to -0.0001.
            c.change = roundHalfAwayFromZero((c.recent - c.earlier) / c.earlier, 4);
            spent += recentSum;
            // The basket weighs each item by its recent rows. For example, an earlier median of
            // 100 and recent rows of 110 and 110 give spent 220 against 200, which is +0.1.
            atEarlyPrices += c.earlier * static_cast<double>(recentRows);
        }
        result.items.push_back(std::move(c));
    }
    // Items with a change come first, largest rise first. Ties and items without a change follow
    // in name order.
    std::sort(result.items.begin(), result.items.end(),
              [](const PriceChange& a, const PriceChange& b) {
                  if (a.change.has_value() != b.change.has_value())
                      return a.change.has_value();
                  if (a.change && *a.change != *b.change)
                      return *a.change > *b.change;
                  return codePointLess(a.item, b.item);
              });
    if (atEarlyPrices != 0)
        result.basket = roundHalfAwayFromZero((spent - atEarlyPrices) / atEarlyPrices, 4);
    return result;
}

ItemTable rowsAsReceiptDat(const QString& text, const Settings& settings)
{
    ParseState state;
    ParseResults results;
    // Each call parses with a fresh state, so nothing carries over from an earlier text.
    ParseReceiptText(text, settings, state, results);
    ApplyTax(results.itemTable, settings);
    return std::move(results.itemTable);
}

std::vector<PriceSeries> priceSeries(const PriceIndex& index, const std::vector<int>& rows)
{
    const ItemTable& table = index.table();
    std::vector<PriceSeries> series;
    QHash<QString, std::size_t> byStore;
    // Series follow storeFigures' order, cheapest first, so series index, colour index and
    // store-table row agree.
    for (const StoreFigures& f : storeFigures(index, rows)) {
        byStore.insert(f.store, series.size());
        series.push_back({f.store, {}});
    }
    // Rows come in date order, so each store's points run left to right. Rows given by rowsOf all
    // have a calendar date.
    for (const int row : rowsInDateOrder(index, rows))
        series[byStore.value(table.store(row))].points.emplace_back(index.day(row).toJulianDay(),
                                                                    table.amount(row));
    return series;
}

std::vector<int> rowsInDateOrder(const PriceIndex& index, const std::vector<int>& rows)
{
    std::vector<int> sorted = rows;
    // A stable sort keeps rows of equal date in table order, which is the order of the text.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return index.day(a) < index.day(b); });
    return sorted;
}

std::vector<StoreFigures> storeFigures(const PriceIndex& index, const std::vector<int>& rows)
{
    const ItemTable& table = index.table();
    struct Seen {
        StoreFigures figures;
        QDate lastDay;
    };
    std::map<int, Seen> byStore; // by store id
    for (const int row : rows) {
        const double amount = table.amount(row);
        const QDate d = index.day(row);
        auto [it, added] = byStore.try_emplace(table.at(row).store);
        StoreFigures& f = it->second.figures;
        if (added) {
            f.store = table.store(row);
            f.min = f.max = amount;
        }
        ++f.rows;
        f.min = std::min(f.min, amount);
        f.max = std::max(f.max, amount);
        // Rows come in text order: on an equal date the later row wins.
        if (added || d >= it->second.lastDay) {
            it->second.lastDay = d;
            f.last = amount;
            f.lastDate = table.date(row);
        }
    }
    std::vector<StoreFigures> out;
    out.reserve(byStore.size());
    for (auto& [id, seen] : byStore)
        out.push_back(std::move(seen.figures));
    // Stores are ordered by lowest amount and, on equal amounts, by name in code-point order.
    std::sort(out.begin(), out.end(), [](const StoreFigures& a, const StoreFigures& b) {
        if (a.min != b.min)
            return a.min < b.min;
        return codePointLess(a.store, b.store);
    });
    return out;
}

double amountSum(const ItemTable& table, const std::vector<int>& rows)
{
    double sum = 0;
    for (const int row : rows)
        sum += table.amount(row);
    return sum;
}

double median(std::vector<double> amounts)
{
    if (amounts.empty())
        return 0;
    const std::size_t mid = amounts.size() / 2;
    // nth_element puts the middle value at mid and everything not greater before it. For an even
    // count, the lower middle is therefore the largest of the first half. For example, {4, 1, 3,
    // 2} gives 2 and 3, so the median is 2.5. An empty list gives 0.
    std::nth_element(amounts.begin(), amounts.begin() + std::ptrdiff_t(mid), amounts.end());
    const double upper = amounts[mid];
    if (amounts.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(amounts.begin(), amounts.begin() + std::ptrdiff_t(mid));
    return (lower + upper) / 2;
}

} // namespace tallyra::prices
