/*
 * Matches names read from an image against the store and item names of the user's table,
 * tolerating recognition slips. foldedName gives each name a comparison key. A Vocabulary keeps
 * two hashes, one for stores and one for items, each mapping a key to the latest spelling, a use
 * count and an item's last category. A lookup folds the read name, tries that key directly, and
 * otherwise scans every key with a bounded edit distance, so an inexact lookup costs a pass over
 * the hash.
 */
#include "tallyra/imagereading/Vocabulary.h"

#include "tallyra/parser/ItemTable.h"

#include <algorithm>

namespace tallyra::imagereading {
namespace {

char16_t lookAlike(char16_t c)
{
    switch (c) {
    case u'一':
    case u'-':
    case u'―':
    case u'‐':
    case u'—':
    case u'─': return u'ー';
    case u'口': return u'ロ';
    case u'力': return u'カ';
    case u'工': return u'エ';
    case u'二': return u'ニ';
    case u'八': return u'ハ';
    case u'卜': return u'ト';
    case u'夕': return u'タ';
    case u'O':
    case u'o': return u'0';
    case u'I':
    case u'l':
    case u'|': return u'1';
    default: break;
    }
    // Small kana as their large forms: ァィゥェォ ッ ャュョ ヮ.
    switch (c) {
    case u'ァ':
    case u'ィ':
    case u'ゥ':
    case u'ェ':
    // Each small katakana here sits one code point before its large form, so ァ becomes ア and ャ
    // becomes ヤ. Small hiragana reach this point as katakana after the shift in foldedName.
    case u'ォ': return char16_t(c + 1);
    case u'ッ': return u'ツ';
    case u'ャ':
    case u'ュ':
    case u'ョ': return char16_t(c + 1);
    case u'ヮ': return u'ワ';
    default: return c;
    }
}

// How many characters differ (insertions, deletions, substitutions), or
// more than `limit` as soon as that is certain.
int editDistance(QStringView a, QStringView b, int limit)
{
    // Strings whose lengths differ by more than the limit can never come within it, so such pairs
    // skip the table.
    if (std::abs(int(a.size()) - int(b.size())) > limit)
        return limit + 1;
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        // A row's smallest value never drops in later rows, so once it exceeds the limit the final
        // distance does too.
        if (best > limit)
            return limit + 1;
    }
    return row.back();
}

// A short name must match once folded; a longer one may be a character
// off for every five.
int allowedDistance(qsizetype length)
{
    // Names under four characters get 0, four characters get 1, and five or more get 2. A
    // three-character name must therefore fold to exactly the same key.
    return length < 4 ? 0 : int(std::min<qsizetype>(2, length / 5 + 1));
}

} // namespace

QString foldedName(QStringView name)
{
    // NFKC first turns a full-width Ｏ into O, which lookAlike then makes 0.
    const QString nfkc = name.toString().normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(nfkc.size());
    for (QChar c : nfkc) {
        if (c.isSpace())
            continue;
        char16_t u = c.unicode();
        if (u >= u'ぁ' && u <= u'ゖ')
            u = char16_t(u + 0x60); // hiragana as katakana
        out.append(QChar(lookAlike(u)));
    }
    return out;
}

Vocabulary Vocabulary::fromItemTable(const ItemTable& table)
{
    Vocabulary v;
    for (int row = 0; row < table.rowCount(); ++row) {
        v.addStore(table.store(row));
        v.addItem(table.item(row), table.category(row));
    }
    return v;
}

void Vocabulary::addStore(const QString& store)
{
    const QString key = foldedName(store);
    if (key.isEmpty())
        return;
    // The latest spelling: the one the user settled on.
    Entry& e = m_stores[key];
    // Spellings that fold alike share one entry, and uses counts them all.
    ++e.uses;
    e.spelling = store;
}

void Vocabulary::addItem(const QString& item, const QString& category)
{
    const QString key = foldedName(item);
    if (key.isEmpty())
        return;
    Entry& e = m_items[key];
    ++e.uses;
    e.spelling = item;
    // An empty category keeps the one an earlier row gave.
    if (!category.isEmpty())
        e.category = category;
}

const Vocabulary::Entry* Vocabulary::closest(const QHash<QString, Entry>& entries, QStringView read)
{
    const QString key = foldedName(read);
    if (key.isEmpty())
        return nullptr;
    // An exact folded match wins outright, whatever the use counts.
    if (const auto exact = entries.constFind(key); exact != entries.constEnd())
        return &*exact;
    const int limit = allowedDistance(key.size());
    if (limit == 0)
        return nullptr;
    const Entry* best = nullptr;
    int bestDistance = limit + 1;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // Passing min(limit, bestDistance) lets editDistance stop as soon as a key cannot beat the
        // best found so far.
        const int d = editDistance(key, it.key(), std::min(limit, bestDistance));
        // The nearest wins; between equally near ones the most used.
        const bool moreUsed = best && (it->uses > best->uses ||
                                       (it->uses == best->uses && it->spelling < best->spelling));
        // Each key's stored spelling folds to that key, so distinct keys have distinct spellings,
        // and the tie-break picks the same entry whatever order QHash iterates in.
        if (d < bestDistance || (d == bestDistance && d <= limit && moreUsed)) {
            best = &*it;
            bestDistance = d;
        }
    }
    // The returned pointer points into the hash and stays valid while the vocabulary is unchanged.
    return bestDistance <= limit ? best : nullptr;
}

std::optional<QString> Vocabulary::knownStore(QStringView read) const
{
    if (const Entry* e = closest(m_stores, read))
        return e->spelling;
    return std::nullopt;
}

std::optional<Vocabulary::KnownItem> Vocabulary::knownItem(QStringView read) const
{
    if (const Entry* e = closest(m_items, read))
        return KnownItem{e->spelling, e->category};
    return std::nullopt;
}

} // namespace tallyra::imagereading
