#include "LineReadingCache.h"

#include "PrintQt.h"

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
           same(a.amount, b.amount) && same(a.quantity, b.quantity) &&
           same(a.taxLabel, b.taxLabel);
}

struct Editor {
    QStringList lines;
    Settings settings;
    LineReadingCache cache{{[this] { return int(lines.size()); },
                            [this](int i) { return lines.at(i); }},
                           settings};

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
        for (int i = 0; i < lines.size(); ++i)
            ASSERT_TRUE(sameReading(cache.reading(i), whole.lines[std::size_t(i)]))
                << what << ": line " << i << " \"" << lines.at(i).toStdString() << "\" in\n"
                << lines.join(u'|').toStdString();
    }
};

TEST(LineReadingCache, AChangeRereadsOnlyItsReceipt)
{
    Editor e;
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"きゅうり \\100"_qs, u""_qs,
            u"魚屋"_qs,   u"2003/5/12"_qs, u"10:00"_qs, u"鯵 \\98"_qs,       u""_qs,
            u"肉屋"_qs,   u"2003/5/13"_qs, u"11:00"_qs, u"豚 \\300"_qs});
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
    const QStringList pieces = {u""_qs,         u"八百屋"_qs,       u"2003/5/11"_qs,
                                u"9:05"_qs,     u"きゅうり /食品 \\100 *2"_qs, u"値引き -\\20"_qs,
                                u"パン 150"_qs, u"給料 \\2000"_qs, u"メモ"_qs,
                                u"25:99"_qs,    u"x \\"_qs};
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

TEST(LineReadingCache, CommentsMakeEveryChangeReadTheWholeText)
{
    Editor e;
    e.settings.commentA = QStringLiteral("{");
    e.settings.commentB = QStringLiteral("}");
    e.load({u"八百屋"_qs, u"2003/5/11"_qs, u"9:05"_qs, u"{ 特売"_qs, u""_qs, u"でした }"_qs,
            u"きゅうり \\100"_qs});
    e.expectSameAsWholeReading("comment across a blank line");
    EXPECT_TRUE(e.cache.readsWholeText());
    e.edit(5, 1, {u"でした"_qs});
    e.expectSameAsWholeReading("comment left open");
}

} // namespace
