/*
 * Turns recognised text lines into a receipt draft: the store, date, time, items and printed
 * total, plus a list of problems for the user to check. readReceiptLayout drives this in a fixed
 * order. Lines are cleaned, the date and time are found, and the header and store are placed above
 * the first 小計 or 合計 line. Each line between the header and the totals then goes through the
 * Reading state, which holds a name waiting for its amount, and then the totals block is read.
 * Known names, reader-safe texts and the problem list come last, so each of them sees the final
 * names, including any tax item.
 */
#include "tallyra/imagereading/ReceiptLayout.h"

#include "tallyra/imagereading/DraftText.h"
#include "tallyra/imagereading/ReceiptFields.h"

#include <algorithm>

namespace tallyra::imagereading {
namespace {

struct Line {
    QString text;
    QRect box;
    double confidence = 0;
};

// The line's worst part sets its confidence: a line at 0.9 with a word at 0.4 gives 0.4. The clamp
// keeps out-of-range values comparable with LowConfidence.
double weakestConfidence(const RecognisedLine& line)
{
    double c = line.confidence;
    for (const RecognisedWord& w : line.words)
        c = std::min(c, w.confidence);
    return std::clamp(c, 0.0, 1.0);
}

std::vector<Line> readableLines(const RecognisedPage& page)
{
    std::vector<Line> lines;
    for (const RecognisedLine& l : page.lines) {
        // The reduced-rate mark "軽" stands apart from the name; once the
        // spaces between Japanese characters go it would join it.
        QStringView raw = QStringView(l.text).trimmed();
        // Only a 軽 followed by white space and more text is dropped, so a name that starts with 軽
        // keeps it.
        if (raw.size() > 2 && raw.front() == u'軽' && raw[1].isSpace())
            raw = raw.mid(2);
        QString text = joinJapaneseSpaces(joinSplitNumbers(raw));
        // Lines that clean to nothing are dropped, so every index used later points into this
        // shorter list, not into the page's lines.
        if (!text.isEmpty())
            lines.push_back({std::move(text), l.box, weakestConfidence(l)});
    }
    return lines;
}

// The name part of an item line: tax marks and spaces at its ends go.
QString itemName(QStringView head)
{
    QString name = head.trimmed().toString();
    // Example: "※ 牛乳 ¥" loses the ※ and the ¥ along with the spaces around them and gives "牛乳". A
    // leading 軽 goes only when a space follows it.
    while (!name.isEmpty() &&
           (name.front() == u'※' || name.front() == u'*' || name.front() == u'＊' ||
            (name.front() == u'軽' && name.size() > 1 && name[1].isSpace())))
        name = name.mid(1).trimmed();
    // A trailing backslash is removed in the same way as the two yen signs.
    while (!name.isEmpty() && (name.back() == u'※' || name.back() == u'*' || name.back() == u'＊' ||
                               name.back() == u'¥' || name.back() == u'￥' || name.back() == u'\\'))
        name.chop(1), name = name.trimmed();
    return name;
}

bool hasLetter(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

// Where the totals block starts: the first 小計 or 合計 line.
qsizetype totalsStart(const std::vector<Line>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (namesSubtotal(lines[i].text) || namesTotal(lines[i].text))
            return qsizetype(i);
    // With no 小計 or 合計 line, the totals start past the end, so items run to the last line and
    // readTotals reads nothing.
    return qsizetype(lines.size());
}

struct StoreLines {
    QString name; // empty when no line can be one
    qsizetype last = -1;
    QRect box;
};

// The store: the tallest line that can be a name above `before`, with a
// branch line ("駅前店") under it joined.
StoreLines findStore(const std::vector<Line>& lines, qsizetype before)
{
    qsizetype best = -1;
    // Only lines before `before` count. The strict comparison keeps the earliest of equally tall
    // lines, and a line that isNotStoreName rejects or that holds no letter is never picked.
    for (qsizetype i = 0; i < before; ++i) {
        const Line& l = lines[std::size_t(i)];
        if (isNotStoreName(l.text) || !hasLetter(l.text))
            continue;
        if (best < 0 || l.box.height() > lines[std::size_t(best)].box.height())
            best = i;
    }
    if (best < 0)
        return {};
    StoreLines store{lines[std::size_t(best)].text, best, lines[std::size_t(best)].box};
    if (best + 1 < before) {
        const QString& next = lines[std::size_t(best + 1)].text;
        // A branch line is joined only when the chosen name does not itself end in 店. For example,
        // "スーパー山田" over "駅前店" gives "スーパー山田 駅前店", and `last` moves to the branch line so that
        // items start below it.
        if (!store.name.endsWith(u'店') && next.endsWith(u'店') && !isNotStoreName(next)) {
            store.name += u' ' + next;
            store.last = best + 1;
            store.box |= lines[std::size_t(best + 1)].box;
        }
    }
    return store;
}

// State kept while item lines are read from top to bottom. Quantity and discount lines always act
// on the last item added, so the order of the lines matters.
struct Reading {
    ReceiptDraft draft;
    QString pendingName; // a name line whose amount may follow
    QRect pendingBox;
    double pendingConfidence = 1;

    void addProblem(const QString& message, const QRect& box)
    {
        draft.problems.push_back({message, box});
    }

    void addItem(QString name, qint64 amount, const QRect& box, double confidence)
    {
        DraftItem item;
        item.name = std::move(name);
        item.amount = amount;
        item.box = box;
        item.confidence = confidence;
        draft.items.push_back(std::move(item));
    }

    void readQuantity(const QuantityLine& q, const Line& l)
    {
        // With no printed line total, unit × quantity stands in for it.
        const qint64 printed = q.lineTotal.value_or(q.unit * q.quantity);
        // A waiting name takes the quantity line as its amount line. Otherwise the quantity must
        // follow an item still at quantity 1 with no discount, so a quantity is never applied to
        // an item twice.
        if (!pendingName.isEmpty()) {
            addItem(pendingName, q.unit, pendingBox | l.box,
                    std::min(pendingConfidence, l.confidence));
            pendingName.clear();
        } else if (draft.items.empty() || draft.items.back().quantity != 1 ||
                   draft.items.back().discount != 0) {
            addProblem(QStringLiteral("数量の行の上に品目がありません。"), l.box);
            return;
        }
        DraftItem& item = draft.items.back();
        // The item's amount may equal the unit, the printed line total or unit × quantity: an item
        // of 300 followed by unit 100 × 3 becomes amount 100, quantity 3. Any other amount is
        // listed as a problem but is still replaced.
        if (item.amount != q.unit && item.amount != printed && item.amount != q.unit * q.quantity)
            addProblem(
                QStringLiteral("品目の金額 %1 と数量の行が合いません。").arg(yenText(item.amount)),
                item.box | l.box);
        item.amount = q.unit;
        item.quantity = q.quantity;
        item.box |= l.box;
        item.confidence = std::min(item.confidence, l.confidence);
        if (q.lineTotal && *q.lineTotal != q.unit * q.quantity)
            addProblem(QStringLiteral("数量の行の金額 %1 が単価×数量と合いません。")
                           .arg(yenText(*q.lineTotal)),
                       l.box);
    }

    void readDiscount(qint64 yen, const Line& l)
    {
        // A discount line ends any waiting name, so that name never gets an amount from this line.
        pendingName.clear();
        if (draft.items.empty()) {
            addProblem(QStringLiteral("値引 %1 の上に品目がありません。").arg(yenText(yen)), l.box);
            return;
        }
        DraftItem& item = draft.items.back();
        // Discounts on the same item add up.
        const qint64 discount = item.discount + yen;
        // The receipt reader takes a discount off one unit, so a discount
        // bigger than a unit makes the line one amount.
        if (discount > item.amount * item.quantity) {
            addProblem(QStringLiteral("値引 %1 が上の品目より大きいため入れていません。")
                           .arg(yenText(yen)),
                       l.box);
            return;
        }
        // Example: 100 × 3 with 150 off. The 150 is within 300 but over one unit, so the item
        // becomes 300 × 1 with discount 150; a discount of 50 would leave 100 × 3 with discount
        // 50.
        if (discount > item.amount) {
            item.amount *= item.quantity;
            item.quantity = 1;
        }
        item.discount = discount;
        item.box |= l.box;
        item.discountBox |= l.box;
        item.confidence = std::min(item.confidence, l.confidence);
    }

    void readItemLine(const Line& l)
    {
        // The order of the tests decides a line's role: a quantity line first, then lines that are
        // never items, then a negative or discount-named amount, and only then an ordinary item.
        if (const auto q = readQuantityLine(l.text)) {
            readQuantity(*q, l);
            return;
        }
        if (isNonItemLine(l.text)) {
            pendingName.clear();
            return;
        }
        const auto amount = findTrailingAmount(l.text);
        if (amount && (amount->negative || namesDiscount(l.text))) {
            readDiscount(amount->yen, l);
            return;
        }
        // The name is the text before the amount, cleaned by itemName.
        const QString name = amount ? itemName(QStringView(l.text).left(amount->start)) : QString();
        // A name with a positive amount is an item on its own line. A positive amount without a
        // name completes a waiting name, and a name without an amount waits. A zero amount, or an
        // amount with neither a name nor a waiting name, is skipped and leaves any waiting name in
        // place.
        if (amount && amount->yen > 0 && hasLetter(name)) {
            addItem(name, amount->yen, l.box, l.confidence);
            pendingName.clear();
        } else if (amount && amount->yen > 0 && !pendingName.isEmpty()) {
            addItem(pendingName, amount->yen, pendingBox | l.box,
                    std::min(pendingConfidence, l.confidence));
            pendingName.clear();
        } else if (!amount && hasLetter(l.text)) {
            pendingName = itemName(l.text);
            pendingBox = l.box;
            pendingConfidence = l.confidence;
        }
    }
};

std::optional<qint64> amountOf(const std::vector<Line>& lines, std::size_t i)
{
    // A negative amount on the total line itself is passed over, and the next line is tried.
    if (const auto a = findTrailingAmount(lines[i].text); a && !a->negative)
        return a->yen;
    // "合計" alone, its amount on the line under it.
    if (i + 1 < lines.size()) {
        const auto a = findTrailingAmount(lines[i + 1].text);
        // The next line counts only when it starts with its amount, so a line with text before its
        // amount is never taken as the total.
        if (a && a->start == 0 && !a->negative)
            return a->yen;
    }
    return std::nullopt;
}

// The printed total and, on a receipt that adds tax on top, the tax as an item.
void readTotals(Reading& r, const std::vector<Line>& lines, std::size_t from)
{
    QRect taxBox;
    double taxConfidence = 1;
    std::vector<qint64> taxes;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // Only the first total line that is not a subtotal sets the total; any later total line
        // falls through to the tax test.
        if (!r.draft.printedTotal && namesTotal(l.text) && !namesSubtotal(l.text)) {
            if (const auto total = amountOf(lines, i)) {
                r.draft.printedTotal = *total;
                if (l.confidence < LowConfidence)
                    r.addProblem(QStringLiteral("合計の読み取りに自信がありません。"), l.box);
            }
        } else if (namesTaxOnTop(l.text)) {
            if (const auto tax = findTrailingAmount(l.text);
                tax && !tax->negative && tax->yen > 0) {
                taxes.push_back(tax->yen);
                taxBox |= l.box;
                taxConfidence = std::min(taxConfidence, l.confidence);
            }
        }
    }
    if (!r.draft.printedTotal || taxes.empty())
        return;
    const qint64 items = r.draft.itemsTotal();
    std::vector<qint64> candidates = taxes;
    qint64 sum = 0;
    for (qint64 t : taxes)
        sum += t;
    candidates.insert(candidates.begin(), sum);
    for (qint64 tax : candidates) {
        // A draft whose items already equal the total gets no tax item.
        if (items + tax == *r.draft.printedTotal && items != *r.draft.printedTotal) {
            // The tax item's box and confidence span every tax line, even when only one line's
            // amount is taken.
            r.addItem(QStringLiteral("消費税"), tax, taxBox, taxConfidence);
            return;
        }
    }
}

void useKnownNames(ReceiptDraft& draft, const Vocabulary& vocabulary)
{
    if (draft.store)
        if (const auto known = vocabulary.knownStore(*draft.store))
            draft.store = *known;
    for (DraftItem& item : draft.items) {
        // A known item replaces both the name and the category, even when the known category is
        // empty.
        if (const auto known = vocabulary.knownItem(item.name)) {
            item.name = known->name;
            item.category = known->category;
        }
    }
}

void makeTextsSafe(ReceiptDraft& draft)
{
    if (draft.store) {
        bool adjusted = false;
        // readerSafeText sets `adjusted` when it changed the text. A store name that becomes empty
        // is dropped, and listDoubtfulParts then reports the store as unreadable.
        draft.store = readerSafeText(*draft.store, adjusted);
        if (draft.store->isEmpty())
            draft.store.reset();
        else if (adjusted)
            draft.problems.push_back(
                {QStringLiteral("店名を読み込める形に変えました: %1").arg(*draft.store), {}});
    }
    for (DraftItem& item : draft.items) {
        makeItemReaderSafe(item);
        if (item.adjusted)
            draft.problems.push_back(
                {QStringLiteral("品名を読み込める形に変えました: %1").arg(item.name), item.box});
    }
}

void listDoubtfulParts(ReceiptDraft& draft)
{
    // Items without a box are never listed as doubtful.
    for (const DraftItem& item : draft.items)
        if (item.confidence < LowConfidence && !item.box.isEmpty())
            draft.problems.push_back(
                {QStringLiteral("読み取りに自信のない行です: %1").arg(item.name), item.box});
    if (!draft.store)
        draft.problems.push_back({QStringLiteral("店名が読めません。"), {}});
    if (!draft.date)
        draft.problems.push_back({QStringLiteral("日付が読めません。"), {}});
    if (!draft.time)
        draft.problems.push_back({QStringLiteral("時刻が読めません。"), {}});
    // The balance is checked only when a total was read.
    if (!draft.printedTotal)
        draft.problems.push_back({QStringLiteral("合計が読めません。"), {}});
    else if (!draft.balances())
        draft.problems.push_back({unbalancedMessage(*draft.printedTotal, draft.itemsTotal()), {}});
}

} // namespace

qint64 ReceiptDraft::itemsTotal() const
{
    // An empty draft gives 0.
    qint64 sum = 0;
    for (const DraftItem& item : items)
        sum += item.total();
    return sum;
}

ReceiptDraft readReceiptLayout(const RecognisedPage& page, const Vocabulary* vocabulary)
{
    const std::vector<Line> lines = readableLines(page);
    Reading r;
    const qsizetype totals = totalsStart(lines);

    qsizetype dateLine = -1, timeLine = -1;
    // Only the first line with a date counts; the assignment leaves the date empty until a line
    // gives one.
    for (qsizetype i = 0; i < qsizetype(lines.size()) && dateLine < 0; ++i)
        if ((r.draft.date = findReceiptDate(lines[std::size_t(i)].text)))
            dateLine = i;
    // The time stands on the date's line or under it; a header's opening hours above it.
    for (qsizetype k = 0; k < qsizetype(lines.size()) && timeLine < 0; ++k) {
        const qsizetype i = dateLine >= 0 ? (dateLine + k) % qsizetype(lines.size()) : k;
        if ((r.draft.time = findReceiptTime(lines[std::size_t(i)].text)))
            timeLine = i;
    }

    // The header ends with the date and time when they stand above the totals;
    // the store is above them, or else above the first line with an amount.
    qsizetype headerStart = totals, headerEnd = -1;
    for (qsizetype i : {dateLine, timeLine}) {
        if (i >= 0 && i < totals) {
            headerStart = std::min(headerStart, i);
            headerEnd = std::max(headerEnd, i);
        }
    }
    // Without a date or time line, the header ends just before the first line with an amount that
    // is not a non-item line. If there is no such line, headerStart stays at the totals.
    if (headerEnd < 0) {
        for (qsizetype i = 0; i < totals; ++i) {
            const QString& text = lines[std::size_t(i)].text;
            if (findTrailingAmount(text) && !isNonItemLine(text)) {
                headerStart = i;
                break;
            }
        }
    }
    const StoreLines store = findStore(lines, headerStart);
    if (!store.name.isEmpty()) {
        r.draft.store = store.name;
        r.draft.storeBox = store.box;
    }
    if (dateLine >= 0)
        r.draft.dateBox = lines[std::size_t(dateLine)].box;
    if (timeLine >= 0)
        r.draft.timeBox = lines[std::size_t(timeLine)].box;

    const qsizetype itemsFrom = std::max(headerEnd, store.last) + 1;
    for (qsizetype i = itemsFrom; i < totals; ++i)
        r.readItemLine(lines[std::size_t(i)]);
    readTotals(r, lines, std::size_t(totals));

    // Vocabulary spellings are applied before makeTextsSafe, so a known name is still made safe
    // for the reader.
    if (vocabulary)
        useKnownNames(r.draft, *vocabulary);
    makeTextsSafe(r.draft);
    listDoubtfulParts(r.draft);
    return r.draft;
}

} // namespace tallyra::imagereading
