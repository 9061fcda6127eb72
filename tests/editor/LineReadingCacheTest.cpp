#include "tallyra/editor/LineReadingCache.h"
#include "tallyra/parser/ParseText.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

using namespace tallyra;

namespace {

bool sameReading(const LineReading& a, const LineReading& b)
{
    const auto same = [](LineSpan x, LineSpan y) {
        return x.start == y.start && x.length == y.length;
    };
    return a.role == b.role && same(a.name, b.name) && same(a.category, b.category) &&
           same(a.amount, b.amount) && same(a.quantity, b.quantity) && same(a.taxLabel, b.taxLabel);
}

struct Editor {
    QStringList lines;
    Settings settings;
    LineReadingCache cache{
        {[this] { return int(lines.size()); }, [this](int i) { return lines.at(i); }}, settings};

    void load(QStringList text)
    {
        lines = std::move(text);
        cache.reset();
    }

    // Replaces lines [first, first + removed) with `added`, as an edit does.
    std::pair<int, int> edit(int first, int removed, const QStringList& added)
    {
        for (int i = 0; i < removed; ++i)
            lines.removeAt(first);
        for (int i = 0; i < added.size(); ++i)
            lines.insert(first + i, added[i]);
        return cache.linesChanged(first, removed, int(added.size()));
    }

    // Every line as a reading of the whole text gives it.
    void expectSameAsWholeReading(const char* what)
    {
        const TextReading whole = ReadTextLines(lines.join(QStringLiteral("\r\n")), settings);
        ASSERT_EQ(whole.lines.size(), std::size_t(lines.size())) << what;
        for (int i = 0; i < lines.size() && !testing::Test::HasFatalFailure(); ++i)
            expectLine(i, whole, what);
    }

    bool readsToTheEnd() const
    {
        ParseState st;
        ParseResults results;
        return ParseReceiptText(lines.join(QStringLiteral("\r\n")), settings, st, results).complete;
    }

    // One line as a reading of the whole text gives it.
    void expectLineAsWholeReading(int i, const char* what)
    {
        expectLine(i, ReadTextLines(lines.join(QStringLiteral("\r\n")), settings), what);
    }

    void expectLine(int i, const TextReading& whole, const char* what)
    {
        ASSERT_TRUE(sameReading(cache.reading(i), whole.lines[std::size_t(i)]))
            << what << ": line " << i << " \"" << lines.at(i).toStdString() << "\" in\n"
            << lines.join(u'|').toStdString();
    }
};

TEST(LineReadingCache, AChangeRereadsOnlyItsReceipt)
{
    Editor e;
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"きゅうり \\100"_qs, u""_qs, u"魚屋"_qs,
            u"2003/5/12"_qs, u"10:00"_qs, u"鯵 \\98"_qs, u""_qs, u"肉屋"_qs, u"2003/5/13"_qs,
            u"11:00"_qs, u"豚 \\300"_qs});
    e.expectSameAsWholeReading("first reading");
    // Typing in the middle receipt re-reads it and the blank line after it.
    EXPECT_EQ(e.edit(8, 1, {u"鯵 \\980"_qs}), std::pair(5, 9));
    e.expectSameAsWholeReading("typed in an item");
    // An item line typed at a block's start becomes its store line once a
    // date and a time follow it.
    e.edit(4, 1, {u""_qs, u"パン 150"_qs, u"2003/5/11"_qs, u""_qs});
    e.expectSameAsWholeReading("new receipt without time");
    EXPECT_EQ(e.cache.reading(5).role, LineRole::Unread);
    e.edit(7, 0, {u"9:30"_qs});
    e.expectSameAsWholeReading("time added");
    EXPECT_EQ(e.cache.reading(5).role, LineRole::Store);
    EXPECT_FALSE(e.cache.readsWholeText());
}

// Random edits, after each of which the kept readings must be exactly those
// of reading the whole text anew.
TEST(LineReadingCache, RandomEditsKeepEveryLineAsTheWholeTextReadsIt)
{
    const QStringList pieces = {u""_qs,
                                u"八百屋"_qs,
                                u"2003/5/11"_qs,
                                u"9:05"_qs,
                                u"きゅうり /食品 \\100 *2"_qs,
                                u"値引き -\\20"_qs,
                                u"パン 150"_qs,
                                u"給料 \\2000"_qs,
                                u"メモ"_qs,
                                u"25:99"_qs,
                                u"x \\"_qs};
    QRandomGenerator rng(20261213);
    for (int round = 0; round < 30; ++round) {
        Editor e;
        QStringList start;
        for (int i = 0; i < 12; ++i)
            start << pieces[rng.bounded(int(pieces.size()))];
        e.load(start);
        e.expectSameAsWholeReading("start");
        for (int step = 0; step < 40; ++step) {
            const int first = rng.bounded(int(e.lines.size()));
            const int removed = std::min(rng.bounded(3), int(e.lines.size()) - first);
            QStringList added;
            for (int k = rng.bounded(3); k > 0; --k)
                added << pieces[rng.bounded(int(pieces.size()))];
            if (int(e.lines.size()) - removed + int(added.size()) == 0)
                added << u""_qs; // an editor always holds one line
            e.edit(first, removed, added);
            e.expectSameAsWholeReading("after an edit");
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

// A change it was not told of, or told wrongly, makes it start again rather
// than read past its lines.
TEST(LineReadingCache, ChangesOutOfStepStartAgain)
{
    Editor e;
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"きゅうり \\100"_qs});
    e.lines << u""_qs << u"魚屋"_qs;
    e.expectSameAsWholeReading("two lines added unseen");
    e.lines.removeLast();
    EXPECT_EQ(e.cache.linesChanged(4, 3, 1), std::pair(0, 4));
    e.expectSameAsWholeReading("told of more lines than there were");
    EXPECT_EQ(int(e.cache.reading(99).role), int(LineRole::Unread));
}

TEST(LineReadingCache, ACommentAcrossABlankLineIsReadWithItsReceipts)
{
    Editor e;
    e.settings.commentA = QStringLiteral("{");
    e.settings.commentB = QStringLiteral("}");
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"{ 特売"_qs, u""_qs, u"でした }"_qs,
            u"きゅうり \\100"_qs});
    e.expectSameAsWholeReading("comment across a blank line");
    e.edit(5, 1, {u"でした"_qs});
    e.expectSameAsWholeReading("comment left open");
    EXPECT_FALSE(e.cache.readsWholeText());
}

// Typing into a text with comments re-reads the receipt typed in, or down
// from the comment it may open or close, and keeps every line as the whole
// text reads it.
TEST(LineReadingCache, EditsAroundCommentsAndTheCarryOverLine)
{
    Editor e;
    e.settings.commentA = QStringLiteral("「");
    e.settings.commentB = QStringLiteral("」");
    e.load({u"八百屋"_qs,
            u"2003/5/11"_qs,
            u"9:05"_qs,
            u"きゅうり /食品 \\100 「特売」"_qs,
            u"「ここから"_qs,
            u"メモ」"_qs,
            u""_qs,
            u"魚屋"_qs,
            u"2003/5/12"_qs,
            u"10:00"_qs,
            u"鯵 \\98"_qs,
            u""_qs,
            u"肉屋"_qs,
            u"2003/5/13"_qs,
            u"11:00"_qs,
            u"豚 \\300"_qs,
            u""_qs,
            u"パン屋"_qs,
            u"2003/5/14"_qs,
            u"12:00"_qs,
            u"食パン \\150"_qs});
    e.expectSameAsWholeReading("first reading");

    EXPECT_EQ(e.edit(4, 1, {u"「ここからです"_qs}), std::pair(0, 6));
    e.expectSameAsWholeReading("typed inside a comment");
    EXPECT_EQ(e.edit(10, 1, {u"鯵 \\980"_qs}), std::pair(7, 11));
    e.expectSameAsWholeReading("typed in the receipt below");

    e.edit(5, 1, {u"メモ"_qs});
    e.expectSameAsWholeReading("closing mark taken away: the comment stays open");
    e.edit(10, 1, {u"鯵 \\980」"_qs});
    e.expectSameAsWholeReading("a closing mark further down takes in a receipt");
    EXPECT_NE(e.cache.reading(7).role, LineRole::Store);
    e.edit(14, 1, {u"11:00 /食品 「"_qs});
    e.expectSameAsWholeReading("an opening mark left open");
    e.edit(19, 1, {u"12:00」"_qs});
    e.expectSameAsWholeReading("closed two receipts further down");
    e.edit(4, 1, {u"ここからです"_qs});
    e.expectSameAsWholeReading("opening mark taken away");
    EXPECT_EQ(e.cache.reading(7).role, LineRole::Store);

    e.edit(0, 0, {u"繰り越し \\100"_qs});
    e.expectSameAsWholeReading("carry-over line added at the top");
    EXPECT_EQ(e.cache.reading(0).role, LineRole::CarryOver);
    e.edit(22, 0, {u"繰り「先月の」越し \\50"_qs});
    e.expectSameAsWholeReading("a later one, spelt across a comment");
    e.edit(0, 1, {});
    e.expectSameAsWholeReading("the first one taken away");
    EXPECT_EQ(e.cache.reading(21).role, LineRole::CarryOver);
    e.edit(4, 0, {u"繰り越し \\100"_qs});
    e.expectSameAsWholeReading("carry-over line added above it");
    EXPECT_EQ(e.cache.reading(22).role, LineRole::Item);
    EXPECT_FALSE(e.cache.readsWholeText());
}

// Once the comment left open is closed, the next opening mark below is the
// one left open, and a closing mark typed further down closes that one.
TEST(LineReadingCache, ClosingTheOpenCommentLeavesTheNextOneOpen)
{
    Editor e;
    e.settings.commentA = QStringLiteral("「");
    e.settings.commentB = QStringLiteral("」");
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"「メモ"_qs, u""_qs, u"魚屋"_qs,
            u"2003/5/12"_qs, u"10:00"_qs, u"鯵 \\98 「特売"_qs, u""_qs, u"肉屋"_qs, u"2003/5/13"_qs,
            u"11:00"_qs, u"豚 \\300"_qs});
    e.expectSameAsWholeReading("first reading");
    EXPECT_EQ(e.edit(3, 1, {u"「メモ」"_qs}), std::pair(0, 4));
    e.expectSameAsWholeReading("the first comment closed");
    e.edit(13, 1, {u"豚 \\300」"_qs});
    e.expectSameAsWholeReading("the second one closed far below it");
    EXPECT_EQ(e.cache.reading(10).role, LineRole::Comment);
}

// Random edits to texts with comments and carry-over lines, checking some
// lines after each and every line at the end, for one-character marks,
// longer ones and a mark that both opens and closes.
TEST(LineReadingCache, RandomEditsWithCommentsKeepEveryLineAsTheWholeTextReadsIt)
{
    const QStringList pieces = {u""_qs,
                                u""_qs,
                                u"八百屋"_qs,
                                u"2003/5/11"_qs,
                                u"9:05"_qs,
                                u"きゅうり /食品 \\100 *2"_qs,
                                u"値引き -\\20"_qs,
                                u"「メモ"_qs,
                                u"メモ」"_qs,
                                u"パン「袋」 /食品 \\150"_qs,
                                u"「特売」"_qs,
                                u"繰り越し \\100"_qs,
                                u"繰り「x」越し \\5"_qs,
                                u"給料 \\2000"_qs};
    const QStringList typed = {u"「"_qs,    u"」"_qs,       u"x"_qs,
                               u"\\100"_qs, u"繰り越し"_qs, u"2003/5/1"_qs};
    const struct {
        const char16_t* open;
        const char16_t* close;
    } marks[] = {{u"「", u"」"}, {u"/*", u"*/"}, {u"|", u"|"}};
    for (const auto& m : marks) {
        const auto withMarks = [&](QString s) {
            return s.replace(u'「', QString::fromUtf16(m.open))
                .replace(u'」', QString::fromUtf16(m.close));
        };
        QRandomGenerator rng(20261214);
        for (int round = 0; round < 40; ++round) {
            Editor e;
            e.settings.commentA = QString::fromUtf16(m.open);
            e.settings.commentB = QString::fromUtf16(m.close);
            QStringList start;
            for (int i = 0; i < 16; ++i)
                start << withMarks(pieces[rng.bounded(int(pieces.size()))]);
            e.load(start);
            for (int step = 0; step < 40; ++step) {
                const int line = rng.bounded(int(e.lines.size()));
                QString text = e.lines.at(line);
                switch (rng.bounded(3)) {
                case 0: { // lines replaced
                    const int removed = std::min(rng.bounded(3), int(e.lines.size()) - line);
                    QStringList added;
                    for (int k = rng.bounded(3); k > 0; --k)
                        added << withMarks(pieces[rng.bounded(int(pieces.size()))]);
                    if (int(e.lines.size()) - removed + int(added.size()) == 0)
                        added << u""_qs; // an editor always holds one line
                    e.edit(line, removed, added);
                    break;
                }
                case 1: // typed into a line
                    text.insert(rng.bounded(int(text.size()) + 1),
                                withMarks(typed[rng.bounded(int(typed.size()))]));
                    e.edit(line, 1, {text});
                    break;
                default: // a character taken out
                    if (!text.isEmpty())
                        text.remove(rng.bounded(int(text.size())), 1);
                    e.edit(line, 1, {text});
                    break;
                }
                // Now and then every line; else one, so that the lines read
                // stop short of the end of the text. (Typing may make a
                // quantity of over 100,000 units, where the reader stops for
                // good; the cache does not follow that.)
                if (!e.readsToTheEnd()) {
                } else if (rng.bounded(4) == 0) {
                    e.expectSameAsWholeReading("after an edit");
                } else {
                    e.expectLineAsWholeReading(rng.bounded(int(e.lines.size())), "after an edit");
                }
                if (testing::Test::HasFatalFailure())
                    return;
            }
            if (e.readsToTheEnd())
                e.expectSameAsWholeReading("at the end");
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

// The reader takes out no more than 30,000 comments, leaving the rest in:
// past that many closing marks every change reads the whole text. (Only the
// telling line is compared: a reading of this text takes half a second.)
TEST(LineReadingCache, PastTheCommentLimitTheWholeTextIsRead)
{
    Editor e;
    e.settings.commentA = QStringLiteral("「");
    e.settings.commentB = QStringLiteral("」");
    QStringList text(1000, QStringLiteral("「」").repeated(30));
    text << u""_qs << u"八百屋"_qs << u"2003/5/11"_qs << u"9:05"_qs << u"「c"_qs << u""_qs
         << u"きゅうり \\100 d」"_qs;
    e.load(text);
    EXPECT_TRUE(e.cache.readsWholeText());
    EXPECT_EQ(e.cache.reading(1006).role, LineRole::Item);
    e.edit(0, 1, {QStringLiteral("「」").repeated(29)});
    EXPECT_FALSE(e.cache.readsWholeText());
    EXPECT_EQ(e.cache.reading(1006).role, LineRole::Comment);
}

} // namespace
