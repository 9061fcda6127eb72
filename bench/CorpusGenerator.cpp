/*
 * Generates receipt text that depends only on the seed, because every random draw comes from one
 * QRandomGenerator in a fixed order. Each receipt is a store line, a date line, a time line and
 * one to five item lines, some followed by a discount line. The date and time helpers pick a
 * notation at random, and the item helper picks full-width or half-width forms, grouping and
 * quantity marks. Moving or adding any draw changes the text produced for every seed.
 */
#include "bench/CorpusGenerator.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

namespace bench {
namespace {

// Some stores are variants of another name, with a branch suffix or a full-width spelling, so one
// shop can appear under several spellings.
const QStringList stores = {
    QStringLiteral("八百屋"),
    QStringLiteral("魚屋"),
    QStringLiteral("スーパーみどり"),
    QStringLiteral("スーパーみどり 駅前店"),
    QStringLiteral("ＳＵＰＥＲ　ＭＩＤＯＲＩ"),
    QStringLiteral("コンビニ２４"),
    QStringLiteral("ドラッグはやし"),
    QStringLiteral("書店ふくろう"),
    QStringLiteral("パン工房こむぎ"),
    QStringLiteral("肉のたなか"),
    QStringLiteral("酒のさかもと"),
    QStringLiteral("ホームセンターいろは"),
    QStringLiteral("百円ショップ"),
    QStringLiteral("花屋"),
    QStringLiteral("クリーニング白"),
    QStringLiteral("ガソリンスタンド"),
    QStringLiteral("米屋"),
    QStringLiteral("豆腐店"),
    QStringLiteral("和菓子 松風"),
    QStringLiteral("電器店"),
    QStringLiteral("衣料品のあおば"),
    QStringLiteral("靴店"),
    QStringLiteral("文具店"),
    QStringLiteral("喫茶 ひだまり"),
    QStringLiteral("定食屋"),
    QStringLiteral("ラーメン太郎"),
    QStringLiteral("薬局"),
    QStringLiteral("眼鏡店"),
    QStringLiteral("郵便局"),
    QStringLiteral("市場"),
    QStringLiteral("生協"),
    QStringLiteral("デパート"),
    QStringLiteral("デパート 地下"),
    QStringLiteral("駅売店"),
    QStringLiteral("雑貨店"),
    QStringLiteral("玩具店"),
    QStringLiteral("ペットショップ"),
    QStringLiteral("釣具店"),
    QStringLiteral("自転車店"),
    QStringLiteral("通販"),
};

struct Item {
    const char16_t* name;
    const char16_t* category; // empty: typed without a category
    int price;
};

// Each item has a base price that itemLine may move by up to 50 in steps of 10. The last three
// have no category and are written without the slash part.
const Item items[] = {
    {u"きゅうり", u"食品", 100},
    {u"キャベツ", u"食品", 198},
    {u"にんじん", u"食品", 158},
    {u"たまねぎ", u"食品", 248},
    {u"牛乳", u"食品", 189},
    {u"卵", u"食品", 228},
    {u"食パン", u"食品", 138},
    {u"豆腐", u"食品", 58},
    {u"納豆", u"食品", 88},
    {u"さんま", u"食品", 150},
    {u"鶏もも肉", u"食品", 398},
    {u"豚こま", u"食品", 298},
    {u"米 5kg", u"食品", 2180},
    {u"みそ", u"調味料", 298},
    {u"しょうゆ", u"調味料", 258},
    {u"砂糖", u"調味料", 178},
    {u"ビール", u"酒", 218},
    {u"日本酒", u"酒", 1280},
    {u"緑茶", u"飲料", 128},
    {u"コーヒー豆", u"飲料", 880},
    {u"洗剤", u"日用品", 298},
    {u"トイレットペーパー", u"日用品", 398},
    {u"歯ブラシ", u"日用品", 158},
    {u"ティッシュ", u"日用品", 298},
    {u"シャンプー", u"日用品", 598},
    {u"風邪薬", u"医療", 1480},
    {u"ばんそうこう", u"医療", 380},
    {u"雑誌", u"書籍", 680},
    {u"文庫本", u"書籍", 720},
    {u"ノート", u"文具", 120},
    {u"ボールペン", u"文具", 100},
    {u"電池", u"電気", 398},
    {u"電球", u"電気", 580},
    {u"Tシャツ", u"衣料", 1980},
    {u"靴下", u"衣料", 500},
    {u"ランチ", u"外食", 850},
    {u"コーヒー", u"外食", 420},
    {u"ラーメン", u"外食", 780},
    {u"ガソリン", u"車", 4200},
    {u"切手", u"通信", 84},
    {u"花束", u"交際", 1650},
    {u"おもちゃ", u"娯楽", 2480},
    {u"ドッグフード", u"ペット", 1180},
    {u"みかん", u"", 398},
    {u"お菓子", u"", 128},
    {u"ガム", u"", 100},
};

// Converts ASCII digits, slash and colon to their full-width forms and leaves every other
// character unchanged.
QString fullWidthDigits(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9')
            c = QChar(u'０' + (c.unicode() - u'0'));
        else if (c == u'/')
            c = QChar(u'／');
        else if (c == u':')
            c = QChar(u'：');
    }
    return out;
}

// Inserts a comma every three digits from the right. For 12345, digits has size 5, so the loop
// starts at i = 2 and gives "12,345". For 999, i starts at 0 and nothing is inserted.
QString withGrouping(int value)
{
    QString digits = QString::number(value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

QString dateLine(QDate d, QRandomGenerator& rng)
{
    const int y = d.year(), m = d.month(), day = d.day();
    // Cases 0 to 3 each come up one time in ten, and the default zero-padded form comes up six
    // times in ten. Case 2 gives a two-digit year, so 2001/4/1 becomes "01/4/1".
    switch (rng.bounded(10)) {
    case 0: return QStringLiteral("%1年%2月%3日").arg(y).arg(m).arg(day);
    case 1: return fullWidthDigits(QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(day));
    case 2: return QStringLiteral("%1/%2/%3").arg(y % 100, 2, 10, QChar(u'0')).arg(m).arg(day);
    case 3: return QStringLiteral("%1・%2・%3").arg(y).arg(m).arg(day);
    default:
        return QStringLiteral("%1/%2/%3")
            .arg(y)
            .arg(m, 2, 10, QChar(u'0'))
            .arg(day, 2, 10, QChar(u'0'));
    }
}

QString timeLine(int hour, int minute, QRandomGenerator& rng)
{
    switch (rng.bounded(10)) {
    // This is the 12-hour form: hour 15, minute 5 gives "P.M.3:05", and hour 12 gives "P.M.0".
    case 0:
        if (hour >= 12)
            return QStringLiteral("P.M.%1:%2").arg(hour - 12).arg(minute, 2, 10, QChar(u'0'));
        return QStringLiteral("A.M.%1:%2").arg(hour).arg(minute, 2, 10, QChar(u'0'));
    case 1:
        if (hour >= 12)
            return QStringLiteral("午後%1時%2分").arg(hour - 12).arg(minute);
        return QStringLiteral("%1時%2分").arg(hour).arg(minute);
    case 2:
        return fullWidthDigits(QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QChar(u'0')));
    default: return QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QChar(u'0'));
    }
}

QString itemLine(const Item& item, int price, QRandomGenerator& rng)
{
    QString line = QString::fromUtf16(item.name);
    // One item line in eight uses the full-width separator, yen sign and grouped digits.
    const bool fullWidth = rng.bounded(8) == 0;
    if (item.category[0] != 0)
        line += (fullWidth ? QStringLiteral("　／") : QStringLiteral(" /")) +
                QString::fromUtf16(item.category);
    line += fullWidth ? QStringLiteral("　￥") + fullWidthDigits(withGrouping(price))
                      : QStringLiteral(" \\") + (price >= 1000 && rng.bounded(2)
                                                     ? withGrouping(price)
                                                     : QString::number(price));
    // Ten of twelve lines get no quantity mark, one gets "*2" and one gets a times-three mark.
    const int q = rng.bounded(12);
    if (q == 0)
        line += QStringLiteral(" *2");
    else if (q == 1)
        line += fullWidth ? QStringLiteral("　＊３") : QStringLiteral(" ×3");
    return line;
}

} // namespace

QString generateReceiptText(int receipts, std::uint32_t seed, int spanYears)
{
    QRandomGenerator rng(seed);
    QString out;
    out.reserve(qsizetype(receipts) * 64);
    // Three to four receipts a day, starting some years back.
    const QDate start(2001, 4, 1);
    // Over ten years from 2001/4/1 there are 3652 days, because two leap days fall in the span.
    const qint64 spanDays = spanYears > 0 ? start.daysTo(start.addYears(spanYears)) : 0;
    QDate date = start;
    for (int r = 0; r < receipts; ++r) {
        if (r > 0) {
            // A blank line goes between receipts and none after the last one.
            out += QStringLiteral("\r\n\r\n");
            if (spanDays > 0)
                date = start.addDays(qint64(r) * spanDays / receipts);
            else if (rng.bounded(10) < 3)
                date = date.addDays(1);
        }
        out += stores[rng.bounded(int(stores.size()))];
        out += QStringLiteral("\r\n") + dateLine(date, rng);
        out += QStringLiteral("\r\n") + timeLine(8 + rng.bounded(14), rng.bounded(60), rng);
        const int lines = 1 + rng.bounded(5);
        for (int i = 0; i < lines; ++i) {
            const Item& item = items[rng.bounded(int(std::size(items)))];
            // The price moves between -50 and +50 in steps of 10. std::max then keeps it at 10 or
            // more, so tofu at 58 - 50 = 8 is written as 10.
            const int price = item.price + 10 * (rng.bounded(11) - 5);
            out += QStringLiteral("\r\n") + itemLine(item, std::max(price, 10), rng);
            // After one item line in fifteen comes a discount line, in one of two notations.
            if (rng.bounded(15) == 0)
                out += rng.bounded(2) ? QStringLiteral("\r\n値引き　-\\20")
                                      : QStringLiteral("\r\n割引 －￥１０");
        }
    }
    return out;
}

} // namespace bench
