// tallyra-cli quartan: Quartan's five views of a three-month window for scripts.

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

// December 2000 to February 2001. 2001/1/1 is a Monday; the empty
// category of February is met first walking back from the newest row.
const char* const Dat = "店,2000/12/31,10:00,品,食品,10,\n"
                        "店,2001/1/1,9:00,品,食品,200,\n"
                        "店,2001/1/1,9:00,品,,100,\n"
                        "店,2001/1/31,18:00,品,日用品,1000,\n"
                        "店,2001/2/5,12:00,品,日用品,10000,\n"
                        "店,2001/2/5,12:00,品,,20000.5,\n";

// Before each test the fixture writes Dat into a fresh temporary folder as code page 932 bytes.
// views() then runs quartan on that file with the extra arguments and returns stdout parsed as one
// JSON object.
class QuartanCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion here ends the test before anything is written into a folder that does
        // not exist.
        ASSERT_TRUE(dir.isValid());
        writeBytes(dat(), cp932(QString::fromUtf8(Dat)));
    }
    QString dat() const { return dir.filePath(QStringLiteral("receipt.dat")); }
    // A nonzero exit is reported with stderr but does not stop the test. Output that does not
    // parse then gives an empty object, so the checks after it fail on missing keys.
    QJsonObject views(const QStringList& extra)
    {
        const tallyra::test::CliRun r = runCli(QStringList{"quartan", dat()} + extra);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }
    QTemporaryDir dir;
};

TEST_F(QuartanCli, TheLastMonthsViews)
{
    const QJsonObject o = views({});
    EXPECT_EQ(o["term"].toString(), QStringLiteral("2000/12/31～2001/2/5"));
    EXPECT_EQ(o["monthItems"].toArray(), (QJsonArray{"2000年12月", "2001年01月", "2001年02月"}));
    EXPECT_EQ(o["selected"].toString(), QStringLiteral("2001年02月"));
    EXPECT_FALSE(o.contains("message"));
    const QJsonObject v = o["views"].toObject();
    // Traced from Dat: December is 10, January 200 + 100 + 1000 = 1300, and February 10000 +
    // 20000.5 = 30000.5.
    EXPECT_EQ(v["1"].toObject()["monthSum"].toArray(), (QJsonArray{10, 1300, 30000.5}));

    const QJsonArray days = v["2"].toObject()["daySum"].toArray();
    // There are thirty-two entries indexed by day of month, with index 0 unused, and each is a
    // triple for the three months. Day 1 holds January's 200 + 100, and day 31 holds December's 10
    // and January's 1000, since February has no 31st.
    ASSERT_EQ(days.size(), 32);
    EXPECT_EQ(days[0].toArray(), (QJsonArray{0, 0, 0}));
    EXPECT_EQ(days[1].toArray(), (QJsonArray{0, 300, 0}));
    EXPECT_EQ(days[5].toArray(), (QJsonArray{0, 0, 30000.5}));
    EXPECT_EQ(days[31].toArray(), (QJsonArray{10, 1000, 0}));

    const QJsonObject categories = v["3"].toObject();
    EXPECT_EQ(categories["monthSum"].toArray(), (QJsonArray{10, 1300, 30000.5}));
    // Categories follow the order met walking back from the newest row: February's unnamed 20000.5
    // comes first, then 日用品, then January's 食品.
    EXPECT_EQ(categories["categories"].toArray(), (QJsonArray{"(未分類)", "日用品", "食品"}));
    EXPECT_EQ(categories["catSum"].toArray(),
              (QJsonArray{QJsonArray{0, 100, 20000.5}, QJsonArray{0, 1000, 10000},
                          QJsonArray{10, 200, 0}}));

    // Index 0 is Monday. 2001/1/1 and 2001/2/5, which falls 35 days later, give 300 + 30000.5
    // there. 2001/1/31 is a Wednesday at index 2, and 2000/12/31 a Sunday at index 6.
    EXPECT_EQ(v["4"].toObject()["weekdaySum"].toArray(),
              (QJsonArray{30300.5, 0, 1000, 0, 0, 0, 10}));
    // Dates are counted rather than rows: Monday's four rows fall on only two dates.
    EXPECT_EQ(v["5"].toObject()["weekdayCount"].toArray(), (QJsonArray{2, 0, 1, 0, 0, 0, 1}));
}

TEST_F(QuartanCli, AnyMonthCanBeChosen)
{
    // January: November (no data), December, January.
    const QJsonObject january = views({"--month", "2001年01月"});
    EXPECT_EQ(january["selected"].toString(), QStringLiteral("2001年01月"));
    // The window ends at the chosen month, so November has no rows and sums to 0.
    EXPECT_EQ(january["views"].toObject()["1"].toObject()["monthSum"].toArray(),
              (QJsonArray{0, 10, 1300}));

    // Past the data: its last month is the month before last.
    const QJsonObject april = views({"--month", "2001年04月"});
    // The window runs February to April, and only February has rows.
    EXPECT_EQ(april["views"].toObject()["1"].toObject()["monthSum"].toArray(),
              (QJsonArray{30000.5, 0, 0}));

    // Before the data: the same object with the message instead of the views.
    const QJsonObject before = views({"--month", "2000年11月"});
    EXPECT_EQ(before["message"].toString(), QStringLiteral("読み込むデータがありません。"));
    EXPECT_FALSE(before.contains("views"));
    EXPECT_EQ(before["selected"].toString(), QStringLiteral("2000年11月"));
    // The month list still holds the data's three months, not the chosen window's.
    EXPECT_EQ(before["monthItems"].toArray().size(), 3);
}

TEST_F(QuartanCli, ErrorsAndTheirStatuses)
{
    struct Case {
        QStringList args;
        int status;
        const char* inMessage;
    };
    const QString missing = dir.filePath("none.dat");
    const QString shortLine = dir.filePath("short.dat");
    writeBytes(shortLine, cp932("a,2003/5/1,10:00,x,,1,\na,2003/5/1\n"));
    const QString noRows = dir.filePath("empty.dat");
    // No row comes out of this text, so quartan exits with status 3.
    writeBytes(noRows, cp932(",,,x,,1,\n\n"));
    // Statuses are 2 for a bad or missing argument, 1 for a file that cannot be read or has a
    // short line, and 3 for a file with no rows. --month needs the year, 年, a two-digit month from
    // 01 to 12, and 月.
    const Case cases[] = {
        {{"quartan", dat(), "--month", "2001年2月"}, 2, "--month"},
        {{"quartan", dat(), "--month", "2001/02"}, 2, "--month"},
        {{"quartan", dat(), "--month", "2001年13月"}, 2, "--month"},
        {{"quartan", dat(), "--month"}, 2, "--month の後に値がありません。"},
        {{"quartan"}, 2, "DATFILE"},
        {{"quartan", missing}, 1, "none.dat を読めません。"},
        {{"quartan", shortLine}, 1, "2 行目は項目が足りません"},
        {{"quartan", noRows}, 3, "データがありません。"},
    };
    for (const Case& c : cases) {
        const tallyra::test::CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.inMessage))) << r.err.toStdString();
        // On each failure stdout stays empty, and the message is looked for in stderr only as a
        // substring.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
