// tallyra-cli addin-totals: the add-ins' reader, range and filter for scripts.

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

// 2003/5/11 is a Sunday. The 2003/5/10 rows stand at the end of the file.
const char* const Dat = "八百屋,2003/5/11,9:05,きゅうり,食品,100,\n"
                        "八百屋,2003/5/11,9:05,なす,食品,250,\n"
                        "魚屋,2003/5/12,18:30,鯵,魚,600,\n"
                        "薬局,2003/6/1,24:30,目薬,,98.5,\n"
                        ",,,前の明細,,40,\n"
                        "八百屋,2003/5/10,10:00,トマト,食品,300,\n";

// Each test gets a fresh temporary folder holding receipt.dat, written from Dat as CP932 with CR
// LF; totals() runs addin-totals on that file and returns the JSON it printed.
class AddinTotalsCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeBytes(dat(), cp932(QString::fromUtf8(Dat)));
    }
    QString dat() const { return dir.filePath(QStringLiteral("receipt.dat")); }
    // Writes the bytes exactly as given, with no code-page conversion, so JSON filters and
    // hand-made CP932 data can both be placed beside receipt.dat.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    QJsonObject totals(const QStringList& extra)
    {
        const tallyra::test::CliRun r = runCli(QStringList{"addin-totals", dat()} + extra);
        // EXPECT rather than ASSERT, so a failed run still returns; output that is not JSON then
        // becomes an empty object, and every field check fails on its default.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }
    QTemporaryDir dir;
};

TEST_F(AddinTotalsCli, AllRowsInDateOrder)
{
    const QJsonObject o = totals({});
    // Six rows are read, but the one with no store or date is skipped, which leaves five in the
    // range.
    EXPECT_EQ(o["rows"].toInt(), 6);
    EXPECT_EQ(o["skipped"].toInt(), 1);
    EXPECT_EQ(o["yearItems"].toArray(), QJsonArray{" 2003年"});
    EXPECT_EQ(o["monthItems"].toArray(), (QJsonArray{QJsonArray{"2003年5月", "2003/5/1"},
                                                     QJsonArray{"2003年6月", "2003/6/1"}}));
    EXPECT_EQ(o["rangeRows"].toInt(), 5);
    // 1348.5 = 100 + 250 + 600 + 98.5 + 300, without the skipped 40; with no filter nothing is
    // marked, so every filtered figure is 0.
    EXPECT_EQ(o["grandTotal"].toDouble(), 1348.5);
    EXPECT_EQ(o["filteredTotal"].toDouble(), 0);
    // Days come in date order, so the 2003/5/10 row from the end of the file leads; 5/11 sums its
    // two 9:05 rows, 100 + 250.
    EXPECT_EQ(o["daySums"].toArray(),
              (QJsonArray{QJsonArray{"2003/5/10", 300, 0}, QJsonArray{"2003/5/11", 350, 0},
                          QJsonArray{"2003/5/12", 600, 0}, QJsonArray{"2003/6/1", 98.5, 0}}));
    EXPECT_EQ(o["weekSums"].toArray(), (QJsonArray{1250, 0, 0, 98.5}));
    // Index 0 is Sunday: 2003/5/11 (350) and 2003/6/1, also a Sunday, (98.5) give 448.5.
    EXPECT_EQ(o["weekdaySums"].toArray()[0], (QJsonArray{448.5, 0}));
    EXPECT_EQ(o["hourSums"].toArray()[9], (QJsonArray{350, 0}));
    // Index 1, because the 2003/5/10 receipt sorts before this one.
    EXPECT_EQ(o["receiptSums"].toArray()[1], (QJsonArray{"八百屋", "2003/5/11", "9:05", 350, 0}));
    // 八百屋 has two receipts, 300 and 350: 350 is the larger, 325 is their mean and 2 is their
    // count.
    EXPECT_EQ(o["storeReceiptStats"].toArray()[0], (QJsonArray{"八百屋", 350, 0, 325, 0, 2}));
    EXPECT_EQ(o["marked"].toArray(), QJsonArray{});
}

// Whole amounts are written as integers, however many zeros they end with.
TEST_F(AddinTotalsCli, WholeAmountsAreWrittenAsIntegers)
{
    writeBytes(dat(), cp932("店,2003/5/11,9:05,車,車,2000000,\n店,2003/5/11,9:05,本,,0.5,\n"));
    const tallyra::test::CliRun r = runCli({"addin-totals", dat()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The raw output is searched because parsed JSON would hide how a number was written; 2000000
    // + 0.5 must keep its fraction.
    EXPECT_TRUE(r.out.contains("\"daySums\":[[\"2003/5/11\",2000000.5,0]]")) << r.out.constData();
    EXPECT_TRUE(r.out.contains("[\"車\",2000000,0]")) << r.out.constData();
}

TEST_F(AddinTotalsCli, RangeAndFilter)
{
    const QString filter =
        file("filter.json",
             R"({"stores": ["魚屋"], "weekdays": [0], "amountFrom": "", "items": ["トマト"]})");
    // 2003/05 keeps the four May rows, 300 + 100 + 250 + 600 = 1250; each matches some filter
    // entry, so the filtered total equals the range total.
    const QJsonObject o = totals({"--range", "2003/05", "--filter", filter});
    EXPECT_EQ(o["rangeRows"].toInt(), 4);
    EXPECT_EQ(o["grandTotal"].toDouble(), 1250);
    // Tomato (an item), the Sunday rows, the fish shop.
    EXPECT_EQ(o["marked"].toArray(), (QJsonArray{0, 1, 2, 3}));
    EXPECT_EQ(o["filteredTotal"].toDouble(), 1250);
    EXPECT_EQ(o["storeSums"].toArray()[1], (QJsonArray{"魚屋", 600, 600}));

    // A year with no rows still succeeds: the day list comes out empty, while hourSums keeps its
    // 24 slots.
    const QJsonObject empty = totals({"--range", "2004"});
    EXPECT_EQ(empty["rangeRows"].toInt(), 0);
    EXPECT_EQ(empty["daySums"].toArray(), QJsonArray{});
    EXPECT_EQ(empty["hourSums"].toArray().size(), 24);
    EXPECT_EQ(empty["grandTotal"].toDouble(), 0);
}

TEST_F(AddinTotalsCli, ErrorsAndTheirStatuses)
{
    struct Case {
        QStringList args;
        int status;
        const char* inMessage;
    };
    const QString missing = dir.filePath("none.dat");
    const QString shortLine = file("short.dat", cp932("a,2003/5/1,10:00,x,,1,\na,2003/5/1\n"));
    const QString noRows = file("empty.dat", cp932(",,,x,,1,\n\n"));
    const QString badJson = file("bad.json", "{\"hours\": [24]}");
    const QString notJson = file("not.json", "{hours");
    // Status 1 is a file that cannot be read, 3 a file with no usable row, and 2 a bad option or
    // filter; the empty message for 9999 matches any stderr.
    const Case cases[] = {
        {{"addin-totals", missing}, 1, "none.dat を読めません。"},
        {{"addin-totals", shortLine}, 1, "2 行目は項目が足りません"},
        {{"addin-totals", noRows}, 3, "データがありません。"},
        {{"addin-totals", dat(), "--filter", badJson}, 2, "\"hours\" の値が正しくありません。"},
        {{"addin-totals", dat(), "--filter", notJson}, 2, "JSON として読めません"},
        {{"addin-totals", dat(), "--range", "2003/13"}, 2, "--range"},
        // What is no year is refused, not taken for a year without rows.
        {{"addin-totals", dat(), "--range", "0"}, 2, "--range"},
        {{"addin-totals", dat(), "--range", "-1"}, 2, "--range"},
        {{"addin-totals", dat(), "--range", "99999"}, 2, "--range"},
        {{"addin-totals", dat(), "--range", "0/5"}, 2, "--range"},
        {{"addin-totals", dat(), "--range", "9999"}, 0, ""},
        {{"addin-totals"}, 2, "DATFILE"},
    };
    for (const Case& c : cases) {
        const tallyra::test::CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.inMessage))) << r.err.toStdString();
        // A failed run must leave standard output empty.
        if (c.status != 0) {
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
}

} // namespace
