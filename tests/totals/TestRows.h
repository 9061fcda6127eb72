#pragma once
// Builds item tables row by row for the totals tests, where a receipt text
// would hide the case behind parsing rules.

#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tallyra::test {

// One row; the defaults put rows into one receipt. The views must outlive makeTable().
struct Row {
    QStringView category = u"";
    double amount = 0;
    QStringView store = u"店";
    QStringView date = u"2000/1/1";
    QStringView time = u"10:00";
    QStringView item = u"品";
};

inline ItemTable makeTable(const std::vector<Row>& rows)
{
    ItemTable t;
    for (const Row& r : rows) {
        ItemRow row;
        row.amount = r.amount;
        row.date = t.dates.intern(r.date);
        row.item = t.items.intern(r.item);
        row.category = t.categories.intern(r.category);
        row.time = t.times.intern(r.time);
        row.store = t.stores.intern(r.store);
        t.appendRows(row, 1);
    }
    return t;
}

using Pairs = std::vector<std::pair<QString, double>>;

inline Pairs pairs(const std::vector<KeyTotal>& entries)
{
    Pairs out;
    for (const KeyTotal& e : entries)
        out.emplace_back(e.key, e.sum);
    return out;
}

inline Pairs pairs(const std::vector<StoreTotal>& entries)
{
    Pairs out;
    for (const StoreTotal& e : entries)
        out.emplace_back(e.store, e.sum);
    return out;
}

inline Pairs pairs(std::initializer_list<std::pair<const char16_t*, double>> entries)
{
    Pairs out;
    for (const auto& [key, sum] : entries)
        out.emplace_back(QString::fromUtf16(key), sum);
    return out;
}

} // namespace tallyra::test
