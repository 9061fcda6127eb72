#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace text {

// Distinct texts of one column, each stored once and known by a small id.
// A million rows name a few thousand items, a few dozen stores and
// categories: rows keep ids, and totals can group by id instead of by text.
class StringPool {
public:
    // The id of `s`, adding it when new. Ids count up from 0 in order of first appearance.
    int intern(QStringView s);

    const QString& text(int id) const { return m_strings[static_cast<std::size_t>(id)]; }
    int size() const { return static_cast<int>(m_strings.size()); }

    void clear();

private:
    void grow();

    std::vector<QString> m_strings;
    std::vector<std::size_t> m_hashes; // of each string, to grow the table without rehashing texts
    // Open addressing with linear probing: each slot holds an id + 1, 0 when
    // empty. Kept at most half full. A flat table spares one allocation per
    // text, which counts when years of dates are pooled.
    std::vector<int> m_slots;
};

} // namespace text
