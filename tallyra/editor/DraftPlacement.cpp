#include "tallyra/editor/DraftPlacement.h"

#include "tallyra/imagereading/DraftText.h"
#include "tallyra/parser/ParseText.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace tallyra {
namespace {

using imagereading::ReceiptDraft;

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

qint64 area(const QRect& r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// The draft line a problem of the reading stands on: the one whose box it
// overlaps most; for a line the draft left out (a discount it refused), the
// line nearest it on the image; the store line for a problem without a place.
std::size_t problemLine(const std::vector<QRect>& boxes, const QRect& box)
{
    std::size_t best = 0;
    qint64 bestOverlap = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const qint64 overlap = area(boxes[i] & box);
        if (overlap > bestOverlap || (overlap == bestOverlap && overlap > 0 && boxes[i] == box)) {
            best = i;
            bestOverlap = overlap;
        }
    }
    if (bestOverlap > 0 || box.isEmpty())
        return best;
    int nearest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isEmpty())
            continue;
        const int distance = std::abs(boxes[i].center().y() - box.center().y());
        if (distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

// A receipt as the reader read it: what makes two receipts the same one.
struct ReceiptKey {
    QString store, date, time;
    qint64 total = 0;
    bool operator<(const ReceiptKey& o) const
    {
        return std::tie(store, date, time, total) < std::tie(o.store, o.date, o.time, o.total);
    }
};

std::map<ReceiptKey, int> receiptsOf(const QString& text, const Settings& settings)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(text, settings, st, results);
    const ItemTable& t = results.itemTable;
    // Rows of one receipt stand together; a receipt ends where its store, date or time changes.
    std::vector<ReceiptKey> receipts;
    double sum = 0;
    for (int i = 0; i < t.rowCount(); ++i) {
        if (receipts.empty() || receipts.back().store != t.store(i) ||
            receipts.back().date != t.date(i) || receipts.back().time != t.time(i)) {
            if (!receipts.empty())
                receipts.back().total = std::llround(sum);
            receipts.push_back({t.store(i), t.date(i), t.time(i), 0});
            sum = 0;
        }
        sum += t.amount(i);
    }
    if (!receipts.empty())
        receipts.back().total = std::llround(sum);
    std::map<ReceiptKey, int> counts;
    for (const ReceiptKey& k : receipts)
        ++counts[k];
    return counts;
}

struct DraftSpan {
    int first = -1, last = -1; // its first and last line in the text
};

// The draft's lines and what the user added under them, down to the next empty line.
DraftSpan spanOf(const PlacedDraft& d, const QStringList& lines)
{
    DraftSpan s;
    for (int line : d.lines) {
        if (line < 0 || line >= lines.size())
            continue;
        s.first = s.first < 0 ? line : std::min(s.first, line);
        s.last = std::max(s.last, line);
    }
    while (s.first >= 0 && s.last + 1 < lines.size() && !isBlank(lines[s.last + 1]))
        ++s.last;
    return s;
}

QString linesText(const QStringList& lines, int first, int last)
{
    return lines.mid(first, last - first + 1).join(QStringLiteral("\r\n"));
}

} // namespace

DraftInsertion draftInsertionPoint(const QStringList& lines, int caretLine)
{
    const int count = int(lines.size());
    if (count == 0)
        return {};
    const int caret = std::clamp(caretLine, 0, count - 1);
    if (!isBlank(lines[caret])) {
        int start = caret;
        while (start > 0 && !isBlank(lines[start - 1]))
            --start;
        return {start, false};
    }
    if (caret + 1 < count)
        return {caret + 1, false};
    // The empty last line: the text above it gets an empty line of its own.
    return {caret, caret > 0 && !isBlank(lines[caret - 1])};
}

int boxAtPoint(const std::vector<QRect>& boxes, QPoint point)
{
    int best = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].contains(point))
            continue;
        if (best < 0 || area(boxes[i]) < area(boxes[std::size_t(best)]))
            best = int(i);
    }
    return best;
}

QRect fittedImageRect(QSize image, QSize area)
{
    if (image.isEmpty() || area.isEmpty())
        return {};
    const QSize fitted = image.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
                 fitted);
}

QString repeatedReceiptMessage()
{
    return QStringLiteral("同じレシートがテキストにあります（店名・日付・時刻・合計が同じ）");
}

std::vector<TextProblem> listDraftProblems(const QStringList& lines,
                                           const std::vector<PlacedDraft>& drafts,
                                           const Settings& settings)
{
    std::vector<TextProblem> problems;
    // The text without its drafts, for the receipts already in it.
    QStringList others = lines;
    std::vector<std::optional<ReceiptKey>> keys(drafts.size());
    for (std::size_t n = 0; n < drafts.size(); ++n) {
        const PlacedDraft& placed = drafts[n];
        const ReceiptDraft& draft = *placed.draft;
        const DraftSpan span = spanOf(placed, lines);
        if (span.first < 0)
            continue; // deleted
        for (int i = span.first; i <= span.last; ++i)
            others[i].clear();

        const std::vector<QRect> boxes = imagereading::draftLineBoxes(draft);
        const QString unbalanced =
            draft.printedTotal
                ? imagereading::unbalancedMessage(*draft.printedTotal, draft.itemsTotal())
                : QString();
        for (const imagereading::DraftProblem& p : draft.problems) {
            if (p.message == unbalanced)
                continue; // told from the lines as they are now
            const std::size_t at = problemLine(boxes, p.box);
            if (at >= placed.lines.size() || at >= placed.edited.size() || placed.edited[at])
                continue;
            problems.push_back({placed.lines[at] >= 0 ? placed.lines[at] : span.first, p.message});
        }

        const std::map<ReceiptKey, int> read =
            receiptsOf(linesText(lines, span.first, span.last), settings);
        if (read.size() != 1)
            continue; // the user made more receipts of it, or none
        const ReceiptKey key = read.begin()->first;
        keys[n] = key;
        if (draft.printedTotal && key.total != *draft.printedTotal)
            problems.push_back(
                {span.first, imagereading::unbalancedMessage(*draft.printedTotal, key.total)});
    }
    const std::map<ReceiptKey, int> earlier =
        receiptsOf(others.join(QStringLiteral("\r\n")), settings);
    std::map<ReceiptKey, int> drafted;
    for (const auto& key : keys)
        if (key)
            ++drafted[*key];
    for (std::size_t n = 0; n < drafts.size(); ++n) {
        if (keys[n] && (earlier.count(*keys[n]) > 0 || drafted[*keys[n]] > 1))
            problems.push_back({spanOf(drafts[n], lines).first, repeatedReceiptMessage()});
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TextProblem& a, const TextProblem& b) { return a.line < b.line; });
    return problems;
}

} // namespace tallyra
