// tallyra-cli prices: an item's rows and stores, and the two spans' price
// changes, against figures worked out by hand from the text below.

#include "tests/TestFiles.h"
#include "tests/cli/CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using tallyra::test::cp932;
using tallyra::test::runCli;
using tallyra::test::writeBytes;

// Three spellings of one egg item; a receipt dated 2024/2/30 (two rows
// skipped); 2024/12/1 standing after 2025/3/1 in the file; two スーパー
// receipts of 2025/3/1; 無料券 costing 0 after its discount in the earlier
// span; パン and ﾊﾟﾝ only in the recent span.
const char* const Text = "スーパー\n2023/3/2\n10:00\n卵 10個入 \\1000\n\n"
                         "スーパー\n2023/3/3\n10:00\n卵 10個入 \\200\n牛乳 \\150\nりんご \\100\n\n"
                         "八百屋\n2023/6/1\n11:00\nみかん \\200\n無料券 \\100\n値引き -\\100\n"
                         "高級肉 \\20000\n\n"
                         "八百屋\n2024/2/29\n11:00\n卵10個入 \\220\n牛乳 \\170\n\n"
                         "コンビニ\n2024/3/1\n12:00\n卵　１０個入 \\220\n\n"
                         "コンビニ\n2024/2/30\n12:00\n卵 10個入 \\5\n牛乳 \\5\n\n"
                         "八百屋\n2024/3/2\n11:00\n卵10個入 \\250\n牛乳 \\180\nパン \\120\n\n"
                         "スーパー\n2025/3/1\n10:00\n卵 10個入 \\270\n牛乳 \\200\nりんご \\90\n"
                         "みかん \\237.5\n無料券 \\10\n高級肉 \\19999\nﾊﾟﾝ \\130\n\n"
                         "スーパー\n2024/12/1\n10:00\n牛乳 \\150\n\n"
                         "八百屋\n2025/3/2\n11:00\n卵 10個入 \\1000\n\n"
                         "スーパー\n2025/3/1\n18:00\n卵 10個入 \\260\n牛乳 \\210\n";

// Stores by lowest amount: スーパー 200; コンビニ and 八百屋 both 220, in
// code-point order (U+30B3 before U+516B). スーパー's last is the later of
// its two 2025/3/1 rows; 八百屋's the 2025/3/2 row.
const char* const EggJson = R"({
    "rows": [
        {"date": "2023/3/2", "store": "スーパー", "amount": 1000},
        {"date": "2023/3/3", "store": "スーパー", "amount": 200},
        {"date": "2024/2/29", "store": "八百屋", "amount": 220},
        {"date": "2024/3/1", "store": "コンビニ", "amount": 220},
        {"date": "2024/3/2", "store": "八百屋", "amount": 250},
        {"date": "2025/3/1", "store": "スーパー", "amount": 270},
        {"date": "2025/3/2", "store": "八百屋", "amount": 1000},
        {"date": "2025/3/1", "store": "スーパー", "amount": 260}
    ],
    "stores": [
        {"store": "スーパー", "rows": 4, "min": 200, "max": 1000, "last": 260, "lastDate": "2025/3/1"},
        {"store": "コンビニ", "rows": 1, "min": 220, "max": 220, "last": 220, "lastDate": "2024/3/1"},
        {"store": "八百屋", "rows": 3, "min": 220, "max": 1000, "last": 1000, "lastDate": "2025/3/2"}
    ],
    "total": 3420,
    "skipped": 2
})";

// to 2025/3/1: from 2023/3/3, earlier span 2023/3/3 .. 2024/3/1 (with the
// leap day), recent 2024/3/2 .. 2025/3/1.
//  卵: earlier 200 220 220 -> 220; recent 250 270 260 -> 260; 40/220 = 0.181818
//  牛乳: earlier 150 170 -> 160; recent 180 200 150 210 -> 190; 30/160 = 0.1875
//  みかん: 200 -> 237.5; 37.5/200 = 0.1875, before 牛乳 by code point
//  高級肉: 20000 -> 19999; -0.00005, half away from zero: -0.0001
//  りんご: 100 -> 90; -0.1.  無料券: earlier 0, no change, last.
// basket: recent rows of the items with a change 237.5 + 740 + 780 + 19999
//  + 90 = 21846.5 against 200 + 4*160 + 3*220 + 20000 + 100 = 21600:
//  246.5 / 21600 = 0.0114120
const char* const ChangesJson = R"({
    "from": "2023/3/3",
    "to": "2025/3/1",
    "items": [
        {"item": "みかん", "earlier": 200, "recent": 237.5, "change": 0.1875},
        {"item": "牛乳", "earlier": 160, "recent": 190, "change": 0.1875},
        {"item": "卵 10個入", "earlier": 220, "recent": 260, "change": 0.1818},
        {"item": "高級肉", "earlier": 20000, "recent": 19999, "change": -0.0001},
        {"item": "りんご", "earlier": 100, "recent": 90, "change": -0.1},
        {"item": "無料券", "earlier": 0, "recent": 10}
    ],
    "basket": 0.0114,
    "skipped": 2
})";

class PricesCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeBytes(text(), cp932(QString::fromUtf8(Text)));
    }
    QString text() const { return dir.filePath(QStringLiteral("input.txt")); }
    QJsonObject prices(const QStringList& options)
    {
        const tallyra::test::CliRun r = runCli(QStringList{"prices", text()} + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }
    static QJsonObject json(const char* utf8)
    {
        return QJsonDocument::fromJson(QByteArray(utf8)).object();
    }
    QTemporaryDir dir;
};

TEST_F(PricesCli, AnItemByAnyOfItsSpellings)
{
    for (const char* name : {"卵10個入", "卵 10個入", "卵　１０個入"}) {
        SCOPED_TRACE(name);
        QJsonObject expected = json(EggJson);
        expected.insert(QStringLiteral("item"), QString::fromUtf8(name)); // as given
        EXPECT_EQ(prices({"--item", QString::fromUtf8(name)}), expected);
    }
}

TEST_F(PricesCli, HalfWidthKatakanaIsTheFullWidthItem)
{
    EXPECT_EQ(prices({"--item", "パン"}), json(R"({
        "item": "パン",
        "rows": [{"date": "2024/3/2", "store": "八百屋", "amount": 120},
                 {"date": "2025/3/1", "store": "スーパー", "amount": 130}],
        "stores": [{"store": "八百屋", "rows": 1, "min": 120, "max": 120, "last": 120, "lastDate": "2024/3/2"},
                   {"store": "スーパー", "rows": 1, "min": 130, "max": 130, "last": 130, "lastDate": "2025/3/1"}],
        "total": 250,
        "skipped": 2})"));
}

TEST_F(PricesCli, NoMatchingItemGivesEmptyLists)
{
    EXPECT_EQ(prices({"--item", "卵"}),
              json(R"({"item": "卵", "rows": [], "stores": [], "total": 0, "skipped": 2})"));
}

TEST_F(PricesCli, ChangesOverTheTwoSpans)
{
    EXPECT_EQ(prices({"--changes", "--to", "2025/3/1"}), json(ChangesJson));
    // In positional digits, as people read a change.
    const tallyra::test::CliRun r = runCli({"prices", text(), "--changes", "--to", "2025/3/1"});
    EXPECT_TRUE(r.out.contains("\"change\": -0.0001\n")) << r.out.constData();
}

// Without --to the spans end on the latest date of any row, 2025/3/2:
// from 2023/3/4, so the 2023/3/3 rows fall out.
TEST_F(PricesCli, ChangesEndOnTheLatestDateByDefault)
{
    const QJsonObject o = prices({"--changes"});
    EXPECT_EQ(o["to"].toString(), QStringLiteral("2025/3/2"));
    EXPECT_EQ(o["from"].toString(), QStringLiteral("2023/3/4"));
    // 卵: earlier (2023/3/4 .. 2024/3/2) 220 220 250 -> 220; recent 270 1000
    // 260 -> 270; 50/220 = 0.227272, the largest rise. りんご's earlier row
    // of 2023/3/3 is out: it is listed no more.
    const QJsonArray items = o["items"].toArray();
    EXPECT_EQ(items.at(0).toObject(),
              json(R"({"item": "卵 10個入", "earlier": 220, "recent": 270, "change": 0.2273})"));
    for (const QJsonValue& item : items)
        EXPECT_NE(item.toObject()["item"].toString(), QStringLiteral("りんご"));
}

TEST_F(PricesCli, AmountsAreAfterTheTaxPass)
{
    const QString ini = dir.filePath(QStringLiteral("receipt.ini"));
    writeBytes(
        ini,
        cp932(QStringLiteral(
            "[setting]\ncommentA=「\ncommentB=」\ntaxcancel1=内税\ntaxcancel2=非課税\ntax=10\n")));
    const QJsonObject o = prices({"--item", "りんご", "--ini", ini});
    EXPECT_EQ(o["total"].toDouble(), 209); // 110 + 99
}

// Sums are rounded to 2 decimals: 0.1 + 0.2 is 0.3, not 0.30000000000000004.
TEST_F(PricesCli, TheTotalIsRoundedToCents)
{
    writeBytes(text(), cp932(QStringLiteral("店\n2024/1/1\nガム \\0.1\nガム \\0.2\n")));
    const tallyra::test::CliRun r = runCli({"prices", text(), "--item", "ガム"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("\"total\": 0.3,\n")) << r.out.constData();
}

// Rows, but none with a calendar date: no span to compare, said as nulls.
TEST_F(PricesCli, NoCalendarDateLeavesTheSpansNull)
{
    writeBytes(text(), cp932(QStringLiteral("店\n2024/2/30\n茶 \\100\n")));
    EXPECT_EQ(prices({"--changes"}), json(R"({"from": null, "to": null, "items": [],
                                             "basket": null, "skipped": 1})"));
}

TEST_F(PricesCli, ExitStatuses)
{
    const struct {
        QStringList options;
        int status;
    } cases[] = {
        {{"--item", "卵", "--changes"}, 2},        {{}, 2},
        {{"--changes", "--to", "2024/2/30"}, 2},   {{"--changes", "--to", "3月1日"}, 2},
        {{"--item", "卵", "--to", "2025/3/1"}, 2}, {{"--changes", "--to", "2030/1/1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        EXPECT_EQ(runCli(QStringList{"prices", text()} + c.options).exitCode, c.status);
    }
    writeBytes(text(), cp932(QStringLiteral("店だけ\n")));
    const tallyra::test::CliRun empty = runCli({"prices", text(), "--changes"});
    EXPECT_EQ(empty.exitCode, 3);
    EXPECT_TRUE(empty.out.isEmpty());
}

} // namespace
