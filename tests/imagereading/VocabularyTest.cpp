/*
 * Exercises Vocabulary. foldedName reduces spelling variants of a name to one key. A Vocabulary
 * built from a parsed item table maps names and stores as recognised to their known spelling and
 * the category last given. vocabularyOf fills that table by running the parser over receipt lines.
 * The last test passes the vocabulary to readReceiptLayout and checks that the draft still
 * balances and reads back.
 */
#include "tallyra/imagereading/Vocabulary.h"

#include "tallyra/imagereading/DraftText.h"
#include "tallyra/imagereading/ReceiptLayout.h"
#include "tallyra/parser/ParseText.h"
#include "tests/PrintQt.h"
#include "tests/ReceiptLines.h"
#include "tests/imagereading/DraftRows.h"

#include <gtest/gtest.h>

using namespace tallyra;
using namespace tallyra::imagereading;

namespace {

TEST(Vocabulary, FoldingMakesWidthKanaSpacesAndLookAlikesOne)
{
    // Each pair must fold to the same key: half-width katakana, hiragana for katakana, look-alike
    // kanji for kana, a space inside a name, full-width digits and letters, and small kana.
    const std::pair<const char16_t*, const char16_t*> same[] = {
        {u"ｺｰﾋｰ", u"コーヒー"}, {u"こーひー", u"コーヒー"}, {u"口ールパン", u"ロールパン"},
        {u"牛 乳", u"牛乳"},    {u"５００ｍｌ", u"500ml"},  {u"ｷｬﾍﾞﾂ", u"キヤベツ"},
        {u"カ一ド", u"力ード"},
    };
    for (const auto& [a, b] : same)
        EXPECT_EQ(foldedName(a), foldedName(b)) << QString::fromUtf16(a).toStdString();
    // Voiced marks survive folding, so パン and ハン stay apart.
    EXPECT_NE(foldedName(u"パン"), foldedName(u"ハン"));
}

Vocabulary vocabularyOf(std::initializer_list<const char16_t*> lines)
{
    ParseState st;
    ParseResults results;
    // Parsed with default Settings. Only the resulting item table is kept.
    ParseReceiptText(test::receiptLines(lines), Settings{}, st, results);
    return Vocabulary::fromItemTable(results.itemTable);
}

TEST(Vocabulary, CloseNamesTakeTheKnownSpellingAndLastCategory)
{
    // コーヒー is bought three times, the last time with no category, so its known category must be 外食
    // from the second. Each name is seen in one spelling only.
    const Vocabulary v = vocabularyOf(
        {u"スーパーみどり", u"2026/1/5", u"18:42", u"コーヒー /飲料 \\100",
         u"ロールパン /食品 \\150", u"トイレットペーパー /日用品 \\398", u"", u"スーパーみどり",
         u"2026/1/9", u"9:00", u"コーヒー /外食 \\300", u"コーヒー \\120"});
    const struct {
        const char16_t* read;
        const char16_t* name; // nullptr: unknown
        const char16_t* category;
    } items[] = {
        {u"ｺｰﾋｰ", u"コーヒー", u"外食"}, // the last category given, not the empty one
        {u"口ールパン", u"ロールパン", u"食品"},
        {u"トイレツトペーパ", u"トイレットペーパー", u"日用品"},
        {u"牛乳", nullptr, nullptr},
        {u"コーラ", nullptr, nullptr}, // short names must match once folded
    };
    for (const auto& c : items) {
        SCOPED_TRACE(QString::fromUtf16(c.read).toStdString());
        // knownItem gives nothing for a name never bought. コーラ is not taken as a near match to
        // コーヒー.
        const auto known = v.knownItem(QString::fromUtf16(c.read));
        ASSERT_EQ(known.has_value(), c.name != nullptr);
        if (!known)
            continue;
        EXPECT_EQ(known->name, QString::fromUtf16(c.name));
        EXPECT_EQ(known->category, QString::fromUtf16(c.category));
    }
    // A store read with one wrong character maps to the known store, and a store never seen gives
    // nothing.
    EXPECT_EQ(v.knownStore(u"スーパーみビり").value_or(QString()),
              QStringLiteral("スーパーみどり"));
    EXPECT_FALSE(v.knownStore(u"ドラッグはやし"));
}

TEST(Vocabulary, DraftWithKnownNamesReadsBack)
{
    const Vocabulary v = vocabularyOf(
        {u"八百屋", u"2026/1/5", u"9:00", u"きゅうり /野菜 \\100", u"お茶/緑茶 /飲料 \\120"});
    RecognisedPage page;
    int y = 0;
    // Boxes step 30 pixels down from y = 30, each 24 high. The amounts 98 + 130 + 198 make the
    // printed 426.
    for (const char16_t* line :
         {u"八百屋", u"2026/1/8 10:00", u"キユウリ 98", u"お茶 130", u"トマト 198", u"合計 ¥426"})
        page.lines.push_back({QString::fromUtf16(line), QRect(0, y += 30, 300, 24), 0.9, {}});
    // The vocabulary is passed by pointer: names as read are replaced by known spellings and take
    // their categories.
    const ReceiptDraft d = readReceiptLayout(page, &v);
    ASSERT_EQ(d.items.size(), 3u);
    EXPECT_EQ(d.items[0].name, QStringLiteral("きゅうり"));
    EXPECT_EQ(d.items[0].category, QStringLiteral("野菜"));
    // The text's "お茶/緑茶 /飲料" is read as お茶 of the category "緑茶 /飲料",
    // whose slash the draft cannot keep.
    EXPECT_EQ(d.items[1].name, QStringLiteral("お茶"));
    EXPECT_EQ(d.items[1].category, QStringLiteral("緑茶 ｜飲料"));
    EXPECT_TRUE(d.items[1].adjusted);
    EXPECT_EQ(d.items[2].name, QStringLiteral("トマト"));
    // トマト was never bought, so it keeps its name as read and gets no category.
    EXPECT_TRUE(d.items[2].category.isEmpty());
    EXPECT_TRUE(d.balances());
    EXPECT_TRUE(test::rowsOfDraft(d) == test::rowsReadBack(draftText(d)))
        << draftText(d).toStdString();
}

} // namespace
