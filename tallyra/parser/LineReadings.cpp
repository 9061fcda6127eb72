/*
 * Parses the typed text as the item table is filled and records, for each typed line, the role it
 * was read in, where its pieces stand and what looks wrong. ReadTextLines strips comments and the
 * carry-over, noting in a TextOrigin how the rest maps back to typed positions, then runs
 * ParseText with a ReadingObserver told of each line read. The observer maps every read line back
 * to its typed line and notes receipt starts, which storeLineOfRow looks up by row.
 */
#include "tallyra/parser/LineReadings.h"

#include "tallyra/parser/ItemLine.h"
#include "tallyra/parser/ParseText.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

bool whole(const std::optional<double>& v)
{
    // A part counts only when it was read, is finite and has no fraction: an unset or fractional
    // value fails.
    return v && std::isfinite(*v) && *v == std::trunc(*v);
}

bool calendarDay(const ParseState& st)
{
    return whole(st.year) && whole(st.month) && whole(st.day) &&
           QDate::isValid(int(*st.year), int(*st.month), int(*st.day));
}

bool clockTime(const ParseState& st)
{
    // Hours 0 to 23, minutes 0 to 59: "午後13:00" reads as hour 25 and fails.
    return whole(st.hour) && whole(st.minute) && *st.hour >= 0 && *st.hour < 24 &&
           *st.minute >= 0 && *st.minute < 60;
}

LineRole roleOf(const ParseState& st, const LineEvent& e)
{
    switch (st.lineKind) {
    case LineKind::Mise: return LineRole::Store;
    case LineKind::Date: return LineRole::Date;
    case LineKind::Time: return LineRole::Time;
    case LineKind::Koumoku: return LineRole::Item;
    case LineKind::Nyuukin: return LineRole::Income;
    case LineKind::None: break;
    }
    // Only lines no reader recognised get here: blank ones first, then those with a minus before a
    // yen sign, then the rest.
    if (e.blank)
        return LineRole::Blank;
    return e.marks.discount ? LineRole::Discount : LineRole::Unread;
}

// Fills the readings of the lines a parse visits; the lines it never sees
// were taken out before it.
class ReadingObserver : public LineObserver {
public:
    ReadingObserver(const QString& typed, const TextOrigin& origin, TextReading& reading)
        : m_origin(origin), m_reading(reading)
    {
        // Start index of each typed line: for "ab\ncd\n" that is 0, 3 and 6, the last being the
        // empty line after the final newline.
        m_lineStarts.push_back(0);
        for (qsizetype i = typed.indexOf(u'\n'); i >= 0; i = typed.indexOf(u'\n', i + 1))
            m_lineStarts.push_back(i + 1);
        // The lines the parse never visits were inside comments.
        reading.lines.assign(m_lineStarts.size(),
                             LineReading{LineRole::Comment, {}, {}, {}, {}, {}});
    }

    void lineRead(const ParseState& st, const ItemTable&, const LineEvent& e) override
    {
        // e.start is a position in the stripped text; the origin maps it back to the typed text
        // before its line is found.
        const int line = nextLineOf(m_origin.typedIndex(e.start));
        LineReading& r = m_reading.lines[std::size_t(line)];
        r.role = roleOf(st, e);
        // The row count when a store line is read is where its receipt's rows begin;
        // storeLineOfRow and the discount check rely on it.
        if (e.storeCandidate) {
            m_reading.receiptStarts.push_back({e.rowsBefore, line});
            m_receiptFirstRow = e.rowsBefore;
        }
        switch (r.role) {
        case LineRole::Item:
        case LineRole::Income: readItemPieces(st, e, line, r); break;
        case LineRole::Discount: readDiscount(e, line, r); break;
        case LineRole::Date:
            if (!calendarDay(st))
                fault(line, LineFault::NotCalendarDate, st.year, st.month, st.day);
            break;
        case LineRole::Time:
            if (!clockTime(st))
                fault(line, LineFault::NotClockTime, st.hour, st.minute);
            break;
        case LineRole::Unread:
            if (const qsizetype y = e.marks.yen(); y >= 0) {
                // A yen sign with no positive number after it, as in "\" alone or "\0", gives
                // NoAmount.
                if (!(amountAt(e.line, y).second > 0))
                    fault(line, LineFault::NoAmount);
            } else if (!e.storeCandidate && !isBlankOrSpaces(e.line)) {
                // A store line's text names its receipt even when no date
                // follows; what is left of a comment line is only its spaces.
                fault(line, LineFault::Skipped);
            }
            break;
        default: break;
        }
    }

private:
    // The parse reads forwards: the line of a read line's start is found
    // from the last one.
    int nextLineOf(qsizetype typedIndex)
    {
        while (m_cursor + 1 < m_lineStarts.size() && m_lineStarts[m_cursor + 1] <= typedIndex)
            ++m_cursor;
        return int(m_cursor);
    }

    int lineOf(qsizetype typedIndex) const
    {
        const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), typedIndex);
        return int(after - m_lineStarts.begin()) - 1;
    }

    // [start, end) of the read line as a piece of typed line `line`; empty
    // when a comment taken out of the middle puts it on another line.
    LineSpan span(const LineEvent& e, int line, qsizetype start, qsizetype end) const
    {
        if (start < 0 || end <= start)
            return {};
        const qsizetype lineStart = m_lineStarts[std::size_t(line)];
        if (m_origin.isEmpty()) // nothing cut: the line is as typed
            return {std::int32_t(e.start + start - lineStart), std::int32_t(end - start)};
        const qsizetype typedStart = m_origin.typedIndex(e.start + start);
        const qsizetype typedEnd = m_origin.typedIndex(e.start + end - 1) + 1;
        if (lineOf(typedStart) != line || lineOf(typedEnd - 1) != line)
            return {};
        return {std::int32_t(typedStart - lineStart), std::int32_t(typedEnd - typedStart)};
    }

    LineSpan viewSpan(const LineEvent& e, int line, QStringView piece) const
    {
        if (piece.isEmpty())
            return {};
        // The piece is a view into e.line, so its offset comes from the two data pointers.
        const qsizetype at = piece.data() - e.line.data();
        return span(e, line, at, at + piece.size());
    }

    // The end of the number read after the sign at `sign`, and its value.
    static std::pair<qsizetype, double> amountAt(QStringView line, qsizetype sign)
    {
        ParseState scratch;
        const double value = ReadAmount(scratch, line, sign);
        return {scratch.amountEnd, value};
    }

    void readItemPieces(const ParseState& st, const LineEvent& e, int line, LineReading& r) const
    {
        r.name = viewSpan(e, line, st.itemName);
        r.category = viewSpan(e, line, st.category);
        const qsizetype y = e.marks.yen();
        // The amount's span starts at the yen sign itself and ends where ReadAmount stopped: for
        // "パン\150" it covers "\150".
        r.amount = span(e, line, y, amountAt(e.line, y).first);
        if (const qsizetype q = QuantitySignIndex(e.line, e.marks, y); q >= 0)
            r.quantity = span(e, line, q, amountAt(e.line, q).first);
        const QString* label = st.taxMark == TaxMark::Label1   ? &m_labels.first
                               : st.taxMark == TaxMark::Label2 ? &m_labels.second
                                                               : nullptr;
        // An empty label marks every item line yet names no text, so it gets no span; a label
        // absent from the line gives -1, which span turns into nothing.
        if (label && !label->isEmpty()) {
            const qsizetype at = e.line.indexOf(*label);
            r.taxLabel = span(e, line, at, at + label->size());
        }
    }

    void readDiscount(const LineEvent& e, int line, LineReading& r)
    {
        const qsizetype y = e.marks.yen();
        const auto [end, discount] = amountAt(e.line, y);
        r.amount = span(e, line, y, end);
        // Same order as the discount branch of ReadItemLine: nothing above it, then a discount
        // larger than the last row's amount; the parse ignores both.
        if (e.rowsBefore == 0)
            fault(line, LineFault::DiscountWithoutItem);
        else if (discount > e.lastAmountBefore)
            fault(line, LineFault::DiscountTooLarge);
        else if (e.rowsBefore == m_receiptFirstRow) {
            fault(line, LineFault::DiscountOnPreviousReceipt, e.lastAmountBefore,
                  e.lastAmountBefore - discount);
            m_reading.faults.back().row = e.rowsBefore - 1;
        }
    }

    static bool isBlankOrSpaces(QStringView line)
    {
        return std::all_of(line.begin(), line.end(), [](QChar c) {
            return c == u' ' || c == u'\u3000' || c == u'\t' || c == u'\r' || c == u'\n';
        });
    }

    void fault(int line, LineFault what, std::optional<double> a = {}, std::optional<double> b = {},
               std::optional<double> c = {})
    {
        m_reading.faults.push_back({line, what, a, b, c});
    }

public:
    std::pair<QString, QString> m_labels; // the two tax labels

private:
    const TextOrigin& m_origin;
    TextReading& m_reading;
    std::vector<qsizetype> m_lineStarts;
    std::size_t m_cursor = 0;
    int m_receiptFirstRow = 0; // the table's rows when the receipt being read began
};

} // namespace

int TextReading::storeLineOfRow(int row) const
{
    const auto after = std::upper_bound(receiptStarts.begin(), receiptStarts.end(), row,
                                        [](int r, const auto& start) { return r < start.first; });
    return after == receiptStarts.begin() ? 0 : std::prev(after)->second;
}

TextReading ReadTextLines(const QString& typed, const Settings& settings)
{
    TextReading reading;
    ParseState st;
    ResetParseResults(st, reading.results);
    st.text = typed;
    TextOrigin origin;
    StripComments(st, settings, &origin);
    const auto [carryBegin, carryEnd] = RemoveCarryOver(st);
    const qsizetype carryStart = carryEnd > carryBegin ? origin.typedIndex(carryBegin) : -1;
    origin.cut(carryBegin, carryEnd);
    // The observer maps every read line through the origin, so all cuts must be in it before
    // ParseText runs.
    ReadingObserver observer(typed, origin, reading);
    observer.m_labels = {settings.taxcancel1, settings.taxcancel2};
    ParseText(st, reading.results, settings, &observer);
    // An empty last line holds nothing for the parse to visit.
    if (typed.isEmpty() || typed.endsWith(u'\n'))
        reading.lines.back().role = LineRole::Blank;
    if (carryStart >= 0) {
        const qsizetype line = std::count(typed.begin(), typed.begin() + carryStart, u'\n');
        reading.lines[std::size_t(line)].role = LineRole::CarryOver;
    }
    return reading;
}

} // namespace tallyra
