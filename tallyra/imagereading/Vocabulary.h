#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace tallyra {
class ItemTable;
}

namespace tallyra::imagereading {

// A name as names are compared: NFKC (full- and half-width alike), white
// space removed, hiragana as katakana, small kana as large, and characters
// an engine mistakes for each other as one ("口" and "ロ", "力" and "カ",
// "一" and "ー", "O" and "0").
QString foldedName(QStringView name);

// The store names, item names and categories the user's own text holds:
// a name read from an image that is close to one of them takes its spelling.
class Vocabulary {
public:
    // Every store and item of the table; an item's category is the last one
    // its name was given (an item line without a category gives none).
    static Vocabulary fromItemTable(const ItemTable& table);

    void addStore(const QString& store);
    void addItem(const QString& item, const QString& category);

    struct KnownItem {
        QString name;
        QString category;
    };
    // The known spelling of a name close to `read`: the same once folded, or
    // a character or two away in a longer name. None when nothing is close.
    std::optional<QString> knownStore(QStringView read) const;
    std::optional<KnownItem> knownItem(QStringView read) const;

    bool isEmpty() const { return m_stores.isEmpty() && m_items.isEmpty(); }

private:
    struct Entry {
        QString spelling;
        QString category;
        int uses = 0;
    };
    static const Entry* closest(const QHash<QString, Entry>& entries, QStringView read);
    QHash<QString, Entry> m_stores; // by folded name
    QHash<QString, Entry> m_items;
};

} // namespace tallyra::imagereading
