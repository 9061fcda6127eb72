#include "tallyra/parser/ParseText.h"

#include "common/text/TextRules.h"
#include "tallyra/parser/DateTimeLines.h"
#include "tallyra/parser/ItemLine.h"

#include <algorithm>

namespace tallyra {
namespace {

bool isEmptyLine(QStringView line)
{
    return line == u"\r\n";
}

// End (exclusive) of the line that starts at `pos`: just after its LF, or the
// end of the text for a last line without one.
qsizetype lineEndFrom(const QString& text, qsizetype pos)
{
    const qsizetype lf = text.indexOf(u'\n', pos);
    return lf < 0 ? text.size() : lf + 1;
}

// Comment stripping removes pieces from the middle of the text again and
// again. Instead of cutting the string each time (quadratic on a large text)
// the result is built as `out` followed by the unread rest `in[j...]`; the
// functions below search and cut that joined text as if it were one string.
struct JoinedText {
    const QString& in;
    QString out;
    qsizetype j = 0;

    qsizetype size() const { return out.size() + (in.size() - j); }

    // First occurrence of `needle` at or after `from`, -1 when none. A match
    // may start in `out` only within its last few characters, since every
    // search starts at most a needle's length before the join.
    qsizetype indexOf(const QString& needle, qsizetype from) const
    {
        const qsizetype o = out.size();
        if (from < o) {
            const QString window = out.mid(from) + in.mid(j, needle.size() - 1);
            const qsizetype k = window.indexOf(needle);
            if (k >= 0 && from + k < o)
                return from + k;
            from = o;
        }
        const qsizetype k = in.indexOf(needle, j + (from - o));
        return k < 0 ? -1 : o + (k - j);
    }

    // Removes [begin, end) of the joined text.
    void remove(qsizetype begin, qsizetype end)
    {
        const qsizetype o = out.size();
        if (begin >= o) {
            out.append(QStringView(in).mid(j, begin - o));
            j += end - o;
        } else if (end <= o) {
            out.remove(begin, end - begin);
        } else {
            out.truncate(begin);
            j += end - o;
        }
    }

    QString result() &&
    {
        out.append(QStringView(in).mid(j));
        return std::move(out);
    }
};

// Runs the date and time readers over the receipt that a store candidate
// opens. Users' files rely on its side effect: the date and time it meets
// become current before the candidate's own line is read, so item lines
// typed above the date line still get the receipt's date.
void decideStoreCandidate(ParseState& st)
{
    bool emptySeen = false, dateSeen = false, timeSeen = false;
    for (qsizetype p = st.pos; p < st.text.size();) {
        const qsizetype end = lineEndFrom(st.text, p);
        const QStringView line = QStringView(st.text).mid(p, end - p);
        if (isEmptyLine(line))
            emptySeen = true;
        const LineMarks marks = LineMarks::of(line);
        ReadDateLine(st, line, marks);
        ReadTimeLine(st, line, marks);
        if (emptySeen) {
            st.lineKind = LineKind::None;
            return;
        }
        if (st.lineKind == LineKind::Date)
            dateSeen = true;
        if (st.lineKind == LineKind::Time)
            timeSeen = true;
        if (dateSeen && timeSeen) {
            st.lineKind = LineKind::Mise;
            return;
        }
        p = end;
    }
}

QString failureMessage(ItemLineResult result, QStringView line)
{
    QString shown = text::trimSpaces(line).toString();
    shown.remove(u'\r');
    shown.remove(u'\n');
    if (shown.size() > 40)
        shown = shown.left(40) + u'…';
    const QString reason = result == ItemLineResult::TooManyRows
                               ? QStringLiteral("数量が大きすぎるため、")
                               : QStringLiteral("金額が大きすぎるため、");
    return reason + QStringLiteral("次の行から先を読み込めませんでした。\n「") + shown +
           QStringLiteral("」");
}

} // namespace

void ResetParseResults(ParseState& st, ParseResults& results)
{
    results.itemTable.clear();
    // The ids refer to the pools just emptied.
    st.dateId = {};
    st.timeId = {};
    st.storeId = -1;
    st.text.clear();
    st.pos = 0;
    st.amountEnd = 0;
    st.lineKind = LineKind::None;
}

void TextOrigin::cut(qsizetype begin, qsizetype end)
{
    if (end <= begin)
        return;
    const qsizetype typedBegin = typedIndex(begin);
    const qsizetype typedEnd = typedIndex(end - 1) + 1;
    // Earlier cuts inside the new one are part of it now.
    auto first =
        std::lower_bound(m_cuts.begin(), m_cuts.end(), std::pair{typedBegin, qsizetype(0)});
    auto last = first;
    while (last != m_cuts.end() && last->first < typedEnd)
        ++last;
    first = m_cuts.erase(first, last);
    m_cuts.insert(first, {typedBegin, typedEnd - typedBegin});
}

qsizetype TextOrigin::typedIndex(qsizetype i) const
{
    for (const auto& [start, length] : m_cuts) {
        if (start > i)
            break;
        i += length;
    }
    return i;
}

void StripComments(ParseState& st, const Settings& settings, TextOrigin* origin)
{
    const QString& open = settings.commentA;
    const QString& close = settings.commentB;
    if (open.isEmpty() || close.isEmpty())
        return;

    if (origin)
        origin->cut(0, st.pos);
    const QString in = st.text.mid(st.pos);
    JoinedText t{in, QString(), 0};
    t.out.reserve(in.size());
    qsizetype from = 0;
    for (int removed = 0; removed < MaxCommentRemovals; ++removed) {
        const qsizetype begin = t.indexOf(open, from);
        if (begin < 0)
            break;
        const qsizetype closeAt = t.indexOf(close, begin);
        if (closeAt < 0)
            break;
        if (origin)
            origin->cut(begin, closeAt + close.size());
        t.remove(begin, closeAt + close.size());
        // The text now joined at `begin` may spell a new opening mark across the cut.
        from = std::max<qsizetype>(0, begin - (open.size() - 1));
    }
    st.text = std::move(t).result();
    st.pos = 0;
}

std::pair<qsizetype, qsizetype> RemoveCarryOver(ParseState& st)
{
    static const QString word = QStringLiteral("繰り越し");
    for (qsizetype at = st.text.indexOf(word, st.pos); at >= 0;) {
        qsizetype lineStart = st.text.lastIndexOf(u'\n', at);
        lineStart = std::max(lineStart + 1, st.pos);
        const qsizetype lineEnd = lineEndFrom(st.text, at);
        const QStringView rest =
            QStringView(st.text).mid(at + word.size(), lineEnd - at - word.size());
        if (rest.contains(u'\\') || rest.contains(u'￥')) {
            st.text.remove(lineStart, lineEnd - lineStart);
            return {lineStart, lineEnd};
        }
        // No yen sign after the first "繰り越し" of a line means none after a later one.
        at = st.text.indexOf(word, lineEnd);
    }
    return {};
}

void CheckStoreLine(ParseState& st, QStringView line)
{
    QStringView name = line;
    if (name.endsWith(u'\n'))
        name.chop(1);
    if (name.endsWith(u'\r'))
        name.chop(1);
    st.store = text::trimSpaces(name).toString();
    st.storeId = -1;
    st.year.reset();
    st.month.reset();
    st.day.reset();
    st.hour.reset();
    st.minute.reset();
    st.lineKind = LineKind::Mise;
}

namespace {

// Walks the remaining text line by line the way the reader does: the first
// non-empty line after an empty one (and the first of the text) opens a
// receipt candidate, decided by its look-ahead. `readLine(line, empty,
// candidate)` reads each line after that and returns false to stop the walk there.
template <typename ReadLine> void walkLines(ParseState& st, ReadLine readLine)
{
    // The text is read by index and every line moves the position forward,
    // so no guard against a text that does not shrink is needed.
    bool atBlockStart = true;
    while (st.pos < st.text.size()) {
        const qsizetype end = lineEndFrom(st.text, st.pos);
        const QStringView line = QStringView(st.text).mid(st.pos, end - st.pos);
        const bool empty = isEmptyLine(line);
        if (empty)
            atBlockStart = true;
        st.lineKind = LineKind::None;
        const bool candidate = atBlockStart && !empty;
        if (candidate) {
            CheckStoreLine(st, line);
            atBlockStart = false;
            decideStoreCandidate(st);
        }
        const bool goOn = readLine(line, empty, candidate);
        st.pos = end;
        if (!goOn)
            return;
    }
}

} // namespace

ParseOutcome ParseText(ParseState& st, ParseResults& results, const Settings& settings,
                       LineObserver* observer)
{
    // Receipts average a row for every twenty characters or so; room for
    // them up front spares copying the table as it grows.
    results.itemTable.reserve((st.text.size() - st.pos) / 16);
    results.receiptCount = 0;
    ParseOutcome outcome;
    walkLines(st, [&](QStringView line, bool empty, bool candidate) {
        st.quantity = 0;
        st.taxMark = TaxMark::None;
        const LineMarks marks = LineMarks::of(line);
        ReadDateLine(st, line, marks);
        ReadTimeLine(st, line, marks);
        const ItemTable& table = results.itemTable;
        const int rowsBefore = table.rowCount();
        const double lastAmountBefore =
            observer && rowsBefore > 0 ? table.amount(rowsBefore - 1) : 0;
        const ItemLineResult item = ReadItemLine(st, line, marks, results.itemTable, settings);
        if (observer)
            observer->lineRead(
                st, table, {st.pos, line, marks, empty, candidate, rowsBefore, lastAmountBefore});
        if (item != ItemLineResult::Ok && !settings.errorthrow) {
            outcome.complete = false;
            outcome.message = failureMessage(item, line);
            return false;
        }
        if (st.lineKind == LineKind::Mise)
            ++results.receiptCount;
        return true;
    });
    return outcome;
}

QString FindDateLine(const QString& text, double year, double month, double day)
{
    ParseState st;
    st.text = text;
    QString found;
    walkLines(st, [&](QStringView line, bool, bool) {
        ReadDateLine(st, line);
        if (st.lineKind == LineKind::Date && st.year && st.month && st.day && *st.year >= year &&
            *st.month >= month && *st.day >= day) {
            while (line.endsWith(u'\n') || line.endsWith(u'\r'))
                line.chop(1);
            found = line.toString();
            return false;
        }
        return true;
    });
    return found;
}

ParseOutcome ParseReceiptText(const QString& text, const Settings& settings, ParseState& st,
                              ParseResults& results)
{
    ResetParseResults(st, results);
    st.text = text;
    StripComments(st, settings);
    RemoveCarryOver(st);
    return ParseText(st, results, settings);
}

} // namespace tallyra
