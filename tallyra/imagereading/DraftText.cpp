#include "tallyra/imagereading/DraftText.h"

#include "tallyra/parser/ItemTexts.h"

#include <QRegularExpression>

#include <initializer_list>
#include <utility>

namespace tallyra::imagereading {
namespace {

// "1,234", "-50".
QString groupedDigits(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return value < 0 ? u'-' + out : out;
}

// Replaces every `from` by `to`; tells whether it did.
bool replaceAll(QString& s, QStringView from, QStringView to)
{
    if (!s.contains(from))
        return false;
    s.replace(from.toString(), to.toString());
    return true;
}

} // namespace

QString unknownStoreText()
{
    return QStringLiteral("店名不明");
}

QString readerSafeText(QStringView text, bool& adjusted)
{
    QString s = text.toString();
    bool changed = false;
    // One for one, with look-alikes the code page holds: the reader splits
    // the category at slashes, takes the amount after a yen sign (U+00A5 is
    // saved as one) and the time from any colon.
    const std::pair<const char16_t*, const char16_t*> lookAlikes[] = {
        {u"/", u"｜"}, {u"／", u"｜"}, {u"\\", u"＼"}, {u"￥", u"＼"}, {u"¥", u"＼"},
        {u":", u"；"}, {u"：", u"；"}, {u"\r", u" "},  {u"\n", u" "},  {u"\t", u" "}};
    for (const auto& [from, to] : lookAlikes)
        changed |= replaceAll(s, QStringView(from), QStringView(to));
    // "3時間分" reads as a time, "1年12月" and "1・2・3" as a date.
    if (const qsizetype ji = s.indexOf(u'時'); ji >= 0 && s.indexOf(u'分', ji) >= 0) {
        s.replace(u'分', QStringLiteral("ﾌﾝ"));
        changed = true;
    }
    if (const qsizetype nen = s.indexOf(u'年'); nen >= 0 && s.indexOf(u'月', nen) >= 0) {
        s.replace(u'年', QStringLiteral("ﾈﾝ"));
        changed = true;
    }
    if (s.count(u'・') >= 2) {
        s.replace(u'・', u'･');
        changed = true;
    }
    // An income word makes an item line an income line: a half-width dot
    // inside it keeps it an item.
    // "繰り越し" before a yen sign makes the line the carry-over, which is taken out.
    for (const char16_t* word : {u"入金", u"給料", u"ボーナス", u"こづかい", u"繰り越し"}) {
        const QStringView w(word);
        const QString split = w.left(1).toString() + u'･' + w.mid(1).toString();
        changed |= replaceAll(s, w, split);
    }
    // A minus right before the yen sign makes a discount line; the sign is
    // written after the text, behind a space, but the text's end is trimmed.
    const QString trimmed = s.trimmed();
    if (trimmed != s)
        s = trimmed;
    adjusted = adjusted || changed;
    return s;
}

void makeItemReaderSafe(DraftItem& item)
{
    // The reader looks at the whole line: a "時" in the name and a "分" in
    // the category make a time as surely as both in one of them.
    constexpr char16_t joint = u'\x1F';
    QString name = item.name, category = item.category;
    name.replace(joint, u' ');
    category.replace(joint, u' ');
    const QString safe = readerSafeText(name + joint + category, item.adjusted);
    const qsizetype at = safe.indexOf(joint);
    item.name = safe.left(at).trimmed();
    item.category = safe.mid(at + 1).trimmed();
}

QString yenText(qint64 yen)
{
    return groupedDigits(yen) + u'円';
}

QString draftText(const ReceiptDraft& draft)
{
    const QString end = QStringLiteral("\r\n");
    QString out = draft.store.value_or(unknownStoreText()) + end;
    if (draft.date)
        out += dateText(*draft.date) + end;
    if (draft.time)
        out += QStringLiteral("%1:%2")
                   .arg(draft.time->hour())
                   .arg(draft.time->minute(), 2, 10, QChar(u'0')) +
               end;
    for (const DraftItem& item : draft.items) {
        out += item.name + QStringLiteral(" / ") + item.category + QStringLiteral(" \\") +
               groupedDigits(item.amount);
        if (item.quantity != 1)
            out += QStringLiteral(" *") + QString::number(item.quantity);
        out += end;
        if (item.discount > 0)
            out += QStringLiteral("値引 -\\") + groupedDigits(item.discount) + end;
    }
    return out + end;
}

std::vector<QRect> draftLineBoxes(const ReceiptDraft& draft)
{
    std::vector<QRect> boxes{draft.storeBox};
    if (draft.date)
        boxes.push_back(draft.dateBox);
    if (draft.time)
        boxes.push_back(draft.timeBox);
    for (const DraftItem& item : draft.items) {
        boxes.push_back(item.box);
        if (item.discount > 0)
            boxes.push_back(item.discountBox);
    }
    return boxes;
}

QString unbalancedMessage(qint64 printedTotal, qint64 itemsTotal)
{
    return QStringLiteral("合計 %1 と一致しません（差 %2円）")
        .arg(yenText(printedTotal), groupedDigits(itemsTotal - printedTotal));
}

} // namespace tallyra::imagereading
