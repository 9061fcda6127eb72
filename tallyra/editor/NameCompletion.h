#pragma once
// Completing store, category and item names in the receipt text from the
// names the text already holds, as the reader reads them.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tallyra {

class ItemTable;
struct Settings;

// Which name the caret stands in.
enum class NameKind { None, Store, Category, Item };

// Where completion applies on the caret's line, and what has been typed there.
struct CompletionContext {
    NameKind kind = NameKind::None;
    qsizetype start = 0;          // index in the line where the typed part of the name begins
    QString typed;                // the name as typed, from start up to the caret
    bool lineHasCategory = false; // an item line that already has its category slash

    qsizetype caret() const { return start + typed.size(); }
    bool operator==(const CompletionContext&) const = default;
};

// The context of the caret at index `caret` of `line` (no line end).
// `opensBlock`: the line is the text's first or follows an empty line, so
// the reader takes it as a store line. Completion applies only at the end of
// a name: with nothing but spaces between the caret and the end of its field.
CompletionContext completionContextAt(QStringView line, qsizetype caret, bool opensBlock);

// What taking a name does to the line: [start, end) becomes `text`.
struct CompletionEdit {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
};

// The store, category and item names of a parsed text, each list ordered by
// the number of rows that carry the name (most used first, ties in the order
// the names first appear), and the category each item name had last.
class NameCompletion {
public:
    explicit NameCompletion(const ItemTable& table);
    // Reads the text as every command that needs data does (comments and the
    // carry-over line left out) into a table of its own; the program's parse
    // results stay as they are.
    static NameCompletion fromText(const QString& crlfText, const Settings& settings);

    // The names that start with what was typed, most used first, at most
    // `limit`. Store and item names are offered once something is typed,
    // categories right after the slash. A name equal to the typed text adds
    // nothing and is left out, unless it is an item name that would bring its
    // category to a line that has none.
    QStringList candidates(const CompletionContext& context, int limit) const;

    // The category of the last row with this item name; empty when none.
    QString lastCategory(const QString& item) const;

    // Taking `name`: the typed part becomes the name; an item name taken on a
    // line without a category brings the category it had last, as " /category".
    CompletionEdit completionFor(const CompletionContext& context, const QString& name) const;

private:
    const std::vector<QString>& namesOf(NameKind kind) const;
    bool bringsCategory(const CompletionContext& context, const QString& name) const;

    std::vector<QString> m_stores, m_categories, m_items;
    QHash<QString, QString> m_lastCategory; // item name -> its last row's category, when it has one
};

} // namespace tallyra
