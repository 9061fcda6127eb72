#include "LineReadingCache.h"

#include <algorithm>

namespace tallyra {

LineReadingCache::LineReadingCache(Lines lines, const Settings& settings)
    : m_lines(std::move(lines)), m_settings(settings)
{
    reset();
}

void LineReadingCache::reset()
{
    const auto n = std::size_t(std::max(1, m_lines.count()));
    m_readings.assign(n, LineReading{});
    m_read.assign(n, false);
    m_wholeText = false;
}

bool LineReadingCache::isBlank(int line) const
{
    return m_lines.text(line).isEmpty();
}

// Comment marks can swallow the blank lines between receipts, and only the
// first carry-over line of the whole text is left out: with either in the
// text, a receipt cannot be read on its own.
bool LineReadingCache::joinsReceipts(const QString& text) const
{
    const bool comments = !m_settings.commentA.isEmpty() && !m_settings.commentB.isEmpty();
    return (comments && (text.contains(m_settings.commentA) || text.contains(m_settings.commentB))) ||
           text.contains(QStringLiteral("繰り越し"));
}

std::pair<int, int> LineReadingCache::linesChanged(int first, int removed, int added)
{
    const int count = m_lines.count();
    if (first < 0 || removed < 0 || added < 0 ||
        std::size_t(first) + std::size_t(removed) > m_readings.size() ||
        m_readings.size() - std::size_t(removed) + std::size_t(added) != std::size_t(count)) {
        reset(); // out of step with the text: start again
        return {0, count - 1};
    }
    const auto at = std::size_t(first);
    // Typing within lines moves none of the others.
    const auto kept = std::size_t(std::min(removed, added));
    std::fill(m_read.begin() + std::ptrdiff_t(at), m_read.begin() + std::ptrdiff_t(at + kept), false);
    if (removed == added)
        return readReceiptsAround(first, first + std::max(added, 1) - 1);
    m_readings.erase(m_readings.begin() + std::ptrdiff_t(at),
                     m_readings.begin() + std::ptrdiff_t(at + std::size_t(removed)));
    m_readings.insert(m_readings.begin() + std::ptrdiff_t(at), std::size_t(added), LineReading{});
    m_read.erase(m_read.begin() + std::ptrdiff_t(at),
                 m_read.begin() + std::ptrdiff_t(at + std::size_t(removed)));
    m_read.insert(m_read.begin() + std::ptrdiff_t(at), std::size_t(added), false);
    return readReceiptsAround(first, first + std::max(added, 1) - 1);
}

const LineReading& LineReadingCache::reading(int line)
{
    static const LineReading nothing;
    if (m_readings.size() != std::size_t(m_lines.count()))
        reset();
    if (line < 0 || std::size_t(line) >= m_readings.size())
        return nothing;
    if (!m_read[std::size_t(line)])
        readReceiptsAround(line, line);
    return m_readings[std::size_t(line)];
}

std::pair<int, int> LineReadingCache::readReceiptsAround(int first, int last)
{
    const int count = m_lines.count();
    last = std::min(last, count - 1);
    first = std::clamp(first, 0, last);
    if (!m_wholeText) {
        // From the first line of the receipt holding `first` to the blank
        // line after the receipt holding `last` (after the one below, when
        // `last` is blank itself): a store line's look-ahead ends there.
        int begin = first;
        while (begin > 0 && !isBlank(begin - 1))
            --begin;
        int end = last;
        while (end + 1 < count && !isBlank(end + 1))
            ++end;
        if (end + 1 < count)
            ++end;
        // Each line with its line end, as in the whole text.
        QString text;
        for (int i = begin; i <= end; ++i) {
            text += m_lines.text(i);
            if (i + 1 < count)
                text += QStringLiteral("\r\n");
        }
        if (!joinsReceipts(text)) {
            const TextReading r = ReadTextLines(text, m_settings);
            for (int i = begin; i <= end; ++i) {
                m_readings[std::size_t(i)] = r.lines[std::size_t(i - begin)];
                m_read[std::size_t(i)] = true;
            }
            return {begin, end};
        }
        m_wholeText = true;
    }
    readWholeText();
    return {0, count - 1};
}

void LineReadingCache::readWholeText()
{
    const int count = m_lines.count();
    QStringList all;
    all.reserve(count);
    for (int i = 0; i < count; ++i)
        all << m_lines.text(i);
    TextReading r = ReadTextLines(all.join(QStringLiteral("\r\n")), m_settings);
    m_readings = std::move(r.lines);
    m_readings.resize(std::size_t(count));
    m_read.assign(std::size_t(count), true);
}

} // namespace tallyra
