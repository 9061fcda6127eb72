/*
 * Interns texts with a linear-probing table that stores id + 1 per slot, beside parallel vectors
 * of the strings and their hashes. intern grows the table before probing, and grow rebuilds the
 * slots from the stored hashes alone.
 */
#include "common/text/StringPool.h"

#include <QHashFunctions>

namespace text {

int StringPool::intern(QStringView s)
{
    // Growing before inserting keeps the table at most half full even after this insert, so the
    // probe loop always finds an empty slot. The first call grows the table from 0 to 64 slots.
    if (2 * (m_strings.size() + 1) > m_slots.size())
        grow();
    const std::size_t hash = qHash(s);
    // Sizes are 64 doubled, always a power of two, so masking wraps the probe around the table.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const int slot = m_slots[i];
        if (slot == 0) {
            const int id = static_cast<int>(m_strings.size());
            m_strings.push_back(s.toString());
            m_hashes.push_back(hash);
            m_slots[i] = id + 1;
            return id;
        }
        const auto id = static_cast<std::size_t>(slot - 1);
        if (m_hashes[id] == hash && m_strings[id] == s)
            return slot - 1;
    }
}

void StringPool::grow()
{
    const std::size_t size = m_slots.empty() ? 64 : 2 * m_slots.size();
    m_slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t id = 0; id < m_strings.size(); ++id) {
        std::size_t i = m_hashes[id] & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = static_cast<int>(id) + 1;
    }
}

// The slots are emptied too, so the next intern starts again from 64.
void StringPool::clear()
{
    m_strings.clear();
    m_hashes.clear();
    m_slots.clear();
}

} // namespace text
