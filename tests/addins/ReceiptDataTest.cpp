/*
 * Checks how receipt text becomes a DataTable and how failures are reported. ReadReceiptBytes and
 * ReadReceiptFile fill the table and return a ReadOutcome with a status, a line, rowsRead and
 * skipped counts. readErrorDetail and skippedRowsMessage turn that outcome into the user's
 * message. The tests cover field splitting, date and time parsing, date ordering, blank and
 * undated lines, files that are not regular files, and line counts across large inputs.
 * DataFileWatcher::check is then driven through replaced, unchanged, unusable and removed files.
 */
#include "addins/common/DataFileWatcher.h"
#include "addins/core/ListTexts.h"
#include "tests/Fifo.h"
#include "tests/TestFiles.h"
#include "tests/addins/AddinRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace addins;
using namespace addins::test;

namespace {

TEST(ReceiptData, SplitsSevenFieldsAndDropsTheRest)
{
    // The first line has seven fields, the last empty. The second has an empty category, a
    // fractional amount, the unpadded time 9:5 and two extra fields, which are dropped.
    const DataTable t = tableOf({QStringLiteral("八百屋,2000/1/1,10:10,きゅうり,食品,100,"),
                                 QStringLiteral("魚屋,2000/1/2,9:5,鯵,,98.5,1,余分,もっと")});
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.store(0), u"八百屋");
    EXPECT_EQ(t.dateText(0), u"2000/1/1");
    EXPECT_EQ(t.timeText(0), u"10:10");
    EXPECT_EQ(t.item(0), u"きゅうり");
    EXPECT_EQ(t.category(0), u"食品");
    EXPECT_EQ(t.at(0).amount, 100);
    // The list form pads the month and day and adds the weekday: 2000/1/1 was a Saturday (土).
    EXPECT_EQ(ListDateText(t.at(0)), u"2000/01/01 (土)");
    EXPECT_EQ(ListTimeText(t, t.at(0)), u"10:10");
    EXPECT_EQ(t.category(1), u"");
    EXPECT_EQ(t.at(1).amount, 98.5);
    // 9:5 is listed padded as 09:05.
    EXPECT_EQ(ListTimeText(t, t.at(1)), u"09:05");
    EXPECT_EQ(ListAmountText(t.at(1)), u"98.5");
}

TEST(ReceiptData, SkipsEmptyLinesAnywhere)
{
    DataTable t;
    // Blank CRLF lines come before, between and after the two rows.
    const QByteArray bytes = "\r\n" + datBytes({row("a", "2000/1/1", "10:10", "x", "y", 1)}) +
                             "\r\n\r\n" + datBytes({row("b", "2000/1/2", "10:10", "x", "y", 2)}) +
                             "\r\n";
    const ReadOutcome o = ReadReceiptBytes(bytes, t);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(t.rowCount(), 2);
    // rowsRead counts only data rows, not blank lines.
    EXPECT_EQ(o.rowsRead, 2);
}

TEST(ReceiptData, DatesAndTimesInWrittenAndPaddedForms)
{
    struct DateCase {
        const char16_t* text;
        QDate date;
    };
    // Two-digit years map 03 to 2003 and 99 to 1999. 2003/2/29 is not a date in a non-leap year.
    // Missing parts, trailing text and '-' separators all give a null QDate.
    const DateCase dates[] = {
        {u"2000/1/1", QDate(2000, 1, 1)},
        {u"2000/01/01", QDate(2000, 1, 1)},
        {u"2003/12/31", QDate(2003, 12, 31)},
        {u"03/5/1", QDate(2003, 5, 1)},
        {u"99/5/1", QDate(1999, 5, 1)},
        {u"2003/2/29", QDate()},
        {u"", QDate()},
        {u"2003/5", QDate()},
        {u"2003/5/1x", QDate()},
        {u"2003-5-1", QDate()},
    };
    for (const DateCase& c : dates)
        EXPECT_EQ(readDateText(QString::fromUtf16(c.text)), c.date)
            << QString::fromUtf16(c.text).toStdString();

    struct TimeCase {
        const char16_t* text;
        int minutes;
    };
    // Minutes are hours × 60 + minutes, so 9:5 is 545 and 21:30 is 1290. 24:30 and 9:60 are out of
    // range and give -1, and a seconds part is ignored, so 9:05:30 is 545.
    const TimeCase times[] = {{u"9:5", 545},    {u"09:05", 545},  {u"21:30", 1290}, {u"0:00", 0},
                              {u"23:59", 1439}, {u"24:30", -1},   {u"9:60", -1},    {u"", -1},
                              {u"9", -1},       {u"9:05:30", 545}};
    for (const TimeCase& c : times)
        EXPECT_EQ(readTimeText(QString::fromUtf16(c.text)), c.minutes)
            << QString::fromUtf16(c.text).toStdString();
}

// A receipt found later is typed at the end of the text: the rows come out in
// date order, and rows of one date keep their order in the file.
TEST(ReceiptData, PutsRowsInDateOrderKeepingTheFileOrderOfADay)
{
    const DataTable t = tableOf(
        {row("a", "2003/5/3", "10:00", "1", "", 1), row("b", "2003/5/5", "10:00", "2", "", 2),
         row("c", "2003/5/1", "12:00", "3", "", 3), row("d", "2003/5/3", "09:00", "4", "", 4),
         row("e", "2003/5/1", "08:00", "5", "", 5)});
    QStringList items;
    for (int i = 0; i < t.rowCount(); ++i)
        items << t.item(i);
    // 5/1 rows come first in file order, c then e, even though e's time is earlier. They are
    // followed by the 5/3 rows a and d, then b: only the date orders rows.
    EXPECT_EQ(items, QStringList({"3", "5", "1", "4", "2"}));
}

// Tallyra writes an empty date for items typed before any date line: such rows
// are left out and counted; a time that is no clock time keeps its row.
TEST(ReceiptData, LeavesOutRowsWithoutACalendarDate)
{
    DataTable t;
    // The rows have an empty date, a valid date with the time 24:30, and the impossible date
    // 2003/2/30.
    const ReadOutcome o = ReadReceiptBytes(
        datBytes({row("a", "", "10:00", "x", "", 1), row("a", "2003/5/1", "24:30", "y", "", 2),
                  row("a", "2003/2/30", "10:00", "z", "", 3)}),
        t);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.rowsRead, 3);
    EXPECT_EQ(o.skipped, 2);
    EXPECT_EQ(o.firstSkippedLine, 1);
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_FALSE(t.at(0).hasClockTime());
    // The 24:30 row is kept without a clock time, and its time is listed as written.
    EXPECT_EQ(ListTimeText(t, t.at(0)), u"24:30");
    EXPECT_EQ(skippedRowsMessage(o),
              u"日付の読めない行が 2 行あり、集計から除きました (最初は 1 行目)。");
}

TEST(ReceiptData, BadFilesSayWhatAndWhere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("receipt.dat");
    DataTable t;

    // The file does not exist yet.
    ReadOutcome o = ReadReceiptFile(path, t);
    EXPECT_EQ(o.status, ReadOutcome::Status::NotFound);
    EXPECT_EQ(readErrorDetail(path, o), path + QStringLiteral(" が見つかりません。"));

    tallyra::test::writeBytes(path, datBytes({row("a", "2003/5/1", "10:00", "x", "", 1),
                                              QStringLiteral("a,2003/5/1,10:00,x,,1")}));
    o = ReadReceiptFile(path, t);
    EXPECT_EQ(o.status, ReadOutcome::Status::TooFewFields);
    EXPECT_EQ(readErrorDetail(path, o),
              path + QStringLiteral(" の 2 行目は項目が足りません (7 項目が必要です)。"));
    // The good first line is not kept after a failure: the table stays empty.
    EXPECT_TRUE(t.isEmpty()) << "nothing is half-read";

    tallyra::test::writeBytes(path, datBytes({row("a", "2003/5/1", "10:00", "x", "", 1)}) +
                                        QByteArray("b,2003/5/1,10:00,\x82,,1,\r\n"));
    o = ReadReceiptFile(path, t);
    EXPECT_EQ(o.status, ReadOutcome::Status::InvalidBytes);
    EXPECT_EQ(o.line, 2);

    // A file of blank lines only is NoRows, and its message uses the absolute path, unlike the
    // others, which use the path as given.
    tallyra::test::writeBytes(path, "\r\n\r\n");
    o = ReadReceiptFile(path, t);
    EXPECT_EQ(o.status, ReadOutcome::Status::NoRows);
    EXPECT_EQ(readErrorDetail(path, o), QStringLiteral("データがありません。\n") +
                                            QFileInfo(path).absoluteFilePath() +
                                            QStringLiteral(" には読み込める行がありません。"));
}

// A FIFO or a folder where receipt.dat should be: the add-in says so and ends
// instead of waiting for ever for a writer.
TEST(ReceiptData, NoRegularFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("receipt.dat");
    tallyra::test::makeFifo(pipe);
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {pipe, "名前付きパイプ (FIFO) です。"},
        {folder, "フォルダーです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        DataTable t;
        ReadOutcome o;
        EXPECT_TRUE(
            tallyra::test::returnsWithoutWaiting(pipe, [&] { o = ReadReceiptFile(c.path, t); }));
        EXPECT_EQ(o.status, ReadOutcome::Status::OpenFailed);
        EXPECT_EQ(readErrorDetail(c.path, o),
                  c.path + QStringLiteral(" を開けません。") + QString::fromUtf8(c.reason));
    }
}

// Files bigger than one decoded piece: line numbers run on across pieces.
TEST(ReceiptData, LineNumbersRunAcrossPieces)
{
    QByteArray bytes;
    const QByteArray line = datBytes({row("八百屋", "2003/5/1", "10:00", "きゅうり", "食品", 100)});
    // 5 << 20 is five mebibytes, so the good lines exceed that plus ten lines. The short line
    // after them is line lines + 1.
    const int lines = (5 << 20) / line.size() + 10;
    bytes.reserve(qsizetype(lines) * line.size() + 40);
    for (int i = 0; i < lines; ++i)
        bytes += line;
    bytes += "a,b\r\n";
    DataTable t;
    const ReadOutcome o = ReadReceiptBytes(bytes, t);
    EXPECT_EQ(o.status, ReadOutcome::Status::TooFewFields);
    EXPECT_EQ(o.line, lines + 1);
}

} // namespace

namespace {

// Puts `bytes` in place the way Tallyra's reload does: a new file renamed
// over the old one.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    // The bytes are written beside the target and renamed over it, so the watcher sees a replaced
    // file rather than one rewritten in place.
    const QString fresh = path + QStringLiteral(".new");
    tallyra::test::writeBytes(fresh, bytes);
    ASSERT_EQ(
        std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

TEST(DataFileWatcher, ReadsAReplacedFileAndKeepsTheOldDataWhenTheNewOneIsUnusable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipt.dat"));
    const QByteArray first = datBytes({row("a", "2000/1/1", "10:10", "x", "", 1)});
    tallyra::test::writeBytes(path, first);
    DataFileWatcher watcher(path);
    // Right after construction, the file it was made from counts as no change.
    EXPECT_FALSE(watcher.check()); // as it was

    // A replacement with identical bytes gives no change.
    replaceFile(path, first); // the same bytes again: nothing to do
    EXPECT_FALSE(watcher.check());

    replaceFile(path, datBytes({row("a", "2000/1/1", "10:10", "x", "", 1),
                                row("b", "2000/1/2", "10:10", "y", "", 2)}));
    // A Change carries whether the data was replaced, the new rows and a message for the user.
    std::optional<DataFileWatcher::Change> change = watcher.check();
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->replaced);
    EXPECT_EQ(change->rows.rowCount(), 2);
    EXPECT_EQ(change->message, QStringLiteral("receipt.dat を読み込み直しました。"));

    struct Unusable {
        QByteArray bytes; // empty: the file is gone
        const char16_t* says;
    };
    // The unusable cases are too few fields, a blank line only, and a removed file (the empty
    // bytes).
    const Unusable cases[] = {
        {"a,2000/1/1\r\n", u"receipt.dat を読み込めないため、前のデータのままです: "},
        {"\r\n", u"receipt.dat にデータがないため、前のデータのままです。"},
        {{}, u"receipt.dat を読み込めないため、前のデータのままです: "},
    };
    for (const Unusable& c : cases) {
        if (c.bytes.isEmpty())
            QFile::remove(path);
        else
            replaceFile(path, c.bytes);
        change = watcher.check();
        ASSERT_TRUE(change);
        EXPECT_FALSE(change->replaced);
        EXPECT_TRUE(change->message.startsWith(QString::fromUtf16(c.says)))
            << change->message.toStdString();
        // Each failure is reported by one check; a second check with no new change returns
        // nothing.
        EXPECT_FALSE(watcher.check()); // told once
    }
    // change now holds the removed-file case, whose message carries the not-found detail.
    EXPECT_TRUE(change->message.contains(QStringLiteral("見つかりません")));
    replaceFile(path, first);
    // A readable file again replaces the data, with its one row.
    change = watcher.check();
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->replaced);
    EXPECT_EQ(change->rows.rowCount(), 1);
}

} // namespace
