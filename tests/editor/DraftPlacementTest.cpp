// Drafts from receipt images in the text: where they go, which line a point
// of the image is, and what the problems list says about them.

#include "tallyra/editor/DraftPlacement.h"

#include "tallyra/imagereading/DraftText.h"
#include "tests/PrintQt.h"

#include <gtest/gtest.h>

using namespace tallyra;
using namespace tallyra::imagereading;

namespace {

QStringList linesOf(const char* utf8)
{
    return QString::fromUtf8(utf8).split(u'\n');
}

TEST(DraftPlacement, DraftsGoBetweenReceiptsNeverIntoOne)
{
    const struct {
        const char* what;
        const char* text;
        int caret;
        DraftInsertion expected;
    } cases[] = {
        {"inside a receipt: before it",
         "A店\n1/1\nパン / 食品 \\100\n\nB店\n1/2\n牛乳 \\150",
         5,
         {4, false}},
        {"on its first line: before it", "A店\n1/1\nパン \\100\n\nB店", 0, {0, false}},
        {"on the empty line between: after it", "A店\n1/1\nパン \\100\n\nB店", 3, {4, false}},
        {"a line of spaces counts as empty", "A店\n  \nB店", 1, {2, false}},
        {"an empty text", "", 0, {0, false}},
        {"the empty last line under a receipt", "A店\nパン \\100\n", 2, {2, true}},
        {"the empty last line under an empty line", "A店\n\n", 2, {2, false}},
        {"a caret past the end is on the last line", "A店\nパン \\100", 9, {0, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DraftInsertion at = draftInsertionPoint(linesOf(c.text), c.caret);
        EXPECT_EQ(at.line, c.expected.line);
        EXPECT_EQ(at.breakBefore, c.expected.breakBefore);
    }
}

TEST(DraftPlacement, PointOnTheImageIsTheSmallestBoxHoldingIt)
{
    // An item's box holds its discount line's box.
    const std::vector<QRect> boxes = {QRect(0, 0, 100, 20), QRect(0, 30, 100, 50),
                                      QRect(0, 60, 100, 20), QRect()};
    EXPECT_EQ(boxAtPoint(boxes, QPoint(50, 10)), 0);
    EXPECT_EQ(boxAtPoint(boxes, QPoint(50, 40)), 1);
    EXPECT_EQ(boxAtPoint(boxes, QPoint(50, 70)), 2);
    EXPECT_EQ(boxAtPoint(boxes, QPoint(50, 25)), -1);
    EXPECT_EQ(boxAtPoint(boxes, QPoint(150, 10)), -1);

    EXPECT_EQ(fittedImageRect(QSize(100, 200), QSize(300, 300)), QRect(75, 0, 150, 300));
    EXPECT_EQ(fittedImageRect(QSize(400, 100), QSize(200, 300)), QRect(0, 125, 200, 50));
    EXPECT_EQ(fittedImageRect(QSize(), QSize(200, 300)), QRect());
}

// スーパーみどり, 2026/1/5 18:42: 牛乳 189 and パン 150, printed total `printed`.
ReceiptDraft draftOf(qint64 printed)
{
    ReceiptDraft d;
    d.store = QStringLiteral("スーパーみどり");
    d.storeBox = QRect(10, 10, 300, 40);
    d.date = QDate(2026, 1, 5);
    d.dateBox = QRect(10, 60, 300, 20);
    d.time = QTime(18, 42);
    d.timeBox = d.dateBox;
    d.items.push_back({QStringLiteral("牛乳"),
                       QStringLiteral("食品"),
                       189,
                       1,
                       0,
                       0.9,
                       QRect(10, 90, 300, 20),
                       false,
                       {}});
    d.items.push_back({QStringLiteral("パン"),
                       QStringLiteral("食品"),
                       150,
                       1,
                       0,
                       0.4,
                       QRect(10, 120, 300, 20),
                       false,
                       {}});
    d.printedTotal = printed;
    d.problems.push_back({QStringLiteral("読み取りに自信のない行です: パン"), d.items[1].box});
    if (!d.balances())
        d.problems.push_back({unbalancedMessage(printed, d.itemsTotal()), {}});
    return d;
}

struct Placed {
    QStringList text;
    PlacedDraft draft;
};

// `before` and `after` around the draft's lines, followed by its empty line.
Placed placed(const ReceiptDraft& d, const QStringList& before, const QStringList& after = {})
{
    QStringList written = draftText(d).split(QStringLiteral("\r\n"));
    written.removeLast(); // the end of its empty line
    Placed p;
    p.text = before + written + after;
    p.draft.draft = &d;
    for (qsizetype i = 0; i + 1 < written.size(); ++i) {
        p.draft.lines.push_back(int(before.size() + i));
        p.draft.edited.push_back(false);
    }
    return p;
}

QStringList messagesOnLines(const std::vector<TextProblem>& problems)
{
    QStringList out;
    for (const TextProblem& p : problems)
        out << QString::number(p.line) + u' ' + p.message;
    return out;
}

TEST(DraftPlacement, ProblemsOfADraftStandOnItsLines)
{
    const QStringList earlier = {QStringLiteral("八百屋"), QStringLiteral("2026/1/4"),
                                 QStringLiteral("大根 / 食品 \\100"), QString()};
    // Items 339 against a printed 369: thirty yen short.
    const ReceiptDraft unbalanced = draftOf(369);
    Placed p = placed(unbalanced, earlier);
    EXPECT_EQ(messagesOnLines(listDraftProblems(p.text, {p.draft}, Settings{})),
              QStringList({QStringLiteral("4 合計 369円 と一致しません（差 -30円）"),
                           QStringLiteral("8 読み取りに自信のない行です: パン")}));

    // The user types the missing item in: the lines add up, whatever the reading said.
    p.text.insert(9, QStringLiteral("卵 / 食品 \\30"));
    EXPECT_EQ(messagesOnLines(listDraftProblems(p.text, {p.draft}, Settings{})),
              QStringList({QStringLiteral("8 読み取りに自信のない行です: パン")}));

    // A line the user changed is checked: its reading's doubt goes.
    p.draft.edited.back() = true;
    EXPECT_TRUE(listDraftProblems(p.text, {p.draft}, Settings{}).empty());

    // A line the draft left out stands with the draft line nearest it on
    // the image: a refused discount under パン.
    ReceiptDraft refused = draftOf(339);
    refused.problems.push_back(
        {QStringLiteral("値引 500円 が上の品目より大きいため入れていません。"),
         QRect(10, 145, 300, 20)});
    const Placed r = placed(refused, earlier);
    EXPECT_EQ(
        messagesOnLines(listDraftProblems(r.text, {r.draft}, Settings{})),
        QStringList({QStringLiteral("8 読み取りに自信のない行です: パン"),
                     QStringLiteral("8 値引 500円 が上の品目より大きいため入れていません。")}));

    // A draft whose lines are all gone has nothing to say.
    std::fill(p.draft.lines.begin(), p.draft.lines.end(), -1);
    EXPECT_TRUE(listDraftProblems(p.text, {p.draft}, Settings{}).empty());
}

TEST(DraftPlacement, DraftRepeatingAReceiptOfTheTextIsListed)
{
    const ReceiptDraft d = draftOf(339);
    // The same receipt typed by hand, with the time written another way.
    const QStringList typed = {
        QStringLiteral("スーパーみどり"),    QStringLiteral("2026/1/5"),   QStringLiteral("18:42"),
        QStringLiteral("牛乳 / 食品 \\189"), QStringLiteral("パン \\150"), QString()};
    Placed p = placed(d, typed);
    const QString repeated = QString::number(6) + u' ' + repeatedReceiptMessage();
    EXPECT_TRUE(
        messagesOnLines(listDraftProblems(p.text, {p.draft}, Settings{})).contains(repeated));

    // Another total, date or store is another receipt.
    for (const char* other : {"パン \\151", "2026/1/6", "スーパーあお"}) {
        SCOPED_TRACE(other);
        QStringList changed = typed;
        const QString line = QString::fromUtf8(other);
        changed[line.startsWith(u'パ') ? 4 : line.startsWith(u'2') ? 1 : 0] = line;
        Placed q = placed(d, changed);
        EXPECT_FALSE(
            messagesOnLines(listDraftProblems(q.text, {q.draft}, Settings{})).contains(repeated));
    }

    // The same image read twice: both drafts are listed.
    const ReceiptDraft again = draftOf(339);
    Placed first = placed(d, {});
    Placed second = placed(again, first.text);
    second.draft.draft = &again;
    const QStringList both =
        messagesOnLines(listDraftProblems(second.text, {first.draft, second.draft}, Settings{}));
    EXPECT_TRUE(both.contains(QStringLiteral("0 ") + repeatedReceiptMessage()));
    EXPECT_TRUE(both.contains(QStringLiteral("6 ") + repeatedReceiptMessage()));
}

} // namespace
