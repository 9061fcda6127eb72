#pragma once
// The rows a draft stands for, and the rows the receipt reader reads from
// its text: a draft is right for the editor when the two are the same.

#include "tallyra/imagereading/DraftText.h"
#include "tallyra/imagereading/ReceiptDraft.h"
#include "tallyra/parser/ParseText.h"

#include <QString>

#include <tuple>
#include <vector>

namespace tallyra::test {

struct DraftRow {
    QString store, date, time, item, category;
    double amount = 0;
    bool operator==(const DraftRow& o) const
    {
        return std::tie(store, date, time, item, category, amount) ==
               std::tie(o.store, o.date, o.time, o.item, o.category, o.amount);
    }
};

// One row per unit; a line's discount comes off its last unit, as the reader takes it.
inline std::vector<DraftRow> rowsOfDraft(const imagereading::ReceiptDraft& d)
{
    const QString store = d.store.value_or(imagereading::unknownStoreText());
    const QString date =
        d.date
            ? QStringLiteral("%1/%2/%3").arg(d.date->year()).arg(d.date->month()).arg(d.date->day())
            : QString();
    const QString time =
        d.time ? QStringLiteral("%1:%2").arg(d.time->hour()).arg(d.time->minute()) : QString();
    std::vector<DraftRow> rows;
    for (const imagereading::DraftItem& item : d.items) {
        for (int k = 0; k < item.quantity; ++k)
            rows.push_back({store, date, time, item.name, item.category, double(item.amount)});
        if (item.quantity > 0)
            rows.back().amount -= double(item.discount);
    }
    return rows;
}

inline std::vector<DraftRow> rowsReadBack(const QString& text)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(text, Settings{}, st, results);
    const ItemTable& t = results.itemTable;
    std::vector<DraftRow> rows;
    for (int i = 0; i < t.rowCount(); ++i)
        rows.push_back({t.store(i), t.date(i), t.time(i), t.item(i), t.category(i), t.amount(i)});
    return rows;
}

} // namespace tallyra::test
