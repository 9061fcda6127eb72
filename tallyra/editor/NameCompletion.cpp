/*
 * Works out which name the caret stands in on one receipt line and offers the names the parsed
 * text already holds. completionContextAt splits the line into fields as the item reader does,
 * then picks store, category or item by where the caret lies. The constructor counts an
 * ItemTable's rows per store, category and item, orders each pool's names by that count and keeps
 * each item's last category. candidates filters those lists by the typed prefix, and completionFor
 * builds the edit, adding the kept category when an item line has no slash yet.
 */
#include "tallyra/editor/NameCompletion.h"

#include "common/text/TextRules.h"
#include "tallyra/parser/ItemLine.h"
#include "tallyra/parser/ItemTable.h"
#include "tallyra/parser/ParseText.h"

#include <algorithm>
#include <numeric>

namespace tallyra {
namespace {

bool isSpace(QChar c)
{
    // The ideographic space counts as a space alongside the ASCII one.
    return c == u' ' || c == QChar(0x3000);
}

bool isBlank(QStringView s)
{
    return text::trimSpaces(s).isEmpty();
}

// The first index at or after `from`, and before `to`, that is not a space.
qsizetype skipSpaces(QStringView line, qsizetype from, qsizetype to)
{
    while (from < to && isSpace(line[from]))
        ++from;
    return from;
}

// A date being typed ("2026/", "２０２６／１１／") looks like an item text
// before a slash; an item name holds something besides digits.
bool isOnlyDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        // Fullwidth digits count as digits, and so do spaces. An empty prefix also passes, so a
        // slash at the very start of a line gives no category context.
        return isSpace(c) || (c >= u'0' && c <= u'9') || (c >= QChar(0xFF10) && c <= QChar(0xFF19));
    });
}

CompletionContext contextFrom(NameKind kind, QStringView line, qsizetype start, qsizetype caret,
                              bool lineHasCategory = false)
{
    return {kind, start, line.sliced(start, caret - start).toString(), lineHasCategory};
}

// The names of one pool that some row carries, most rows first, ties in pool
// order, which is the order the names first appear in the text.
std::vector<QString> namesByUse(const text::StringPool& pool, const std::vector<int>& rowCounts)
{
    // Ids run over the whole pool. Ids with no rows or an empty text are dropped, and the stable
    // sort keeps pool order among equal counts: counts {2,0,3,2} leave ids 0,2,3, sorted to 2,0,3.
    std::vector<int> ids(rowCounts.size());
    std::iota(ids.begin(), ids.end(), 0);
    std::erase_if(
        ids, [&](int id) { return rowCounts[std::size_t(id)] == 0 || pool.text(id).isEmpty(); });
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        return rowCounts[std::size_t(a)] > rowCounts[std::size_t(b)];
    });
    std::vector<QString> names;
    names.reserve(ids.size());
    for (int id : ids)
        names.push_back(pool.text(id));
    return names;
}

} // namespace

CompletionContext completionContextAt(QStringView line, qsizetype caret, bool opensBlock)
{
    // A caret outside the line gives the None context.
    if (caret < 0 || caret > line.size())
        return {};
    if (opensBlock) {
        if (!isBlank(line.sliced(caret)))
            return {};
        // Leading spaces are skipped, so `typed` never begins with one.
        return contextFrom(NameKind::Store, line, skipSpaces(line, 0, caret), caret);
    }
    // The fields as the item reader splits them: the name, after the slash
    // the category, and from the yen sign on the amount.
    const ItemFields fields = SplitItemFields(LineMarks::of(line));
    // The name and category end at the yen sign, so a caret inside the amount gets no completion.
    const qsizetype headEnd = fields.yen >= 0 ? fields.yen : line.size();
    if (caret > headEnd)
        return {};
    const qsizetype slash = fields.slash;
    if (slash >= 0 && caret > slash) {
        // "2026/" is a date being typed, not an item before its category, so it offers nothing.
        if (!isBlank(line.sliced(caret, headEnd - caret)) || isOnlyDigits(line.first(slash)))
            return {};
        return contextFrom(NameKind::Category, line, skipSpaces(line, slash + 1, caret), caret,
                           true);
    }
    const qsizetype nameEnd = slash >= 0 ? slash : headEnd;
    if (!isBlank(line.sliced(caret, nameEnd - caret)))
        return {};
    // lineHasCategory is set when a slash exists, so taking an item never adds a second category.
    return contextFrom(NameKind::Item, line, skipSpaces(line, 0, caret), caret, slash >= 0);
}

NameCompletion::NameCompletion(const ItemTable& table)
{
    std::vector<int> storeRows(std::size_t(table.stores.size()));
    std::vector<int> categoryRows(std::size_t(table.categories.size()));
    std::vector<int> itemRows(std::size_t(table.items.size()));
    std::vector<int> itemCategory(std::size_t(table.items.size()), -1);
    for (int row = 0; row < table.rowCount(); ++row) {
        const ItemRow& r = table.at(row);
        ++storeRows[std::size_t(r.store)];
        ++categoryRows[std::size_t(r.category)];
        ++itemRows[std::size_t(r.item)];
        // Later rows overwrite earlier ones, so the category of the item's last row is what stays.
        itemCategory[std::size_t(r.item)] = r.category;
    }
    m_stores = namesByUse(table.stores, storeRows);
    m_categories = namesByUse(table.categories, categoryRows);
    m_items = namesByUse(table.items, itemRows);
    for (int item = 0; item < table.items.size(); ++item) {
        const int category = itemCategory[std::size_t(item)];
        // Items whose last category is empty get no entry, so lastCategory returns an empty string
        // for them.
        if (category >= 0 && !table.categories.text(category).isEmpty())
            m_lastCategory.insert(table.items.text(item), table.categories.text(category));
    }
}

NameCompletion NameCompletion::fromText(const QString& crlfText, const Settings& settings)
{
    ParseState st;
    ParseResults results;
    // A parse that stopped early still named what it read; that is enough here.
    ParseReceiptText(crlfText, settings, st, results);
    return NameCompletion(results.itemTable);
}

const std::vector<QString>& NameCompletion::namesOf(NameKind kind) const
{
    // A static empty list lets the None kind return a reference like the other kinds.
    static const std::vector<QString> none;
    switch (kind) {
    case NameKind::Store: return m_stores;
    case NameKind::Category: return m_categories;
    case NameKind::Item: return m_items;
    case NameKind::None: break;
    }
    return none;
}

bool NameCompletion::bringsCategory(const CompletionContext& context, const QString& name) const
{
    return context.kind == NameKind::Item && !context.lineHasCategory &&
           m_lastCategory.contains(name);
}

QStringList NameCompletion::candidates(const CompletionContext& context, int limit) const
{
    QStringList found;
    // An empty prefix offers nothing, except for categories, which are all offered right after the
    // slash.
    if (context.typed.isEmpty() && context.kind != NameKind::Category)
        return found;
    for (const QString& name : namesOf(context.kind)) {
        // The limit is checked before adding, so a limit of zero or less yields an empty list.
        if (found.size() >= limit)
            break;
        if (name.startsWith(context.typed) &&
            (name.size() > context.typed.size() || bringsCategory(context, name)))
            found << name;
    }
    return found;
}

QString NameCompletion::lastCategory(const QString& item) const
{
    return m_lastCategory.value(item);
}

CompletionEdit NameCompletion::completionFor(const CompletionContext& context,
                                             const QString& name) const
{
    QString inserted = name;
    if (bringsCategory(context, name))
        inserted += QStringLiteral(" /") + lastCategory(name);
    return {context.start, context.caret(), inserted};
}

} // namespace tallyra
