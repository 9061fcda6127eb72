#include "tallyra/imagereading/ReceiptFields.h"

#include <QRegularExpression>

#include <initializer_list>

namespace tallyra::imagereading {
namespace {

bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3001 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF61 && u <= 0xFF9F);
}

// Folded and without any space: what keyword tests look at, so "合 計" is "合計".
QString compact(QStringView line)
{
    QString out = foldWidths(line);
    out.remove(u' ');
    return out;
}

bool containsAny(const QString& s, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words)
        if (s.contains(QStringView(w), Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<qint64> yenValue(QStringView digits)
{
    // An engine reads a thousands comma as a point, and often with a space.
    QString plain = digits.toString();
    plain.remove(u',');
    plain.remove(u'.');
    plain.remove(u' ');
    // Nine digits are a hundred million yen: anything longer is a code, not a price.
    if (plain.isEmpty() || plain.size() > 9)
        return std::nullopt;
    bool ok = false;
    const qint64 v = plain.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<QDate> validDate(int year, int month, int day)
{
    // The notation keeps two digits of the year, and "99" stands for 1999.
    if (year < 2000 || year > 2098)
        return std::nullopt;
    const QDate d(year, month, day);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

const QRegularExpression& phoneNumber()
{
    static const QRegularExpression re(
        QStringLiteral(R"((?<!\d)0\d{1,4}[-()]\d{1,4}[-)]\d{3,4}(?!\d))"));
    return re;
}

const QRegularExpression& address()
{
    static const QRegularExpression re(QStringLiteral(
        "(北海道|東京都|大阪府|京都府|..県|市|区|郡|町|村).*\\d+(丁目|番地?|号|-\\d)"));
    return re;
}

} // namespace

QString foldWidths(QStringView line)
{
    QString out = line.toString();
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFF01 + 0x21));
        else if (u == 0xFFE5)
            c = QChar(0x00A5);
        else if (u == 0x3000 || u == u'\t')
            c = QChar(u' ');
        else if (u == 0x2212 || u == 0x2012 || u == 0x2013 || u == 0x2014 || u == 0x2015)
            c = QChar(u'-');
    }
    return out;
}

QString joinJapaneseSpaces(QStringView line)
{
    QString out;
    out.reserve(line.size());
    const QStringView trimmed = line.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < trimmed.size() && trimmed[j].isSpace())
                ++j;
            const bool between = !out.isEmpty() && isJapanese(out.back()) && j < trimmed.size() &&
                                 isJapanese(trimmed[j]);
            if (!between)
                out.append(u' ');
            i = j - 1;
            continue;
        }
        out.append(c);
    }
    return out;
}

QString joinSplitNumbers(QStringView line)
{
    // Full-width digits are printed apart, and an engine reads the gap as a
    // space ("¥4 1 0", "9時0 7分"). Only a piece of one or two digits that
    // ends a number (a unit, "円", a mark, the line's end) joins the digits
    // before it: "22 11:15" is a date and a time, and a column gap is wider
    // than one space.
    static const QRegularExpression splitDigits(
        QStringLiteral(R"((?<=\d) (?=\d{1,2}(?:[日月年時分%点円※)]|$)))"));
    static const QRegularExpression slashAsNo(QStringLiteral(R"((?<=\d)/?ノ/?(?=\d))"));
    // A full-width minus is read as "ー" or "一": standing apart before an amount it is one.
    static const QRegularExpression minusAsBar(QStringLiteral(R"((?<=\s)[ー一](?=\s*[¥￥\\\d]))"));
    QString out = line.toString();
    for (qsizetype before = -1; before != out.size();) {
        before = out.size();
        out.replace(splitDigits, QString());
    }
    out.replace(minusAsBar, QStringLiteral("-"));
    // The full-width slash of a date is read as "ノ".
    out.replace(slashAsNo, QStringLiteral("/"));
    return out;
}

std::optional<QDate> findReceiptDate(QStringView line)
{
    // Spaces may stand between the parts ("2026 年 1 月 5 日") but not inside a number.
    const QString s = foldWidths(line);
    static const QRegularExpression reiwa(QStringLiteral(
        R"((?:令\s*和|R)\s*(\d{1,2}|元)\s*[年.\/]\s*(\d{1,2})\s*[月.\/]\s*(\d{1,2})(?!\d))"));
    static const QRegularExpression full(QStringLiteral(
        R"((?<!\d)(20\d{2})\s*[年\/.\-]\s*(\d{1,2})\s*[月\/.\-]\s*(\d{1,2})(?!\d))"));
    static const QRegularExpression shortYear(QStringLiteral(
        R"((?<![\d.\/\-])(\d{2})\s*[年\/.]\s*(\d{1,2})\s*[月\/.]\s*(\d{1,2})(?![\d.\/]))"));
    if (const auto m = full.match(s); m.hasMatch())
        if (auto d = validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()))
            return d;
    if (const auto m = reiwa.match(s); m.hasMatch()) {
        const int era = m.captured(1) == u"元" ? 1 : m.captured(1).toInt();
        if (auto d = validDate(2018 + era, m.captured(2).toInt(), m.captured(3).toInt()))
            return d;
    }
    if (const auto m = shortYear.match(s); m.hasMatch())
        if (auto d = validDate(2000 + m.captured(1).toInt(), m.captured(2).toInt(),
                               m.captured(3).toInt()))
            return d;
    return std::nullopt;
}

std::optional<QTime> findReceiptTime(QStringView line)
{
    const QString s = foldWidths(line);
    static const QRegularExpression colon(
        QStringLiteral(R"((?<![\d:])(\d{1,2})\s*:\s*(\d{2})(?!\d))"));
    static const QRegularExpression kanji(
        QStringLiteral(R"((?<!\d)(\d{1,2})\s*時\s*(\d{1,2})\s*分)"));
    for (const QRegularExpression* re : {&colon, &kanji}) {
        auto it = re->globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
            if (t.isValid())
                return t;
        }
    }
    return std::nullopt;
}

std::optional<TrailingAmount> findTrailingAmount(QStringView line)
{
    const QString s = foldWidths(line);
    static const QRegularExpression re(QStringLiteral(
        R"((?:[※軽*]\s*)*([-▲△])?\s*[¥\\]*\s*([-▲△])?\s*(\d{1,3}(?:\s*[,.]\s*\d{3})+|\d+)\s*円?\s*(?:[※軽*]\s*)*$)"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const auto yen = yenValue(m.capturedView(3));
    if (!yen)
        return std::nullopt;
    TrailingAmount a;
    a.yen = *yen;
    a.negative = m.hasCaptured(1) || m.hasCaptured(2);
    a.start = m.capturedStart(0);
    return a;
}

std::optional<QuantityLine> readQuantityLine(QStringView line)
{
    const QString s = foldWidths(line);
    // Quantity first ("2コ×単128"), unit first ("@128 x 2", "128円×2個"). A
    // full-width "×" may come back as several strokes ("2コメXxX30", "3ココXxX").
    static const QRegularExpression quantityFirst(QStringLiteral(
        R"(^\s*(\d{1,3})\s*(?:コ|個|点|本|袋|枚|ケ|P)?\s*[×xXメ*コ]{1,4}\s*(?:@|単価?)?\s*¥?\s*(\d{1,3}(?:,\d{3})+|\d+)\s*円?)"));
    static const QRegularExpression unitFirst(QStringLiteral(
        R"(^\s*(?:@|単価?)\s*¥?\s*(\d{1,3}(?:,\d{3})+|\d+)\s*円?\s*[×xXメ*]{1,4}\s*(\d{1,3})\s*(?:コ|個|点|本|袋|枚|ケ|P)?)"));
    static const QRegularExpression unitFirstCounted(QStringLiteral(
        R"(^\s*¥?(\d{1,3}(?:,\d{3})+|\d+)\s*円?\s*[×xXメ*]{1,4}\s*(\d{1,3})\s*(?:コ|個|点|本|袋|枚|ケ|P))"));
    QuantityLine q;
    qsizetype end = -1;
    if (const auto m = quantityFirst.match(s); m.hasMatch()) {
        q.quantity = m.captured(1).toInt();
        q.unit = yenValue(m.capturedView(2)).value_or(0);
        end = m.capturedEnd(0);
    } else if (const auto u = unitFirst.match(s); u.hasMatch()) {
        q.unit = yenValue(u.capturedView(1)).value_or(0);
        q.quantity = u.captured(2).toInt();
        end = u.capturedEnd(0);
    } else if (const auto c = unitFirstCounted.match(s); c.hasMatch()) {
        q.unit = yenValue(c.capturedView(1)).value_or(0);
        q.quantity = c.captured(2).toInt();
        end = c.capturedEnd(0);
    }
    if (end < 0 || q.quantity < 1 || q.unit < 1)
        return std::nullopt;
    if (const auto total = findTrailingAmount(QStringView(s).mid(end));
        total && !total->negative && QStringView(s).mid(end, total->start).trimmed().isEmpty())
        q.lineTotal = total->yen;
    return q;
}

bool namesDiscount(QStringView line)
{
    const QString s = compact(line);
    return containsAny(s, {u"値引", u"割引", u"クーポン", u"引き", u"値下", u"ﾈﾋﾞｷ", u"ﾜﾘﾋﾞｷ",
                           u"ｸｰﾎﾟﾝ", u"%OFF", u"円引"});
}

bool namesTotal(QStringView line)
{
    const QString s = compact(line);
    return containsAny(s, {u"合計", u"お買上計", u"お買い上げ計", u"総計", u"ｺﾞｳｹｲ"});
}

bool namesSubtotal(QStringView line)
{
    return compact(line).contains(u"小計");
}

bool namesTaxOnTop(QStringView line)
{
    const QString s = compact(line);
    if (containsAny(s, {u"内", u"対象", u"税込"}))
        return false;
    return containsAny(s, {u"外税", u"消費税"});
}

bool isNonItemLine(QStringView line)
{
    const QString s = compact(line);
    if (containsAny(s,
                    {u"小計",         u"合計",     u"お買上", u"預",       u"釣",   u"対象",
                     u"消費税",       u"内税",     u"外税",   u"税率",     u"点数", u"責",
                     u"担当",         u"No.",      u"№",      u"#",        u"取引", u"伝票",
                     u"登録番号",     u"TEL",      u"電話",   u"〒",       u"現金", u"クレジット",
                     u"ポイント",     u"ﾎﾟｲﾝﾄ",    u"領収",   u"レシート", u"毎度", u"ありがとう",
                     u"いらっしゃい", u"営業時間", u"http",   u"www",      u"残高", u"支払",
                     u"電子マネー",   u"承認",     u"端末",   u"会員"}))
        return true;
    // The register's number, not the bag ("レジ袋" is an item); the invoice registration number.
    static const QRegularExpression registerOrInvoice(
        QStringLiteral(R"((レジ|ﾚｼﾞ)(?!袋|ﾌﾞｸﾛ)|T\d{13})"));
    if (registerOrInvoice.match(s).hasMatch() || phoneNumber().match(s).hasMatch() ||
        address().match(s).hasMatch())
        return true;
    if (findReceiptDate(line) || findReceiptTime(line))
        return true;
    // A barcode's digits, or a number with nothing to name it.
    static const QRegularExpression digitsOnly(QStringLiteral(R"(^[\d\-]{8,}$)"));
    return digitsOnly.match(s).hasMatch();
}

bool isNotStoreName(QStringView line)
{
    const QString s = compact(line);
    if (s.isEmpty() || isNonItemLine(line))
        return true;
    if (containsAny(s, {u"住所", u"営業", u"お問", u"店長", u"ようこそ", u"FAX", u".jp", u".com"}))
        return true;
    qsizetype digits = 0;
    for (QChar c : s)
        digits += c.isDigit() ? 1 : 0;
    return digits * 2 > s.size();
}

} // namespace tallyra::imagereading
