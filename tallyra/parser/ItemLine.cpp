#include "tallyra/parser/ItemLine.h"

#include "common/text/TextRules.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace tallyra {
namespace {

bool isIncome(QStringView head)
{
    static constexpr std::u16string_view words[] = {u"入金", u"給料", u"ボーナス", u"こづかい"};
    for (std::u16string_view w : words)
        if (head.contains(QStringView(w)))
            return true;
    return false;
}

// An empty label is contained in every line: with no second label set, every
// item line is marked with it. Stored files depend on that.
bool containsLabel(QStringView line, const QString& label)
{
    return label.isEmpty() || line.contains(label);
}

// Appends the plain decimal text of a date or time part.
void appendNumber(QVarLengthArray<char16_t, 48>& out, double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        char digits[24];
        const auto r = std::to_chars(digits, digits + sizeof digits, qint64(v));
        for (const char* p = digits; p != r.ptr; ++p)
            out.append(char16_t(*p));
        return;
    }
    const QString text = text::plainNumber(v);
    out.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

// Pool id of the row's date or time text: the values of the key joined by
// `sep`, or the empty text when one of them is unknown.
Q_NEVER_INLINE int lookUpJoinedTextId(ParseState::IdCache& cache, StringPool& pool,
                                      const ParseState::NumberKey& key, bool threeParts,
                                      char16_t sep)
{
    QVarLengthArray<char16_t, 48> joined;
    if (key.a && key.b && (key.c || !threeParts)) {
        appendNumber(joined, *key.a);
        joined.append(sep);
        appendNumber(joined, *key.b);
        if (threeParts) {
            joined.append(sep);
            appendNumber(joined, *key.c);
        }
    }
    cache.last = key;
    cache.lastId = pool.intern(QStringView(joined.data(), joined.size()));
    return cache.lastId;
}

// The same, for the many rows whose receipt's date or time was just looked up.
inline int joinedTextId(ParseState::IdCache& cache, StringPool& pool,
                        const ParseState::NumberKey& key, bool threeParts, char16_t sep)
{
    if (cache.lastId >= 0 && cache.last == key)
        return cache.lastId;
    return lookUpJoinedTextId(cache, pool, key, threeParts, sep);
}

} // namespace

// Where the quantity sign after the yen sign stands: the first "*", else the
// first "＊", else the first "×"; -1 when there is none.
qsizetype QuantitySignIndex(QStringView line, const LineMarks& marks, qsizetype y)
{
    for (const auto& [firstInLine, sign] :
         {std::pair{marks.star, QChar(u'*')}, std::pair{marks.wideStar, QChar(u'＊')},
          std::pair{marks.times, QChar(u'×')}}) {
        if (firstInLine < 0)
            continue;
        const qsizetype i = firstInLine >= y ? firstInLine : line.indexOf(sign, y);
        if (i >= 0)
            return i;
    }
    return -1;
}

double ReadAmount(ParseState& st, QStringView text, qsizetype signIndex)
{
    // Collected as half-width digits and points; its value is the leading
    // decimal number ("1.2.3" is 1.2, hundreds of digits are infinite).
    QVarLengthArray<char16_t, 64> collected;
    qsizetype i = signIndex + 1;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ' || c == u'　' || c == u',' || c == u'，' || c == u'、')
            continue;
        if (c >= u'0' && c <= u'9')
            collected.append(c);
        else if (c >= u'０' && c <= u'９')
            collected.append(char16_t(u'0' + (c - u'０')));
        else if (c == u'.' || c == u'．')
            collected.append(u'.');
        else
            break;
    }
    st.amountEnd = i;
    return text::readNumber(QStringView(collected.data(), collected.size()));
}

ItemLineResult AddItemRows(ParseState& st, ItemTable& table)
{
    const double q = st.quantity == 0 ? 1 : st.quantity;
    const double count = q >= 1 ? std::floor(q) : 0;
    if (!(count <= MaxRowsPerLine) || table.rowCount() + count > MaxRows)
        return ItemLineResult::TooManyRows;

    if (count == 0)
        return ItemLineResult::Ok;
    if (st.storeId < 0)
        st.storeId = table.stores.intern(st.store);
    ItemRow row;
    row.date = joinedTextId(st.dateId, table.dates, {st.year, st.month, st.day}, true, u'/');
    row.time =
        joinedTextId(st.timeId, table.times, {st.hour, st.minute, std::nullopt}, false, u':');
    row.item = table.items.intern(st.itemName);
    row.category = table.categories.intern(st.category);
    row.amount = st.amount;
    row.store = st.storeId;
    row.taxMark = st.taxMark;
    table.appendRows(row, int(count));
    return ItemLineResult::Ok;
}

ItemFields SplitItemFields(const LineMarks& marks)
{
    ItemFields f;
    f.yen = marks.yen();
    const auto beforeYen = [&](qsizetype at) { return f.yen < 0 || at < f.yen ? at : -1; };
    f.slash = std::max(beforeYen(marks.halfSlash), beforeYen(marks.fullSlash));
    return f;
}

ItemLineResult ReadItemLine(ParseState& st, QStringView line, ItemTable& table,
                            const Settings& settings)
{
    return ReadItemLine(st, line, LineMarks::of(line), table, settings);
}

ItemLineResult ReadItemLine(ParseState& st, QStringView line, const LineMarks& marks,
                            ItemTable& table, const Settings& settings)
{
    if (marks.discount) {
        const double discount = ReadAmount(st, line, marks.yen());
        // A discount bigger than the item above it, or with nothing above it, is a typo.
        if (table.isEmpty())
            return ItemLineResult::Ok;
        const int last = table.rowCount() - 1;
        if (table.amount(last) < discount)
            return ItemLineResult::Ok;
        table.setAmount(last, table.amount(last) - discount);
        return ItemLineResult::Ok;
    }

    const qsizetype y = marks.yen();
    if (y < 0)
        return ItemLineResult::Ok;
    const double amount = ReadAmount(st, line, y);
    if (!(amount > 0))
        return ItemLineResult::Ok;
    if (!std::isfinite(amount))
        return ItemLineResult::AmountTooLarge;
    st.amount = amount;

    const QStringView head = line.left(y);
    if (marks.incomeStart && isIncome(head))
        st.lineKind = LineKind::Nyuukin;

    const qsizetype slash = SplitItemFields(marks).slash;
    if (slash >= 0) {
        st.itemName = text::trimSpaces(head.left(slash));
        st.category = text::trimSpaces(head.mid(slash + 1));
    } else {
        st.itemName = text::trimSpaces(head);
        st.category = QStringView();
    }

    const qsizetype qty = QuantitySignIndex(line, marks, y);
    if (qty >= 0)
        st.quantity = ReadAmount(st, line, qty);

    st.taxMark = TaxMark::None;
    if (containsLabel(line, settings.taxcancel1))
        st.taxMark = TaxMark::Label1;
    if (containsLabel(line, settings.taxcancel2))
        st.taxMark = TaxMark::Label2;

    if (st.lineKind == LineKind::Nyuukin)
        return ItemLineResult::Ok;
    st.lineKind = LineKind::Koumoku;
    return AddItemRows(st, table);
}

} // namespace tallyra
