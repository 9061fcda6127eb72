/*
 * Checks that draft text built from a read receipt parses back, through ParseReceiptText, into
 * exactly the rows the draft stands for. readerSafeText and makeItemReaderSafe swap characters the
 * reader would take another way for look-alikes and report whether they changed anything.
 * draftText writes the draft, and rowsOfDraft and rowsReadBack compare the draft with what is read
 * back.
 */
#include "tallyra/imagereading/DraftText.h"

#include "tests/PrintQt.h"
#include "tests/imagereading/DraftRows.h"

#include <gtest/gtest.h>

using namespace tallyra::imagereading;
using tallyra::test::rowsOfDraft;
using tallyra::test::rowsReadBack;

namespace {

// Names the receipt reader would take another way on an item line: each is
// changed, and the draft with it reads back to exactly its items.
TEST(DraftText, NamesTheReaderWouldMisreadAreAdjustedAndReadBack)
{
    // Spaces at the ends are trimmed without counting as an adjustment. Each real change swaps in
    // a look-alike: "/" becomes "｜", a backslash or "¥" becomes "＼", ":" becomes "；", "分" and "年"
    // become half-width kana, and "・" becomes a half-width "･". A "･" is put inside "給料" and
    // "こづかい".
    const struct {
        const char16_t* read;
        const char16_t* safe;
        bool adjusted;
    } cases[] = {
        {u"牛乳", u"牛乳", false},
        {u" ｺｰﾋｰ M ", u"ｺｰﾋｰ M", false},
        {u"1/2カット白菜", u"1｜2カット白菜", true},
        {u"お茶／緑茶", u"お茶｜緑茶", true},
        {u"ｺｰﾗ \\100", u"ｺｰﾗ ＼100", true},
        {u"¥100ショップ品", u"＼100ショップ品", true},
        {u"時計 10:10", u"時計 10；10", true},
        {u"3時間30分駐車", u"3時間30ﾌﾝ駐車", true},
        {u"2026年1月号", u"2026ﾈﾝ1月号", true},
        {u"ﾊﾑ・1・2", u"ﾊﾑ･1･2", true},
        {u"給料袋", u"給･料袋", true},
        {u"こづかい帳", u"こ･づかい帳", true},
        {u"ﾌﾟﾘﾝ -", u"ﾌﾟﾘﾝ -", false},
    };
    for (const auto& c : cases) {
        const QString read = QString::fromUtf16(c.read);
        SCOPED_TRACE(read.toStdString());
        bool adjusted = false;
        const QString safe = readerSafeText(read, adjusted);
        EXPECT_EQ(safe, QString::fromUtf16(c.safe));
        EXPECT_EQ(adjusted, c.adjusted);

        ReceiptDraft d;
        // The store name goes through the same rule; this second call sets adjusted again, and its
        // value is not checked.
        d.store = readerSafeText(read, adjusted);
        d.date = QDate(2026, 1, 5);
        d.time = QTime(9, 5);
        // With amount 120, quantity 3 and discount 20, rowsOfDraft gives rows of 120, 120 and 100,
        // followed by one row of 200 for the bread.
        DraftItem first{safe, safe, 120, 3, 20, 0.9, {}, c.adjusted, {}};
        DraftItem second{QStringLiteral("パン"), QString(), 200, 1, 0, 0.9, {}, false, {}};
        d.items = {first, second};
        // The whole draft text is printed on failure, so a misread line can be seen.
        EXPECT_TRUE(rowsOfDraft(d) == rowsReadBack(draftText(d))) << draftText(d).toStdString();
    }
}

// Name and category are checked as a pair. A value that is safe on its own, such as "30分" after
// "駐車3時", must still be changed, and only the plain "お茶" / "飲料" item keeps adjusted false.
TEST(DraftText, NameAndCategoryAreMadeSafeTogether)
{
    const struct {
        const char16_t *name, *category;
    } cases[] = {{u"駐車3時", u"30分"},
                 {u"2026年", u"12月5日"},
                 {u"ﾊﾑ・ﾁｰｽﾞ", u"食品・12"},
                 {u"お茶", u"飲料"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        ReceiptDraft d;
        d.store = QStringLiteral("駐車場");
        d.date = QDate(2026, 1, 5);
        d.time = QTime(9, 5);
        DraftItem item{QString::fromUtf16(c.name),
                       QString::fromUtf16(c.category),
                       300,
                       1,
                       0,
                       1,
                       {},
                       false,
                       {}};
        makeItemReaderSafe(item);
        // The second item has quantity 2, so it reads back as two rows of 200.
        d.items = {item, {QStringLiteral("パン"), QString(), 200, 2, 0, 1, {}, false, {}}};
        EXPECT_TRUE(rowsOfDraft(d) == rowsReadBack(draftText(d))) << draftText(d).toStdString();
        EXPECT_EQ(item.adjusted, QStringView(c.name) != u"お茶");
    }
}

TEST(DraftText, TimeAndAmountsAsTheNotationWritesThem)
{
    ReceiptDraft d;
    d.store = QStringLiteral("書店");
    d.date = QDate(2026, 11, 5);
    d.time = QTime(9, 5);
    d.items = {
        {QStringLiteral("辞書"), QStringLiteral("書籍"), 1234567, 1, 1000, 1, {}, false, {}}};
    // Lines end in CRLF and a blank line closes the receipt. Month and day are not padded
    // ("11/5"), while minutes are ("9:05"). The amount gets a backslash and thousands separators,
    // and the discount goes on its own "値引" line with a minus.
    EXPECT_EQ(draftText(d),
              QStringLiteral("書店\r\n2026/11/5\r\n9:05\r\n辞書 / 書籍 \\1,234,567\r\n"
                             "値引 -\\1,000\r\n\r\n"));
    // yenText keeps the minus sign and puts "円" after the number.
    EXPECT_EQ(yenText(-30), QStringLiteral("-30円"));
}

} // namespace
