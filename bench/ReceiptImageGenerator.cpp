/*
 * Builds a fake Japanese shop receipt from a seed and an index, paints it as a greyscale image and
 * keeps a ReceiptTruth that records its store, date, items and totals. printReceipt draws a Style
 * and the contents from one Random stream into a list of PrintLine records. drawReceipt wraps
 * those records and paints them at 300 dots per inch, and generateReceipt joins the two steps, so
 * a given seed and index give the same contents. receiptVariant makes rotated, noisy or faded
 * copies of a clean image from its own seeded stream. truthJson serialises the truth, and
 * earlierReceiptsText writes plain-text past receipts from the same store and item pools.
 */
#include "bench/ReceiptImageGenerator.h"

#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bench {
namespace {

// A generator of our own: the standard distributions may differ between
// library versions, and the set must stay the same for a seed.
class Random {
public:
    // The whole generator state is this one 64-bit word, so two Random objects built from the same
    // seed yield identical sequences.
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // Each call advances the state by a fixed increment, then scrambles a copy with xor-shifts and
    // multiplies, so nearby states still give very different outputs.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
    // Keeps the top 53 bits and divides by 2^53, which gives a double in [0, 1); chance(p) is
    // therefore true with probability p, and never true for p of 0.
    double unit() { return double(next() >> 11) / double(1ull << 53); }
    bool chance(double p) { return unit() < p; }
    // Box–Muller transform: two uniform draws become one standard normal value with mean 0 and
    // deviation 1. Only the cosine branch is used, so each call consumes two draws.
    double normal()
    {
        // u is floored at 1e-12 because unit() can return 0 and log(0) is minus infinity; the
        // floor caps the result's magnitude at about 7.4.
        const double u = std::max(unit(), 1e-12), v = unit();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }
    // Uniform pick by index. The vector must not be empty; the callers here pass the fixed pools
    // or a filtered list that every Shop fills.
    template <typename T> const T& pick(const std::vector<T>& from)
    {
        return from[std::size_t(between(0, int(from.size()) - 1))];
    }

private:
    std::uint64_t m_state;
};

// Kind of store; it decides which pool items a receipt may list.
enum class Shop { Supermarket, Drugstore, Convenience };

// One product a receipt can list: the name printed normally, its katakana reading, a category
// copied into the truth, a price range, and whether the 8 % reduced rate applies.
struct PoolItem {
    const char16_t* name;
    const char16_t* kana; // what a printer without kanji prints, in katakana
    const char16_t* category;
    int low, high; // price range in yen
    // Decides which rate total the line counts toward and whether the reduced-rate mark is
    // printed.
    bool reducedRate;
    Shop shop;
};

// clang-format off
const std::vector<PoolItem> itemPool = {
    {u"牛乳", u"ギュウニュウ", u"食品", 168, 258, true, Shop::Supermarket},
    {u"食パン", u"ショクパン", u"食品", 128, 298, true, Shop::Supermarket},
    {u"キャベツ", u"キャベツ", u"食品", 98, 298, true, Shop::Supermarket},
    {u"たまご10個", u"タマゴ10コ", u"食品", 198, 328, true, Shop::Supermarket},
    {u"豚こま切れ", u"ブタコマギレ", u"食品", 298, 698, true, Shop::Supermarket},
    {u"鶏もも肉", u"トリモモニク", u"食品", 328, 798, true, Shop::Supermarket},
    {u"絹豆腐", u"キヌトウフ", u"食品", 38, 98, true, Shop::Supermarket},
    {u"納豆3P", u"ナットウ3P", u"食品", 68, 128, true, Shop::Supermarket},
    {u"バナナ", u"バナナ", u"食品", 98, 238, true, Shop::Supermarket},
    {u"玉ねぎ", u"タマネギ", u"食品", 98, 258, true, Shop::Supermarket},
    {u"にんじん", u"ニンジン", u"食品", 88, 198, true, Shop::Supermarket},
    {u"じゃがいも", u"ジャガイモ", u"食品", 98, 298, true, Shop::Supermarket},
    {u"きゅうり", u"キュウリ", u"食品", 38, 158, true, Shop::Supermarket},
    {u"トマト", u"トマト", u"食品", 98, 398, true, Shop::Supermarket},
    {u"ヨーグルト", u"ヨーグルト", u"食品", 118, 238, true, Shop::Supermarket},
    {u"鮭切身", u"サケキリミ", u"食品", 198, 498, true, Shop::Supermarket},
    {u"ほうれん草", u"ホウレンソウ", u"食品", 98, 198, true, Shop::Supermarket},
    {u"もやし", u"モヤシ", u"食品", 19, 48, true, Shop::Supermarket},
    {u"しょうゆ", u"ショウユ", u"食品", 198, 398, true, Shop::Supermarket},
    {u"マヨネーズ", u"マヨネーズ", u"食品", 198, 358, true, Shop::Supermarket},
    {u"冷凍うどん", u"レイトウウドン", u"食品", 158, 298, true, Shop::Supermarket},
    {u"カレールウ", u"カレールウ", u"食品", 158, 328, true, Shop::Supermarket},
    {u"りんご", u"リンゴ", u"食品", 128, 298, true, Shop::Supermarket},
    {u"ウインナー", u"ウインナー", u"食品", 198, 398, true, Shop::Supermarket},
    {u"麦茶", u"ムギチャ", u"飲料", 98, 198, true, Shop::Supermarket},
    {u"緑茶2L", u"リョクチャ2L", u"飲料", 128, 238, true, Shop::Supermarket},
    {u"ビール", u"ビール", u"酒", 198, 298, false, Shop::Supermarket},
    {u"ゴミ袋", u"ゴミブクロ", u"日用品", 158, 398, false, Shop::Supermarket},
    {u"アルミホイル", u"アルミホイル", u"日用品", 128, 258, false, Shop::Supermarket},
    {u"レジ袋", u"レジブクロ", u"日用品", 3, 5, false, Shop::Supermarket},
    {u"シャンプー", u"シャンプー", u"日用品", 398, 1280, false, Shop::Drugstore},
    {u"歯ブラシ", u"ハブラシ", u"日用品", 98, 398, false, Shop::Drugstore},
    {u"歯みがき粉", u"ハミガキコ", u"日用品", 158, 498, false, Shop::Drugstore},
    {u"ティッシュ5箱", u"ティッシュ5コ", u"日用品", 278, 498, false, Shop::Drugstore},
    {u"トイレットペーパー", u"トイレットペーパー", u"日用品", 298, 698, false, Shop::Drugstore},
    {u"洗濯洗剤", u"センタクセンザイ", u"日用品", 298, 898, false, Shop::Drugstore},
    {u"柔軟剤", u"ジュウナンザイ", u"日用品", 298, 698, false, Shop::Drugstore},
    {u"台所洗剤", u"ダイドコロセンザイ", u"日用品", 98, 298, false, Shop::Drugstore},
    {u"風邪薬", u"カゼグスリ", u"医療", 980, 1980, false, Shop::Drugstore},
    {u"目薬", u"メグスリ", u"医療", 398, 1280, false, Shop::Drugstore},
    {u"絆創膏", u"バンソウコウ", u"医療", 298, 598, false, Shop::Drugstore},
    {u"マスク", u"マスク", u"医療", 298, 798, false, Shop::Drugstore},
    {u"ハンドソープ", u"ハンドソープ", u"日用品", 198, 498, false, Shop::Drugstore},
    {u"化粧水", u"ケショウスイ", u"化粧品", 698, 1980, false, Shop::Drugstore},
    {u"日焼け止め", u"ヒヤケドメ", u"化粧品", 698, 1580, false, Shop::Drugstore},
    {u"ラップ", u"ラップ", u"日用品", 158, 298, false, Shop::Drugstore},
    {u"栄養ドリンク", u"エイヨウドリンク", u"医療", 128, 298, false, Shop::Drugstore},
    {u"カップ麺", u"カップメン", u"食品", 128, 248, true, Shop::Drugstore},
    {u"スポーツ飲料", u"スポーツインリョウ", u"飲料", 98, 198, true, Shop::Drugstore},
    {u"のど飴", u"ノドアメ", u"食品", 148, 298, true, Shop::Drugstore},
    {u"おにぎり鮭", u"オニギリサケ", u"食品", 140, 198, true, Shop::Convenience},
    {u"おにぎり昆布", u"オニギリコンブ", u"食品", 120, 178, true, Shop::Convenience},
    {u"サンドイッチ", u"サンドイッチ", u"食品", 248, 398, true, Shop::Convenience},
    {u"幕の内弁当", u"マクノウチベントウ", u"食品", 498, 698, true, Shop::Convenience},
    {u"から揚げ", u"カラアゲ", u"食品", 198, 298, true, Shop::Convenience},
    {u"肉まん", u"ニクマン", u"食品", 140, 220, true, Shop::Convenience},
    {u"缶コーヒー", u"カンコーヒー", u"飲料", 120, 160, true, Shop::Convenience},
    {u"カフェラテ", u"カフェラテ", u"飲料", 150, 250, true, Shop::Convenience},
    {u"ミネラルウォーター", u"ミネラルウォーター", u"飲料", 100, 140, true, Shop::Convenience},
    {u"プリン", u"プリン", u"食品", 150, 298, true, Shop::Convenience},
    {u"チョコレート", u"チョコレート", u"食品", 120, 250, true, Shop::Convenience},
    {u"ポテトチップス", u"ポテトチップス", u"食品", 130, 200, true, Shop::Convenience},
    {u"週刊誌", u"シュウカンシ", u"本", 400, 550, false, Shop::Convenience},
    {u"乾電池", u"カンデンチ", u"日用品", 298, 598, false, Shop::Convenience},
    {u"アイスクリーム", u"アイスクリーム", u"食品", 150, 320, true, Shop::Convenience},
    {u"緑茶500ml", u"リョクチャ500ml", u"飲料", 140, 170, true, Shop::Convenience},
    {u"ボールペン", u"ボールペン", u"文具", 110, 220, false, Shop::Convenience},
    {u"ゼリー飲料", u"ゼリーインリョウ", u"食品", 160, 230, true, Shop::Convenience},
};

// A store name, its Shop kind, and whether its header prints in the mincho font instead of bold
// gothic.
struct PoolStore {
    const char16_t* name;
    Shop shop;
    bool mincho;
};
const std::vector<PoolStore> storePool = {
    {u"スーパーみどり", Shop::Supermarket, false},
    {u"マルヤマストア", Shop::Supermarket, true},
    {u"フレッシュ青葉", Shop::Supermarket, false},
    {u"生鮮市場かねこ", Shop::Supermarket, true},
    {u"スーパーあさひ", Shop::Supermarket, false},
    {u"ドラッグはやし", Shop::Drugstore, false},
    {u"くすりのさくら堂", Shop::Drugstore, true},
    {u"ドラッグストアつばめ", Shop::Drugstore, false},
    {u"薬局ひまわり", Shop::Drugstore, false},
    {u"デイリーポケット", Shop::Convenience, false},
    {u"コンビニ24", Shop::Convenience, false},
    {u"ミニマート青空", Shop::Convenience, false},
    {u"サンライズマート", Shop::Convenience, true},
};
// The two empty entries mean a store gets no branch name on two picks in seven.
const std::vector<QString> branches = {
    QString(), QString(), QStringLiteral("駅前店"), QStringLiteral("本町店"),
    QStringLiteral("中央店"), QStringLiteral("緑ヶ丘店"), QStringLiteral("南口店"),
};
// Used only for the centred address line; no address reaches the truth.
const std::vector<QString> addresses = {
    QStringLiteral("東京都杉並区阿佐谷南1-2-3"), QStringLiteral("埼玉県川口市本町4-5-6"),
    QStringLiteral("神奈川県横浜市港北区大倉山2-8-1"), QStringLiteral("大阪府豊中市本町3-1-12"),
    QStringLiteral("千葉県船橋市前原西2-14-7"), QStringLiteral("愛知県名古屋市昭和区御器所1-3-9"),
};
// clang-format on

const char16_t* const weekdays[] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};

// Digits, the yen sign and the separators a printer with full-width digits uses.
QString fullWidth(QString s)
{
    // Adding 0xFEE0 moves an ASCII character to its full-width form, so '1' (0x31) becomes '１'
    // (0xFF11). Lowercase letters, spaces and the backslash stay half-width. The yen sign is
    // swapped separately because it lies outside ASCII.
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u',' || u == u'/' ||
            u == u':' || u == u'-' || u == u'@' || u == u'.')
            c = QChar(char16_t(u + 0xFEE0));
        else if (u == u'¥')
            c = QChar(u'￥');
    }
    return s;
}

// Katakana as a printer without kanji prints it: half-width, voicing marks apart.
QString halfWidthKana(const QString& kana)
{
    // full and half are read in parallel: index i of one corresponds to index i of the other, so
    // both strings must keep the same order and length.
    static const QString full = QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノ"
                                               "ハヒフヘホマミムメモヤユヨラリルレロワヲン"
                                               "ァィゥェォッャュョー");
    static const QString half =
        QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮｰ");
    QString out;
    // Form D splits a voiced kana such as ギ into キ plus the combining mark U+3099 (U+309A for the
    // semi-voiced ones). The base then maps through the table and the mark becomes a separate ﾞ or
    // ﾟ, so ギ prints as ｷﾞ. Characters outside the table, such as digits, pass through unchanged.
    for (QChar c : kana.normalized(QString::NormalizationForm_D)) {
        const qsizetype i = full.indexOf(c);
        if (i >= 0)
            out += half[i];
        else if (c == QChar(0x3099))
            out += u'ﾞ';
        else if (c == QChar(0x309A))
            out += u'ﾟ';
        else
            out += c;
    }
    return out;
}

QString groupedYen(qint64 yen)
{
    QString digits = QString::number(yen);
    // Inserts a comma every three digits counted from the right, moving leftwards so earlier
    // insertions don't shift later positions: 1234567 becomes 1234,567, then 1,234,567. Callers
    // pass unsigned amounts; amountText adds any minus mark.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

// One printed line: text at the left, text at the right, or one centred.
struct PrintLine {
    // Text uses left and right, Centred uses left only, Rule prints a row of hyphens, Barcode
    // takes its digits from left, and Gap adds half a body height of space.
    enum class Kind { Text, Centred, Rule, Barcode, Gap };
    PrintLine(Kind k, QString l = {}, QString r = {}, double s = 1, bool b = false)
        : kind(k), left(std::move(l)), right(std::move(r)), scale(s), bold(b)
    {
    }
    Kind kind;
    QString left, right;
    double scale; // of the body font
    bool bold;
    // Set after construction, only for the store header; selects the mincho font.
    bool mincho = false;
    // Drawn as indent * body / 2 pixels, so indent 2 shifts by one body size.
    int indent = 0; // in half-width columns
};

// How one receipt prints its amounts, marks and dates.
struct Style {
    Shop shop = Shop::Supermarket;
    // When set, digits and separators in amounts, dates and counts go through fullWidth; item
    // names and words do not.
    bool fullWidthDigits = false;
    bool halfWidthNames = false;
    // When set, tax is added on top of the subtotal as 外税 and recorded as an extra truth item.
    // Otherwise prices include tax and only the included share is printed.
    bool taxOnTop = false;
    int yenForm = 0;  // ¥1,280 / 1,280 / \1,280 / 1,280円
    int markForm = 0; // ※ after the amount / 軽 before the name / * before the name
    // Selects one of the five layouts in dateLine; form 3 leaves the time off the date line.
    int dateForm = 0;
    // drawReceipt gives any value other than 58 the 80 mm layout.
    int paperMillimetres = 58;
};

// yenForm 0 to 3 gives ¥1,280, 1,280, \1,280 or 1,280円, and a negative amount gets ▲ or - in
// front. fullWidth runs last, so separators widen too: 1280 with form 3, negative form 0 and
// full-width digits prints ▲１，２８０円.
QString amountText(const Style& s, qint64 yen, bool negative = false, int negativeForm = 0)
{
    QString digits = groupedYen(yen);
    QString text;
    switch (s.yenForm) {
    case 0: text = QStringLiteral("¥") + digits; break;
    case 1: text = digits; break;
    case 2: text = QStringLiteral("\\") + digits; break;
    default: text = digits + QStringLiteral("円"); break;
    }
    if (negative)
        text = (negativeForm == 0 ? QStringLiteral("▲") : QStringLiteral("-")) + text;
    return s.fullWidthDigits ? fullWidth(text) : text;
}

QString numberText(const Style& s, const QString& text)
{
    return s.fullWidthDigits ? fullWidth(text) : text;
}

// timeOnLine is an out parameter: it reports whether the chosen form already shows the time, so
// the caller can print the time on the register line instead.
QString dateLine(const Style& s, const QDate& d, const QTime& t, bool& timeOnLine)
{
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so subtracting 1 indexes weekdays,
    // which starts with Monday.
    const QString wd = QStringLiteral("(%1)").arg(QString::fromUtf16(weekdays[d.dayOfWeek() - 1]));
    const QString hm = t.toString(QStringLiteral("HH:mm"));
    timeOnLine = true;
    QString line;
    switch (s.dateForm) {
    case 0: line = d.toString(QStringLiteral("yyyy年MM月dd日")) + wd + u' ' + hm; break;
    case 1: line = d.toString(QStringLiteral("yyyy/MM/dd")) + wd + u' ' + hm; break;
    case 2:
        // The era year is the Gregorian year minus 2018. This form writes month, day and hour
        // without leading zeros but pads the minute to two digits.
        line = QStringLiteral("令和%1年%2月%3日").arg(d.year() - 2018).arg(d.month()).arg(d.day()) +
               wd + QStringLiteral(" %1時%2分").arg(t.hour()).arg(t.minute(), 2, 10, QChar(u'0'));
        break;
    case 3:
        line = d.toString(QStringLiteral("yyyy年M月d日")) + wd;
        timeOnLine = false;
        break;
    default: line = d.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + hm; break;
    }
    // The whole line, weekday included, passes through numberText, so the full-width style widens
    // the year, slashes and colon.
    return numberText(s, line);
}

// The items of a receipt, printed and true; the tax each rate carries.
struct ItemsPrinted {
    // Printed rows and truth items are kept apart because one item can take up to three rows:
    // name, quantity and discount.
    std::vector<PrintLine> lines;
    std::vector<TruthItem> items;
    qint64 reduced = 0, standard = 0; // line totals at 8 % and 10 %
    // Sum of quantities, printed as the 点数 count.
    int units = 0;
};

ItemsPrinted printItems(Random& rng, const Style& s)
{
    // A supermarket also lists reduced-rate convenience items whose highest price is under 300
    // yen. Every Shop has pool entries, so shopItems is never empty.
    std::vector<const PoolItem*> shopItems;
    for (const PoolItem& p : itemPool)
        if (p.shop == s.shop || (s.shop == Shop::Supermarket && p.shop == Shop::Convenience &&
                                 p.reducedRate && p.high < 300))
            shopItems.push_back(&p);
    ItemsPrinted out;
    // Between 8 and 20 picks. The same product can be picked again and then shows up as a separate
    // line.
    const int count = rng.between(8, 20);
    for (int n = 0; n < count; ++n) {
        const PoolItem& p = *rng.pick(shopItems);
        TruthItem item;
        item.name = s.halfWidthNames ? halfWidthKana(QString::fromUtf16(p.kana))
                                     : QString::fromUtf16(p.name);
        item.category = QString::fromUtf16(p.category);
        // The price is one of eleven steps across the range. Above 30 yen it is then rounded down
        // to tens and ends in 8 in 60 % of cases: 牛乳 (168 to 258) at step 5 is 168 + 90 * 5 / 10 =
        // 213, which becomes 210 or 218. Prices of 30 yen or less stay unrounded.
        item.amount = p.low + (p.high - p.low) * rng.between(0, 10) / 10;
        if (item.amount > 30)
            item.amount = item.amount / 10 * 10 + (rng.chance(0.6) ? 8 : 0);
        // About 12 % of items get a quantity of 2 to 4.
        if (rng.chance(0.12))
            item.quantity = rng.between(2, 4);
        // The discount applies once per line, not per unit: a multiple of 10 from 10 to 100, at
        // most half the unit price, so a 150 yen item gets at most 75.
        if (item.amount >= 100 && rng.chance(0.1))
            item.discount = std::min<qint64>(item.amount / 2, 10 * rng.between(1, 10));

        QString name = item.name;
        // The printed amount is the line total, unit price times quantity, before any discount.
        QString amount = amountText(s, item.amount * item.quantity);
        // The mark follows Style::markForm; the footnote printed after the totals explains
        // whichever mark was used.
        if (p.reducedRate) {
            if (s.markForm == 0)
                amount += u'※';
            else if (s.markForm == 1)
                name = QStringLiteral("軽 ") + name;
            else
                name = u'*' + name;
        }
        if (item.quantity == 1) {
            out.lines.push_back({PrintLine::Kind::Text, name, amount});
        } else if (rng.chance(0.5)) {
            out.lines.push_back({PrintLine::Kind::Text, name, amount});
            PrintLine q{
                PrintLine::Kind::Text,
                numberText(s, QStringLiteral("%1コ×%2").arg(item.quantity).arg(item.amount)),
                {}};
            q.indent = 2;
            out.lines.push_back(q);
        } else {
            out.lines.push_back({PrintLine::Kind::Text, name, {}});
            PrintLine q{
                PrintLine::Kind::Text,
                numberText(s, QStringLiteral("@%1 x %2").arg(item.amount).arg(item.quantity)),
                amount};
            q.indent = 2;
            out.lines.push_back(q);
        }
        // Discount row with one of three words and a negative amount; its sign style is drawn
        // here, apart from the Style.
        if (item.discount > 0) {
            const int form = rng.between(0, 2);
            const QString word = form == 0   ? QStringLiteral("値引")
                                 : form == 1 ? QStringLiteral("割引")
                                             : QStringLiteral("クーポン");
            PrintLine d{PrintLine::Kind::Text, word,
                        amountText(s, item.discount, true, rng.between(0, 1))};
            d.indent = 2;
            out.lines.push_back(d);
        }
        (p.reducedRate ? out.reduced : out.standard) += item.amount * item.quantity - item.discount;
        // The rate totals just above take the net line amount after discount; units counts pieces,
        // so a quantity of 3 adds 3.
        out.units += item.quantity;
        out.items.push_back(std::move(item));
    }
    return out;
}

// Draws count digits one at a time; here it feeds the 13-digit barcode.
QString randomDigits(Random& rng, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + rng.between(0, 9));
    return s;
}

// The lines to draw and the truth that describes them, built together from one Random stream.
struct Printed {
    std::vector<PrintLine> lines;
    ReceiptTruth truth;
};

Printed printReceipt(Random& rng)
{
    // The Style is drawn before any content; reordering or adding a draw here changes everything
    // drawn after it for a seed.
    Style s;
    const PoolStore& store = rng.pick(storePool);
    s.shop = store.shop;
    s.fullWidthDigits = rng.chance(0.5);
    s.halfWidthNames = rng.chance(0.2);
    s.taxOnTop = rng.chance(0.25);
    s.yenForm = rng.between(0, 3);
    s.markForm = rng.between(0, 2);
    s.dateForm = rng.between(0, 4);
    s.paperMillimetres = rng.chance(0.5) ? 58 : 80;

    Printed out;
    ReceiptTruth& t = out.truth;
    const QString branch = rng.pick(branches);
    // The truth store name joins store and branch with a space, matching the two header lines.
    t.store = QString::fromUtf16(store.name) + (branch.isEmpty() ? QString() : u' ' + branch);
    // A day within a two-year span from a fixed start, and a time between 7:00 and 22:59.
    t.date = QDate(2025, 1, 1).addDays(rng.between(0, 729));
    t.time = QTime(rng.between(7, 22), rng.between(0, 59));
    t.halfWidthNames = s.halfWidthNames;
    t.fullWidthDigits = s.fullWidthDigits;
    t.taxOnTop = s.taxOnTop;
    t.paperMillimetres = s.paperMillimetres;

    auto& l = out.lines;
    using K = PrintLine::Kind;
    // The header is 1.6 times the body size and bold unless the store uses the mincho font.
    PrintLine storeLine{K::Centred, QString::fromUtf16(store.name), {}, 1.6, !store.mincho};
    storeLine.mincho = store.mincho;
    l.push_back(storeLine);
    if (!branch.isEmpty())
        l.push_back({K::Centred, branch, {}, 1.15});
    l.push_back({K::Centred, rng.pick(addresses)});
    // A two-digit area code padded with a zero, then two four-digit groups.
    l.push_back({K::Centred, numberText(s, QStringLiteral("TEL %1-%2-%3")
                                               .arg(rng.between(3, 99), 2, 10, QChar(u'0'))
                                               .arg(rng.between(1000, 9999))
                                               .arg(rng.between(1000, 9999)))});
    if (rng.chance(0.4))
        l.push_back({K::Centred, QStringLiteral("領 収 証"), {}, 1.2});
    l.push_back({K::Gap});
    // dateLine may clear timeOnLine, so it must run before the register line below is built.
    bool timeOnLine = true;
    l.push_back({K::Text, dateLine(s, t.date, t.time, timeOnLine)});
    const QString register_ = numberText(s, QStringLiteral("レジ%1 No.%2")
                                                .arg(rng.between(1, 12), 4, 10, QChar(u'0'))
                                                .arg(rng.between(1000, 9999)));
    // The right side shows a staff number when the date line already has the time; otherwise it
    // shows the time with no leading zero in the hour.
    l.push_back({K::Text, register_,
                 timeOnLine ? numberText(s, QStringLiteral("責%1").arg(rng.between(100, 999)))
                            : numberText(s, t.time.toString(QStringLiteral("H:mm")))});
    l.push_back({K::Rule});

    // Item rows go between the two rules; the truth items are copied before any tax item is
    // appended.
    ItemsPrinted items = printItems(rng, s);
    l.insert(l.end(), items.lines.begin(), items.lines.end());
    t.items = items.items;
    l.push_back({K::Rule});

    // Subtotal after discounts; at this point it equals the sum of the truth items.
    const qint64 sum = items.reduced + items.standard;
    l.push_back({K::Text, QStringLiteral("小計"), amountText(s, sum)});
    l.push_back({K::Text, numberText(s, QStringLiteral("点数 %1点").arg(items.units))});
    if (s.taxOnTop) {
        // External tax is truncated per rate: a reduced total of 1,000 and a standard total of 505
        // give 80 + 50 = 130.
        const qint64 tax = items.reduced * 8 / 100 + items.standard * 10 / 100;
        if (items.reduced > 0)
            l.push_back({K::Text, numberText(s, QStringLiteral("(8%対象")),
                         amountText(s, items.reduced) + u')'});
        if (items.standard > 0)
            l.push_back({K::Text, numberText(s, QStringLiteral("(10%対象")),
                         amountText(s, items.standard) + u')'});
        l.push_back({K::Text, QStringLiteral("外税"), amountText(s, tax)});
        t.printedTotal = sum + tax;
        // The tax becomes a truth item so ReceiptTruth::itemsTotal equals printedTotal; with zero
        // tax the two already agree.
        if (tax > 0)
            t.items.push_back({QStringLiteral("消費税"), QString(), tax, 1, 0});
    } else {
        // Prices already include tax, so the total is the subtotal.
        t.printedTotal = sum;
    }
    l.push_back({K::Text, QStringLiteral("合計"), amountText(s, t.printedTotal), 1.3, true});
    if (!s.taxOnTop) {
        if (items.reduced > 0)
            l.push_back({K::Text, numberText(s, QStringLiteral("(8%対象")),
                         amountText(s, items.reduced) + u')'});
        if (items.standard > 0)
            l.push_back({K::Text, numberText(s, QStringLiteral("(10%対象")),
                         amountText(s, items.standard) + u')'});
        // The included tax is taken out per rate and truncated: 1,080 at 8 % gives 1080 * 8 / 108
        // = 80, and 1,100 at 10 % gives 100.
        l.push_back({K::Text, QStringLiteral("(内消費税等"),
                     amountText(s, items.reduced * 8 / 108 + items.standard * 10 / 110) + u')'});
    }
    // The customer hands over the next whole thousand strictly above the total, sometimes plus
    // 5,000. A total of 2,345 gives 3,000 or 8,000, and an exact 3,000 gives 4,000, so change is
    // never zero.
    const qint64 paid = (t.printedTotal / 1000 + 1) * 1000 + (rng.chance(0.3) ? 5000 : 0);
    l.push_back({K::Text, QStringLiteral("お預り"), amountText(s, paid)});
    l.push_back({K::Text, QStringLiteral("お釣り"), amountText(s, paid - t.printedTotal)});
    // The footnote explains the mark chosen by markForm and appears only when some line is
    // reduced-rate.
    if (s.markForm == 0 && items.reduced > 0)
        l.push_back({K::Text, QStringLiteral("※印は軽減税率対象商品")});
    else if (items.reduced > 0)
        l.push_back({K::Text, s.markForm == 1 ? QStringLiteral("軽は軽減税率対象商品")
                                              : QStringLiteral("*印は軽減税率対象商品")});
    l.push_back({K::Gap});
    // Thirteen random digits, drawn as bars by drawBarcode and printed beneath them.
    l.push_back({K::Barcode, randomDigits(rng, 13)});
    l.push_back({K::Centred, QStringLiteral("ありがとうございました")});
    return out;
}

QFont printFont(int pixels, bool bold, bool mincho)
{
    // Fonts are chosen by family name. If a family is not installed, Qt substitutes another font,
    // which also changes the metrics used for wrapping.
    QFont f(mincho ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Dots per millimetre at 300 dots per inch, with 25.4 mm to the inch; about 11.81.
constexpr double DotsPerMillimetre = 300 / 25.4;

// Bars of a barcode from its digits, the digits under them.
void drawBarcode(QPainter& p, const QString& digits, int centre, int top, int height, int body)
{
    // Each digit gives four widths of 1 to 3 modules. Every digit adds an even count, so bars and
    // spaces alternate across the whole code and each digit starts with a bar. Digit 7 gives 2, 1,
    // 3 and 2.
    std::vector<int> widths;
    for (QChar c : digits) {
        const int d = c.unicode() - u'0';
        widths.insert(widths.end(), {1 + d % 3, 1 + (d / 3) % 2, 1 + (d + 1) % 3, 1 + d % 2});
    }
    const int module = 3;
    int total = 0;
    for (int w : widths)
        total += w * module;
    // The total width is centred on centre. Even indices are bars filled in the pen colour; odd
    // ones stay as paper.
    int x = centre - total / 2;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i % 2 == 0)
            p.fillRect(x, top, widths[i] * module, height, p.pen().color());
        x += widths[i] * module;
    }
    p.setFont(printFont(body * 3 / 4, false, false));
    // The digits are centred in a rectangle twice centre wide, at three quarters of the body size.
    p.drawText(QRect(0, top + height, centre * 2, body), Qt::AlignHCenter | Qt::AlignTop, digits);
}

// A line whose two texts would touch prints its right text on a row of its
// own, as a printer wraps it.
std::vector<PrintLine> wrappedLines(const std::vector<PrintLine>& lines, int printable, int body)
{
    std::vector<PrintLine> out;
    for (const PrintLine& l : lines) {
        // Uses the same font drawReceipt will use for this line, so the fit check matches what
        // gets painted.
        const QFontMetrics m(printFont(int(body * l.scale), l.bold, l.mincho));
        // A text line fits when its indent, left text, a one-body-size gap and right text together
        // stay within the printable width. Any other kind, or a line with no right text, is kept
        // as it is.
        if (l.kind != PrintLine::Kind::Text || l.right.isEmpty() ||
            l.indent * body / 2 + m.horizontalAdvance(l.left) + body +
                    m.horizontalAdvance(l.right) <=
                printable) {
            out.push_back(l);
            continue;
        }
        // An overflowing line becomes two copies. The first keeps only the left text; the second
        // keeps only the right text, still right-aligned with the same indent, scale and font.
        PrintLine left = l, right = l;
        left.right.clear();
        right.left.clear();
        out.push_back(left);
        out.push_back(right);
    }
    return out;
}

QImage drawReceipt(const std::vector<PrintLine>& unwrapped, int paperMillimetres, int ink)
{
    // At 300 dpi, 58 mm paper is 685 pixels wide with 566 printable and a 59 pixel margin on each
    // side; 80 mm paper is 944 wide with 850 printable.
    const int width = int(paperMillimetres * DotsPerMillimetre);
    const int printable = int((paperMillimetres == 58 ? 48 : 72) * DotsPerMillimetre);
    const int margin = (width - printable) / 2;
    // Body text is 32 pixels on narrow paper and 36 on wide; spacing is a third of that, 10 or 12
    // pixels.
    const int body = paperMillimetres == 58 ? 32 : 36;
    const int spacing = body / 3;
    const int barcodeHeight = 3 * body;
    // Wrapping comes first because the height below must count the extra rows it adds.
    const std::vector<PrintLine> lines = wrappedLines(unwrapped, printable, body);

    // The height is summed in a first pass with the same per-kind advances the drawing loop uses,
    // plus two body heights top and bottom. The two passes must stay in step, or rows get cut off
    // or blank space is left at the end.
    int height = 2 * body;
    for (const PrintLine& l : lines)
        height += l.kind == PrintLine::Kind::Barcode ? barcodeHeight + body + spacing
                  : l.kind == PrintLine::Kind::Gap   ? body / 2
                                                     : int(body * l.scale) + spacing;
    height += 2 * body;

    // The greyscale image is filled white (255); ink is the grey level passed in, 0 to 40 from
    // generateReceipt.
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter p(&image);
    const QColor inkColour(ink, ink, ink);
    p.setPen(inkColour);
    int y = 2 * body;
    for (const PrintLine& l : lines) {
        const int size = int(body * l.scale);
        const QFont font = printFont(size, l.bold, l.mincho);
        p.setFont(font);
        // Each row is font size plus spacing tall, and text is centred vertically in it.
        const QRect row(margin, y, printable, size + spacing);
        switch (l.kind) {
        // Gap and Barcode advance y themselves and skip the shared advance at the end of the loop.
        case PrintLine::Kind::Gap: y += body / 2; continue;
        case PrintLine::Kind::Barcode:
            drawBarcode(p, l.left, width / 2, y, barcodeHeight, body);
            y += barcodeHeight + body + spacing;
            continue;
        case PrintLine::Kind::Rule:
            // A rule is drawn as text, one hyphen per half body width: 566 / 16 = 35 hyphens on 58
            // mm paper.
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                       QString(printable / (body / 2), u'-'));
            break;
        case PrintLine::Kind::Centred:
            p.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, l.left);
            break;
        case PrintLine::Kind::Text: {
            // The indent moves only the left edge, so right-aligned amounts stay flush with the
            // margin.
            const QRect text = row.adjusted(l.indent * body / 2, 0, 0, 0);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, l.left);
            p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, l.right);
            break;
        }
        }
        y += size + spacing;
    }
    p.end();
    return image;
}

std::uint64_t receiptSeed(std::uint32_t seed, int index)
{
    // The base seed fills the high 32 bits, and the index, times an odd constant, is xored over
    // it. Each index of one seed therefore gets its own stream; index -1 is taken as the 32-bit
    // value 0xFFFFFFFF.
    return (std::uint64_t(seed) << 32) ^
           std::uint64_t(std::uint32_t(index)) * 0x2545F4914F6CDD1Dull;
}

void boxBlur(QImage& grey)
{
    const int w = grey.width(), h = grey.height();
    // Results go to a separate image so every mean is taken from unblurred pixels.
    QImage out(grey.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Mean of the 3 × 3 neighbourhood, counting only pixels inside the image: 4 at a
            // corner, 6 along an edge, 9 elsewhere, with the division truncating.
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < w && yy < h) {
                        sum += grey.constScanLine(yy)[xx];
                        ++n;
                    }
                }
            out.scanLine(y)[x] = uchar(sum / n);
        }
    }
    grey = out;
}

} // namespace

qint64 ReceiptTruth::itemsTotal() const
{
    // Net of each line's discount; with the tax item that printReceipt adds, it equals
    // printedTotal.
    qint64 sum = 0;
    for (const TruthItem& item : items)
        sum += item.amount * item.quantity - item.discount;
    return sum;
}

GeneratedReceipt generateReceipt(std::uint32_t seed, int index)
{
    Random rng(receiptSeed(seed, index));
    Printed printed = printReceipt(rng);
    GeneratedReceipt out;
    out.truth = std::move(printed.truth);
    // The ink level is drawn after all the printing draws, so changing the number of draws in
    // printReceipt also changes the ink.
    out.image = drawReceipt(printed.lines, out.truth.paperMillimetres, rng.between(0, 40));
    return out;
}

QString variantName(Variant v)
{
    switch (v) {
    case Variant::Clean: return QStringLiteral("clean");
    case Variant::Rotated: return QStringLiteral("rotated");
    case Variant::Noisy: return QStringLiteral("noisy");
    case Variant::Faded: return QStringLiteral("faded");
    }
    // Reached only for a value outside the four enumerators; gives an empty string.
    return {};
}

QImage receiptVariant(const QImage& clean, Variant v, std::uint32_t seed)
{
    // Seeded from the seed and the variant only, not the receipt index, so all receipts sharing a
    // seed get the same angle, noise or fade parameters for a variant.
    Random rng(std::uint64_t(seed) * 0x9E3779B97F4A7C15ull + std::uint64_t(v));
    // Every variant works on an 8-bit grey copy; Clean returns only this conversion.
    QImage grey = clean.convertToFormat(QImage::Format_Grayscale8);
    switch (v) {
    case Variant::Clean: return grey;
    case Variant::Rotated: {
        // A tilt of 1.5 to 2.5 degrees in either direction.
        const double angle = (rng.chance(0.5) ? 1 : -1) * (1.5 + rng.unit());
        const QRectF turned = QTransform().rotate(angle).mapRect(QRectF(grey.rect()));
        // The canvas is the bounding box of the rotated image plus two pixels, filled white so the
        // exposed corners read as paper. The source is drawn rotated about its own centre.
        QImage out(turned.size().toSize() + QSize(2, 2), QImage::Format_Grayscale8);
        out.fill(255);
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(out.width() / 2.0, out.height() / 2.0);
        p.rotate(angle);
        p.drawImage(QPointF(-grey.width() / 2.0, -grey.height() / 2.0), grey);
        p.end();
        return out;
    }
    case Variant::Noisy: {
        // Two passes of the 3 × 3 mean soften edges. Gaussian noise with a deviation of 14 to 24
        // grey levels is then added to each pixel and clamped to 0 to 255.
        boxBlur(grey);
        boxBlur(grey);
        const double sigma = 14 + 10 * rng.unit();
        for (int y = 0; y < grey.height(); ++y) {
            uchar* line = grey.scanLine(y);
            for (int x = 0; x < grey.width(); ++x)
                line[x] =
                    uchar(std::clamp(int(std::lround(line[x] + sigma * rng.normal())), 0, 255));
        }
        return grey;
    }
    case Variant::Faded: {
        // Thermal paper fades unevenly: the ink keeps a third of its
        // darkness at one end and a fifth at the other.
        const int paper = rng.between(228, 248);
        // The paper level of 228 to 248 keeps blank areas off pure white; contrast moves linearly
        // from from to to as t grows.
        const double from = 0.30 + 0.1 * rng.unit(), to = 0.18 + 0.06 * rng.unit();
        const bool downwards = rng.chance(0.5);
        for (int y = 0; y < grey.height(); ++y) {
            uchar* line = grey.scanLine(y);
            for (int x = 0; x < grey.width(); ++x) {
                // t runs from 0 to just under 1, either down the page or along the diagonal as the
                // mean of the x and y fractions.
                const double t = downwards
                                     ? double(y) / grey.height()
                                     : 0.5 * (double(x) / grey.width() + double(y) / grey.height());
                const double contrast = from + (to - from) * t;
                // A pixel's darkness (255 minus its value) is scaled by the contrast and taken
                // from the paper level, plus slight noise. A black pixel with paper 240 and
                // contrast 0.33 becomes about 156; a white one stays near 240.
                const double value = paper - (255 - line[x]) * contrast + 3 * rng.normal();
                line[x] = uchar(std::clamp(int(std::lround(value)), 0, 255));
            }
        }
        return grey;
    }
    }
    // Reached only for a value outside the enumerators; gives the grey copy unchanged.
    return grey;
}

QByteArray truthJson(const ReceiptTruth& truth)
{
    QJsonArray items;
    // Each truth item becomes one object, including the tax item when there is one; amount and
    // discount are stored as JSON doubles.
    for (const TruthItem& item : truth.items)
        items.append(QJsonObject{{QStringLiteral("name"), item.name},
                                 {QStringLiteral("category"), item.category},
                                 {QStringLiteral("amount"), double(item.amount)},
                                 {QStringLiteral("quantity"), item.quantity},
                                 {QStringLiteral("discount"), double(item.discount)}});
    // The date is year/month/day without zero padding, while the minute is padded, so 5:09 stays
    // 5:09. itemsTotal is recomputed from the items so both totals can be compared.
    const QJsonObject o{
        {QStringLiteral("store"), truth.store},
        {QStringLiteral("date"), QStringLiteral("%1/%2/%3")
                                     .arg(truth.date.year())
                                     .arg(truth.date.month())
                                     .arg(truth.date.day())},
        {QStringLiteral("time"), QStringLiteral("%1:%2")
                                     .arg(truth.time.hour())
                                     .arg(truth.time.minute(), 2, 10, QChar(u'0'))},
        {QStringLiteral("items"), items},
        {QStringLiteral("printedTotal"), double(truth.printedTotal)},
        {QStringLiteral("itemsTotal"), double(truth.itemsTotal())},
        {QStringLiteral("paper"), QStringLiteral("%1mm").arg(truth.paperMillimetres)},
        {QStringLiteral("fullWidthDigits"), truth.fullWidthDigits},
        {QStringLiteral("halfWidthNames"), truth.halfWidthNames},
        {QStringLiteral("taxOnTop"), truth.taxOnTop},
    };
    // QJsonObject keeps its keys sorted, so the written keys follow alphabetical order, not the
    // order listed.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString earlierReceiptsText(std::uint32_t seed)
{
    // Index -1 gives a stream apart from every receipt index of the same seed.
    Random rng(receiptSeed(seed, -1));
    // Every line ends in CRLF.
    const QString end = QStringLiteral("\r\n");
    QString text;
    QDate date(2024, 4, 1);
    std::vector<QString> lines;
    // Writes one block: store, date, a fixed 12:00, the collected lines and a blank line. It then
    // empties lines and moves the date three days on for the next block.
    auto flush = [&](const QString& store) {
        text += store + end +
                QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day()) +
                end + QStringLiteral("12:00") + end;
        for (const QString& line : lines)
            text += line + end;
        text += end;
        lines.clear();
        date = date.addDays(3);
    };
    std::vector<QString> stores;
    // Each store and branch pair is kept with chance 0.8; because branches holds two empty
    // entries, a store's bare name can appear twice.
    for (const PoolStore& s : storePool)
        for (const QString& branch : branches)
            if (rng.chance(0.8))
                stores.push_back(QString::fromUtf16(s.name) +
                                 (branch.isEmpty() ? QString() : u' ' + branch));
    std::size_t store = 0;
    // Each kept product adds two lines with the same category and highest-price suffix, the price
    // after a backslash. A block is written every 12 lines, or six products, cycling through the
    // stores.
    for (const PoolItem& p : itemPool) {
        if (!rng.chance(0.8))
            continue;
        const QString item =
            QStringLiteral(" / %1 \\%2").arg(QString::fromUtf16(p.category)).arg(p.high);
        // A katakana name has one spelling for both widths: the user's, the later.
        lines.push_back(halfWidthKana(QString::fromUtf16(p.kana)) + item);
        lines.push_back(QString::fromUtf16(p.name) + item);
        if (lines.size() >= 12)
            flush(stores[store++ % stores.size()]);
    }
    // The remaining stores are written afterwards: the first takes any lines still collected, and
    // the rest get no item lines.
    while (store < stores.size())
        flush(stores[store++]);
    return text;
}

} // namespace bench
