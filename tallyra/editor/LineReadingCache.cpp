#include "tallyra/editor/LineReadingCache.h"

#include "tallyra/parser/ParseText.h"

#include <QStringList>
#include <algorithm>

namespace tallyra {
namespace {

// Stands above a piece of text read on its own when the carry-over line lies
// further up: the reader takes out only the first such line, so this one
// goes and every line of the piece is read as in the whole text.
const QString CarryStandIn = QStringLiteral("繰り越し \\0");

bool holdsLineEnd(const QString& mark)
{
    return mark.contains(u'\r') || mark.contains(u'\n');
}

} // namespace

LineReadingCache::LineReadingCache(Lines lines, const Settings& settings)
    : m_lines(std::move(lines)), m_settings(settings)
{
    reset();
}

void LineReadingCache::reset()
{
    const int count = m_lines.count();
    const auto n = std::size_t(std::max(1, count));
    m_readings.assign(n, LineReading{});
    m_signs.assign(n, LineSigns{});
    m_closeEnds = 0;
    setSigns(0, count);
    m_readLines = 0;
    m_carryLine = -1;
    m_danglingLine = -1;
    m_wholeText = false;
}

bool LineReadingCache::commentsOn() const
{
    return !m_settings.commentA.isEmpty() && !m_settings.commentB.isEmpty();
}

bool LineReadingCache::readsWholeText() const
{
    return commentsOn() && (holdsLineEnd(m_settings.commentA) ||
                            holdsLineEnd(m_settings.commentB) || m_closeEnds > MaxCommentRemovals);
}

LineReadingCache::LineSigns LineReadingCache::signsOf(const QString& line) const
{
    LineSigns s;
    if (line.isEmpty())
        s.flags |= LineSigns::Empty;
    // The carry-over word may be spelt across a comment taken out of it, but
    // its first character always stands in the line.
    if (line.contains(u'繰'))
        s.flags |= LineSigns::MayCarry;
    if (commentsOn()) {
        if (line.contains(m_settings.commentA))
            s.flags |= LineSigns::Opens;
        if (line.contains(m_settings.commentB))
            s.flags |= LineSigns::Closes;
        // Every comment taken out ends with one of these, a different one each.
        s.closeEnds =
            std::uint16_t(std::min<qsizetype>(0xffff, line.count(m_settings.commentB.back())));
    }
    return s;
}

QString LineReadingCache::lineText(int line) const
{
    const qsizetype k = line - m_changedFirst;
    return k >= 0 && k < m_changedTexts.size() ? m_changedTexts[k] : m_lines.text(line);
}

void LineReadingCache::setSigns(int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        LineSigns& s = m_signs[std::size_t(i)];
        m_closeEnds -= s.closeEnds;
        s = signsOf(lineText(i));
        m_closeEnds += s.closeEnds;
    }
}

int LineReadingCache::nextLineWith(std::uint8_t flag, int after) const
{
    const int count = int(m_signs.size());
    for (int i = after + 1; i < count; ++i) {
        if (has(i, flag))
            return i;
    }
    return -1;
}

// A blank line as the reader takes it (not one inside a comment) ends a
// receipt, and no comment runs across it: the text below it reads the same
// whatever stands above, but for the carry-over line and a comment left open.
int LineReadingCache::syncStartAtOrBefore(int line) const
{
    int i = std::min(line, m_readLines);
    while (i > 0 && m_readings[std::size_t(i - 1)].role != LineRole::Blank)
        --i;
    return i;
}

// The blank line after the receipt holding `line` (after the one below, when
// `line` is blank itself): a store line's look-ahead ends there.
int LineReadingCache::receiptEndAfter(int line) const
{
    const int count = m_lines.count();
    int end = line;
    while (end + 1 < count && !has(end + 1, LineSigns::Empty))
        ++end;
    if (end + 1 < count)
        ++end;
    return end;
}

bool LineReadingCache::carryTakenBefore(int line) const
{
    return m_carryLine >= 0 && m_carryLine < line;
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
    replaceLines(first, removed, added);
    moveMarkedLines(first, removed, added);
    // The changed lines are looked at twice, for their signs and their reading.
    m_changedFirst = first;
    for (int i = first; i < first + added; ++i)
        m_changedTexts << m_lines.text(i);
    setSigns(first, added);
    const std::pair<int, int> range = readChangedLines(first, added);
    m_changedTexts.clear();
    return range;
}

void LineReadingCache::replaceLines(int first, int removed, int added)
{
    const auto at = std::ptrdiff_t(first);
    const int kept = std::min(removed, added);
    std::fill(m_readings.begin() + at, m_readings.begin() + at + kept, LineReading{});
    if (removed == added)
        return;
    const int gone = removed - kept;
    const int more = added - kept;
    for (int i = 0; i < gone; ++i)
        m_closeEnds -= m_signs[std::size_t(first + kept + i)].closeEnds;
    m_readings.erase(m_readings.begin() + at + kept, m_readings.begin() + at + kept + gone);
    m_signs.erase(m_signs.begin() + at + kept, m_signs.begin() + at + kept + gone);
    m_readings.insert(m_readings.begin() + at + kept, std::size_t(more), LineReading{});
    m_signs.insert(m_signs.begin() + at + kept, std::size_t(more), LineSigns{});
}

// The lines the cache keeps track of move with the lines below the change;
// one within it stands at the change's first line.
void LineReadingCache::moveMarkedLines(int first, int removed, int added)
{
    const auto moved = [&](int line) {
        if (line < first)
            return line;
        return line >= first + removed ? line + added - removed : first;
    };
    if (m_carryLine >= 0)
        m_carryLine = moved(m_carryLine);
    if (m_danglingLine >= 0)
        m_danglingLine = moved(m_danglingLine);
    if (m_readLines > first)
        m_readLines = std::max(first + added, m_readLines + added - removed);
}

std::pair<int, int> LineReadingCache::readChangedLines(int first, int added)
{
    const int count = m_lines.count();
    if (wholeTextNow()) {
        readWholeText();
        return {0, count - 1};
    }
    // A closing mark typed below a comment left open closes it.
    int from = first;
    if (m_danglingLine >= 0 && m_danglingLine < first) {
        for (int i = first; i < first + added; ++i) {
            if (has(i, LineSigns::Closes)) {
                from = m_danglingLine;
                break;
            }
        }
    }
    const int last = std::clamp(first + std::max(added, 1) - 1, 0, count - 1);
    return readFrom(syncStartAtOrBefore(std::min(from, last)), receiptEndAfter(last));
}

const LineReading& LineReadingCache::reading(int line)
{
    static const LineReading nothing;
    if (m_readings.size() != std::size_t(m_lines.count()))
        reset();
    if (line < 0 || std::size_t(line) >= m_readings.size())
        return nothing;
    if (line >= m_readLines) {
        if (wholeTextNow())
            readWholeText();
        else
            readFrom(syncStartAtOrBefore(line), receiptEndAfter(line));
    }
    return m_readings[std::size_t(line)];
}

// Leaving the whole-text reading starts again from the top: what it kept of
// the comments and the carry-over line is not worked out.
bool LineReadingCache::wholeTextNow()
{
    const bool whole = readsWholeText();
    if (m_wholeText && !whole) {
        m_readLines = 0;
        m_carryLine = -1;
        m_danglingLine = -1;
    }
    m_wholeText = whole;
    return whole;
}

std::pair<int, int> LineReadingCache::readFrom(int begin, int end)
{
    if (carryTakenBefore(begin) && commentsOn() &&
        (CarryStandIn.contains(m_settings.commentA) || CarryStandIn.contains(m_settings.commentB)))
        begin = 0; // comment marks the stand-in cannot hold
    for (;;) {
        Region r = readRegion(begin, end);
        const int further = furtherEnd(r, begin, end);
        if (further < 0) {
            keep(std::move(r), begin, end);
            return {begin, end};
        }
        end = further;
    }
}

LineReadingCache::Region LineReadingCache::readRegion(int begin, int end) const
{
    const int count = m_lines.count();
    const bool standIn = carryTakenBefore(begin);
    // Each line with its line end, as in the whole text.
    QString text;
    if (standIn)
        text = CarryStandIn + QStringLiteral("\r\n");
    for (int i = begin; i <= end; ++i) {
        text += lineText(i);
        if (i + 1 < count)
            text += QStringLiteral("\r\n");
    }
    const TextReading read = ReadTextLines(text, m_settings);
    const int skip = standIn ? 1 : 0;
    Region r;
    r.lines.assign(read.lines.begin() + skip, read.lines.begin() + skip + (end - begin + 1));
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        if (r.lines[i].role == LineRole::CarryOver)
            r.carryLine = begin + int(i);
    }
    if (commentsOn() && text.contains(m_settings.commentA)) {
        const int open = danglingOpenLine(text);
        if (open >= 0)
            r.danglingLine = begin + open - skip;
    }
    return r;
}

// The line of `text` holding the opening mark that comment stripping leaves
// in, having found no closing mark after it; -1 when none is left.
int LineReadingCache::danglingOpenLine(const QString& text) const
{
    ParseState st;
    st.text = text;
    StripComments(st, m_settings);
    qsizetype at = st.text.indexOf(m_settings.commentA);
    if (at < 0)
        return -1;
    if (m_settings.commentA.size() == 1) {
        // Nothing is taken out after it: it stands as far from the end as in the text.
        at = text.size() - (st.text.size() - at);
    } else {
        // A longer mark may be spelt across a comment taken out before it.
        ParseState again;
        again.text = text;
        TextOrigin origin;
        StripComments(again, m_settings, &origin);
        at = origin.typedIndex(again.text.indexOf(m_settings.commentA));
    }
    return int(std::count(text.cbegin(), text.cbegin() + at, u'\n'));
}

// Whether the region [begin, end] just read must go on further down for its
// lines, and those below it, to read as in the whole text: the new last line
// of the region, or -1 when it may end here.
int LineReadingCache::furtherEnd(const Region& r, int begin, int end) const
{
    const int count = m_lines.count();
    if (end >= count - 1)
        return -1;
    int target = -1;
    // A comment opened in the region and closed below takes the lines
    // between into it.
    if (r.danglingLine >= 0)
        target = nextLineWith(LineSigns::Closes, end);
    // The lines read below were read after the old text: they keep their
    // readings only where the old reading, too, ended a receipt here outside
    // any comment, with the carry-over line on the same side.
    if (target < 0 && end + 1 < m_readLines) {
        if (m_readings[std::size_t(end)].role != LineRole::Blank) {
            target = std::max(end + 1, nextLineWith(LineSigns::Closes, end));
        } else {
            const bool carriedBefore = m_carryLine >= 0 && m_carryLine <= end;
            const bool carriedNow = carryTakenBefore(begin) || r.carryLine >= 0;
            if (carriedBefore != carriedNow)
                target = nextLineWith(LineSigns::MayCarry, end);
        }
    }
    if (target < 0)
        return -1;
    // At least twice as far, so that a long run of lines read anew takes a
    // few passes, not one per comment.
    return receiptEndAfter(std::max(target, std::min(count - 1, end + (end - begin + 1))));
}

void LineReadingCache::keep(Region r, int begin, int end)
{
    std::copy(r.lines.begin(), r.lines.end(), m_readings.begin() + std::ptrdiff_t(begin));
    m_readLines = std::max(m_readLines, end + 1);

    if (!carryTakenBefore(begin))
        m_carryLine = r.carryLine >= 0 ? r.carryLine : m_carryLine > end ? m_carryLine : -1;

    const int dangling = m_danglingLine;
    if (dangling >= 0 && dangling < begin)
        return; // left open above, and nothing in the region closes it
    if (r.danglingLine >= 0) {
        m_danglingLine = r.danglingLine;
    } else if (dangling >= begin && dangling <= end) {
        // Closed now; no closing mark follows it, so the next opening mark
        // below is left open instead.
        const int next = nextLineWith(LineSigns::Opens, end);
        m_danglingLine = next >= 0 && next < m_readLines ? next : -1;
    } else if (dangling < 0) {
        m_danglingLine = -1;
    }
}

void LineReadingCache::readWholeText()
{
    const int count = m_lines.count();
    QStringList all;
    all.reserve(count);
    for (int i = 0; i < count; ++i)
        all << lineText(i);
    TextReading r = ReadTextLines(all.join(QStringLiteral("\r\n")), m_settings);
    m_readings = std::move(r.lines);
    m_readings.resize(std::size_t(std::max(1, count)));
    m_readLines = count;
}

} // namespace tallyra
