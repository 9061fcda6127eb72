#pragma once
// What each item has cost: the rows of one item, its figures per store, and
// how the prices of the items bought in both of the last two years moved.
// Everything reads an item table after the tax pass (the rows receipt.dat
// holds); rows whose date is no calendar day are left out and counted.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/settings/Settings.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace tallyra::prices {

// The name an item is matched by: NFKC (full-width letters and digits to
// half-width, half-width katakana to full-width), then every white space
// removed, so "卵 10個入", "卵10個入" and "卵　１０個入" are one item.
QString foldItemName(QStringView name);

// Whether `a` comes before `b` in code-point order (UTF-16 order differs for
// characters beyond U+FFFF against U+E000–U+FFFF).
bool codePointLess(QStringView a, QStringView b);

// Rounds half away from zero to `decimals` places, as the decimal text of
// `value` reads: 0.00005 to 4 places is 0.0001, -0.00005 is -0.0001.
double roundHalfAwayFromZero(double value, int decimals);

struct StoreFigures {
    QString store; // its exact text
    int rows = 0;
    double min = 0;
    double max = 0;
    double last = 0; // the amount of the latest-dated row; the later row of the file on equal dates
    QString lastDate;
};

struct PriceChange {
    QString item; // the first spelling of the name in the text
    // Median amounts of the earlier and the recent span, rounded half away
    // from zero to 4 places (a mean of two amounts can carry binary noise).
    double earlier = 0;
    double recent = 0;
    // recent / earlier - 1, rounded half away from zero to 4 places; none
    // when the earlier median is 0 or less.
    std::optional<double> change;
};

struct PriceChanges {
    QDate from; // to - 729 days: the earlier span is from .. from + 364
    QDate to;   // the recent span is to - 364 .. to
    // Largest change first, then by item in code-point order; items without
    // a change last, by item.
    std::vector<PriceChange> items;
    // What the recent span's rows of the items with a change cost against
    // what they would have cost at the earlier medians, - 1, rounded as a
    // change; none when there is nothing to compare.
    std::optional<double> basket;
};

// The rows of one table grouped by folded item name. Keeps a reference to
// the table, which must outlive it and not change.
class PriceIndex {
public:
    explicit PriceIndex(const ItemTable& table);

    const ItemTable& table() const { return m_table; }
    // Rows left out for a date that is no calendar day.
    int skipped() const { return m_skipped; }
    // The calendar day of a row's date; invalid for a skipped row.
    QDate day(int row) const;
    // The latest day of any row; invalid when no row has a calendar date.
    QDate latestDay() const;

    // The first spelling of every item name holding `part` after folding
    // (every name for an empty part), in code-point order.
    QStringList namesContaining(QStringView part) const;
    // The first spelling of the item `name` matches after folding; empty when none does.
    QString shownName(QStringView name) const;
    // The rows whose folded name equals `name` folded, in text order.
    const std::vector<int>& rowsOf(QStringView name) const;

    // The items bought in both of the two 365-day spans ending on `to`.
    PriceChanges changes(QDate to) const;

private:
    struct Group {
        QString shown;
        std::vector<int> rows;
    };
    qint64 rowDay(int row) const
    {
        return m_dateDays[static_cast<std::size_t>(m_table.at(row).date)];
    }

    const ItemTable& m_table;
    std::vector<qint64> m_dateDays; // per date id: its Julian day, or NoDay
    std::vector<QString> m_folded;  // per group
    std::vector<Group> m_groups;
    QHash<QString, int> m_groupOfFolded;
    int m_skipped = 0;
    qint64 m_latest = 0;
};

// The rows of a receipt text as receipt.dat holds them: read the way the
// data manager's reload reads it, then the tax pass.
ItemTable rowsAsReceiptDat(const QString& text, const Settings& settings);

// One store's amounts over time, for the graph.
struct PriceSeries {
    QString store;
    std::vector<std::pair<qint64, double>> points; // Julian day and amount, in date order
};
// One series per store of the rows, in the order of storeFigures (lowest first).
std::vector<PriceSeries> priceSeries(const PriceIndex& index, const std::vector<int>& rows);

// The rows sorted by date, the later row of the file last on equal dates.
std::vector<int> rowsInDateOrder(const PriceIndex& index, const std::vector<int>& rows);

// Per store: rows, lowest, highest, last amount and its date; lowest first,
// then by store in code-point order.
std::vector<StoreFigures> storeFigures(const PriceIndex& index, const std::vector<int>& rows);

// The sum of the rows' amounts.
double amountSum(const ItemTable& table, const std::vector<int>& rows);

// The median of the amounts: the mean of the middle two for an even count; 0 for none.
double median(std::vector<double> amounts);

} // namespace tallyra::prices
