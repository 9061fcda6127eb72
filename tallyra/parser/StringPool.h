#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <unordered_map>
#include <vector>

namespace tallyra {

// Distinct texts of one column, each stored once and known by a small id.
// A million rows name a few thousand items, a few dozen stores and
// categories: rows keep ids, and totals can group by id instead of by text.
class StringPool {
public:
    // The id of `s`, adding it when new. Ids count up from 0 in order of first appearance.
    int intern(QStringView s)
    {
        const auto it = m_ids.find(s);
        if (it != m_ids.end())
            return it->second;
        const int id = static_cast<int>(m_strings.size());
        m_strings.push_back(s.toString());
        m_ids.emplace(m_strings.back(), id);
        return id;
    }

    const QString& text(int id) const { return m_strings[static_cast<std::size_t>(id)]; }
    int size() const { return static_cast<int>(m_strings.size()); }

    void clear()
    {
        m_ids.clear();
        m_strings.clear();
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView s) const noexcept { return qHash(s); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    std::vector<QString> m_strings;
    std::unordered_map<QString, int, Hash, Equal> m_ids;
};

} // namespace tallyra
