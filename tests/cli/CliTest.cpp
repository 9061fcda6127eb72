// tallyra-cli as scripts use it: the files it writes, what it prints, its exit statuses.

#include "common/text/Cp932.h"
#include "tests/Fifo.h"
#include "tests/TestFiles.h"
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using tallyra::test::CliRun;
using tallyra::test::cp932;
using tallyra::test::readBytes;
using tallyra::test::runCli;
using tallyra::test::writeBytes;

// Golden files are kept as UTF-8 with LF; this turns one into the CP932 CR LF bytes that the
// command reads and writes.
QByteArray cp932File(const QString& path)
{
    return cp932(QString::fromUtf8(readBytes(path)));
}

// Each test works in its own temporary folder; textFile() always writes input.txt, so a later call
// replaces the earlier text, and a test must run the command on one text before it writes the
// next.
class CliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString textFile(const char* utf8)
    {
        const QString p = path("input.txt");
        writeBytes(p, cp932(QString::fromUtf8(utf8)));
        return p;
    }
};

TEST_F(CliTest, ExportMatchesTheGoldenFiles)
{
    // Each subfolder is one case: input.txt, expected.dat and, when present, receipt.ini, which is
    // passed with --ini.
    const QDir cases(QStringLiteral(TALLYRA_TEST_DATA "/export"));
    const QStringList names = cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Stops the test if no case is found, so a wrong data path cannot pass without checking
    // anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString caseDir = cases.filePath(name);
        const QString input = dir.filePath(name + QStringLiteral(".txt"));
        writeBytes(input, cp932File(caseDir + QStringLiteral("/input.txt")));
        // args[3] is the output path; it is read back below and then replaced for the CSV run.
        QStringList args{QStringLiteral("export"), input, QStringLiteral("-o"),
                         dir.filePath(name + QStringLiteral(".dat"))};
        // Settings are optional for each case; when present they are converted to CP932 like the
        // text.
        if (QFile::exists(caseDir + QStringLiteral("/receipt.ini"))) {
            const QString ini = dir.filePath(name + QStringLiteral(".ini"));
            writeBytes(ini, cp932File(caseDir + QStringLiteral("/receipt.ini")));
            args << QStringLiteral("--ini") << ini;
        }
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray expected = cp932File(caseDir + QStringLiteral("/expected.dat"));
        EXPECT_EQ(readBytes(args[3]), expected);

        // The CSV export and standard output carry the same bytes.
        args[0] = QStringLiteral("csv");
        // The value after -o becomes -, meaning standard output, while any --ini pair after it
        // stays in place.
        args[3] = QStringLiteral("-");
        const CliRun csv = runCli(args);
        EXPECT_EQ(csv.exitCode, 0);
        EXPECT_EQ(csv.out, expected);
    }
}

TEST_F(CliTest, SummaryReportsTotalsAsJson)
{
    const QString input =
        textFile("八百屋\n2000/3/14\n10:10\nきゅうり /食品 \\100 *2\n本 /書籍 \\640\n\n"
                 "魚屋\n2000/3/15\n11:00\nさんま /食品 \\150\n");
    const CliRun r = runCli({QStringLiteral("summary"), input});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    // 990 is 2 × 100 + 640 + 150, and four rows come from three item lines, so the *2 line counts
    // as two rows.
    EXPECT_EQ(o[QStringLiteral("rows")].toInt(), 4);
    EXPECT_EQ(o[QStringLiteral("receipts")].toInt(), 2);
    EXPECT_EQ(o[QStringLiteral("afterTax")].toDouble(), 990);
    EXPECT_EQ(o[QStringLiteral("marked")].toInt(), 4);
    const QJsonArray categories = o[QStringLiteral("categoryTotals")].toArray();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[0].toArray()[0].toString(), QStringLiteral("書籍"));
    EXPECT_EQ(categories[0].toArray()[1].toDouble(), 640);
    // The food category is 2 × 100 + 150 = 350.
    EXPECT_EQ(categories[1].toArray()[1].toDouble(), 350);
    const QJsonArray dates = o[QStringLiteral("dateTotals")].toArray();
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(dates[0].toArray()[0].toString(), QStringLiteral("2000/3/14"));
    EXPECT_EQ(dates[0].toArray()[2].toInt(), 1);
    // 2000/3/14 totals 840 against 150 on 3/15, so the first date is the largest.
    EXPECT_EQ(o[QStringLiteral("maxDateIndex")].toInt(), 0);
    EXPECT_EQ(o[QStringLiteral("stores")].toArray(),
              (QJsonArray{QStringLiteral("八百屋"), QStringLiteral("魚屋")}));
}

TEST_F(CliTest, CheckPrintsTheDateAndTimeReport)
{
    // B's 10:00 comes after A's 15:00 on the same date, and that is the order the report names.
    const QString input = textFile("A\n2000/3/14\n15:00\nx \\1\n\nB\n2000/3/14\n10:00\ny \\1\n");
    const CliRun r = runCli({QStringLiteral("check"), input});
    EXPECT_EQ(r.exitCode, 0);
    // The expected text is compared whole, with the minutes as the report writes them.
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("順序エラー B 2000/3/14 10:0\n"));
    // A text without items has nothing to report, and that is no error here.
    EXPECT_EQ(runCli({QStringLiteral("check"), textFile("メモ\n")}).exitCode, 0);
}

TEST_F(CliTest, ProblemsListsEachOnItsLineLikeALinter)
{
    const QString input = textFile("値引き -\\10\n\nA\n2000/3/14\n15:00\nx \\\ny \\1\n\n"
                                   "B\n2000/3/14\n10:00\nz \\1\n");
    const CliRun r = runCli({QStringLiteral("problems"), input});
    // Status 4 means problems were listed; each one prints as path:line: message, with lines
    // counted in the text as written, blank lines included.
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(QString::fromUtf8(r.out),
              input + QStringLiteral(":1: 割引の前に明細がありません\n") + input +
                  QStringLiteral(":6: 金額がありません（￥記号の後に数字がありません）\n") + input +
                  QStringLiteral(":9: 順序エラー: 時間 10:0 が同じ日付の前のレシートの時間 "
                                 "15:0 より前です\n"));

    const CliRun clean =
        runCli({QStringLiteral("problems"), textFile("A\n2000/3/14\n15:00\nx \\1\n")});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_TRUE(clean.out.isEmpty());
    // A text without item rows is listed like any other.
    const CliRun noRows =
        runCli({QStringLiteral("problems"), textFile("A\n2000/1/1\n10:00\nメモ \\\n")});
    // The amount-less メモ row is the one problem found, and it still gives status 4.
    EXPECT_EQ(noRows.exitCode, 4);
    EXPECT_TRUE(
        QString::fromUtf8(noRows.out)
            .endsWith(QStringLiteral(":4: 金額がありません（￥記号の後に数字がありません）\n")));
    // What the reader passes over, and a discount reaching into the receipt above.
    const QString passedOver = textFile(
        "A\n2000/1/1\n10:00\n牛乳 \\180\n\nB\n2000/1/2\n10:00\n値引き -\\50\nみかん /果物\n");
    // The discount opens receipt B, so it takes 50 off the previous receipt's 180 milk row; the
    // みかん line after it has neither yen sign nor amount and is passed over.
    EXPECT_EQ(QString::fromUtf8(runCli({QStringLiteral("problems"), passedOver}).out),
              passedOver +
                  QStringLiteral(":9: このレシートの明細より前の割引のため、前のレシートの「牛乳」"
                                 "を割り引きます（180円 → 130円）\n") +
                  passedOver +
                  QStringLiteral(":10: ￥と金額がないため、この行は読み飛ばされます\n"));
    // A text that cannot be read gives status 1, not 4.
    EXPECT_EQ(runCli({QStringLiteral("problems"), path("missing.txt")}).exitCode, 1);
}

TEST_F(CliTest, NoItemRowsWritesNothing)
{
    const QString input = textFile("八百屋\n2000/1/1\n10:10\nメモ\n");
    const QString out = path("receipt.dat");
    const CliRun r = runCli({QStringLiteral("export"), input, QStringLiteral("-o"), out});
    // Status 3 for a text with no item rows, and the output file is never created.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("データがありません。")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliTest, ReadErrorsNameTheFileAndLine)
{
    const QString missing = path("none.txt");
    CliRun r = runCli({QStringLiteral("summary"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(missing));

    const QString bad = path("bad.txt");
    // The error must name the file and the offending line, and leave no output file behind.
    writeBytes(bad, QByteArray("ok\r\n\x82\xa0\r\n\xff\xfe\r\n"));
    r = runCli({QStringLiteral("export"), bad, QStringLiteral("-o"), path("out.dat")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(bad));
    EXPECT_TRUE(r.err.contains(QStringLiteral("3行目"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.dat")));

    // A missing settings file fails the same way as a missing text.
    r = runCli({QStringLiteral("summary"), textFile("店\n"), QStringLiteral("--ini"), missing});
    EXPECT_EQ(r.exitCode, 1);
}

// An argument error is one sentence and where the usage is, not the whole
// usage that would scroll the sentence off the terminal.
TEST_F(CliTest, BadArgumentsShowTheUsage)
{
    const QString input = textFile("店\n");
    const struct {
        QStringList args;
        QString message;
        const char* help; // the usage named on the second line
    } cases[] = {
        {{}, QStringLiteral("コマンドがありません。"), "tallyra-cli --help"},
        {{QStringLiteral("frobnicate"), input},
         QStringLiteral("知らないコマンドです: frobnicate。"),
         "tallyra-cli --help"},
        {{QStringLiteral("--verbose"), QStringLiteral("export"), input},
         QStringLiteral("知らないオプションです: --verbose。"),
         "tallyra-cli --help"},
        {{QStringLiteral("export"), input},
         QStringLiteral("-o OUTFILE を指定してください。"),
         "tallyra-cli export --help"},
        {{QStringLiteral("export"), QStringLiteral("-o")},
         QStringLiteral("-o の後に値がありません。"),
         "tallyra-cli export --help"},
        {{QStringLiteral("export"), input, QStringLiteral("--bogus")},
         QStringLiteral("知らないオプションです: --bogus。"),
         "tallyra-cli export --help"},
        {{QStringLiteral("summary"), input, QStringLiteral("-o"), path("x")},
         QStringLiteral("summary は -o をとりません。"),
         "tallyra-cli summary --help"},
        {{QStringLiteral("summary"), input, QStringLiteral("--month"), QStringLiteral("x")},
         QStringLiteral("summary は --month をとりません。"),
         "tallyra-cli summary --help"},
        {{QStringLiteral("summary"), input, input},
         QStringLiteral("余分な引数です: ") + input + u'。',
         "tallyra-cli summary --help"},
        {{QStringLiteral("show"), input, QStringLiteral("--rows"), QStringLiteral("many")},
         QStringLiteral("--rows には 0 以上の数を指定してください。"),
         "tallyra-cli show --help"},
        {{QStringLiteral("quartan")},
         QStringLiteral("DATFILE を指定してください。"),
         "tallyra-cli quartan --help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(c.args);
        // Status 2 marks every argument error, and standard output stays empty.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QStringLiteral("使い方")));
        const QStringList lines = r.err.split(u'\n');
        ASSERT_EQ(lines.size(), 3) << r.err.toStdString(); // two lines, each ended
        // The first line is the bare message; the second names the help of the command concerned,
        // or of the whole tool when no command is known, and ends with 。.
        EXPECT_EQ(lines[0], c.message);
        EXPECT_TRUE(lines[1].contains(QString::fromUtf8(c.help))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(u'。'));
    }
    // Asking for help is no error: status 0, with the usage on standard output.
    const CliRun help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // The whole usage contains the export line, so it is more than the one-line pointer that
    // errors print.
    EXPECT_TRUE(QString::fromUtf8(help.out).contains(QStringLiteral("tallyra-cli export")));
}

// The whole usage names every command; a command's own shows just that command.
TEST_F(CliTest, HelpForTheWholeToolAndForOneCommand)
{
    const QString whole = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    // Command names are padded so that their file arguments line up in one column.
    for (const char* line : {"  tallyra-cli export  TEXTFILE -o OUTFILE [--ini SETTINGS]\n",
                             "  tallyra-cli show    TEXTFILE [--rows N] [--ini SETTINGS]\n",
                             "  tallyra-cli quartan DATFILE [--month 2000年02月]\n"})
        EXPECT_TRUE(whole.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(whole.contains(QStringLiteral("終了コード")));
    // Where Tallyra keeps its files: here the build's portable program folder.
    EXPECT_TRUE(whole.contains(QStringLiteral("データの保存先: ")));
    EXPECT_TRUE(whole.contains(QStringLiteral("(プログラムのフォルダー)")));

    const CliRun version = runCli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(version.out).startsWith(QStringLiteral("tallyra-cli ")));

    // -h given after a file name still gives the help, with status 0.
    const struct {
        QStringList args;
        const char* firstLine;
        bool mentionsSettings;
    } cases[] = {
        {{QStringLiteral("quartan"), QStringLiteral("--help")},
         "使い方: tallyra-cli quartan DATFILE [--month 2000年02月]",
         false},
        {{QStringLiteral("export"), QStringLiteral("in.txt"), QStringLiteral("-h")},
         "使い方: tallyra-cli export TEXTFILE -o OUTFILE [--ini SETTINGS]",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 0);
        const QString text = QString::fromUtf8(r.out);
        // Only the first line is compared: the usage line of that one command.
        EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine));
        // The options table entry for --ini appears in export's usage only.
        EXPECT_EQ(text.contains(QStringLiteral("--ini SETTINGS   ")), c.mentionsSettings);
        // A command's own usage leaves out the other commands.
        EXPECT_FALSE(text.contains(QStringLiteral("tallyra-cli summary")));
    }
}

// Every command says the same about a file that is not there: the path as
// given and the cause, in one sentence.
TEST_F(CliTest, AMissingFileIsNamedTheSameWayByEveryCommand)
{
    const QString missing = path("none.txt");
    // The message is compared whole: the path as given, then the cause, on one line.
    const QString said =
        missing + QStringLiteral(" を読めません。ファイルまたはフォルダーがありません。\n");
    const QString input = textFile("店\n2000/1/1\n10:10\nりんご /果物 \\100\n");
    const QStringList commands[] = {
        {QStringLiteral("export"), missing, QStringLiteral("-o"), path("out.dat")},
        {QStringLiteral("csv"), missing, QStringLiteral("-o"), QStringLiteral("-")},
        {QStringLiteral("summary"), missing},
        {QStringLiteral("show"), missing},
        {QStringLiteral("check"), missing},
        {QStringLiteral("problems"), missing},
        {QStringLiteral("summary"), input, QStringLiteral("--ini"), missing},
        {QStringLiteral("addin-totals"), missing},
        {QStringLiteral("quartan"), missing},
    };
    // Covers every command, plus --ini pointing at a missing file next to an existing text.
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, said);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(CliTest, FailedWriteLeavesTheOldFile)
{
    // Two hundred item lines give more output than the 1 KiB limit lets through.
    QByteArray text = "店\n2000/1/1\n10:10\n";
    for (int i = 0; i < 200; ++i)
        text += "りんご /果物 \\100\n";
    const QString input = textFile(text.constData());
    const QString out = path("receipt.dat");
    writeBytes(out, QByteArray("old contents\r\n"));

    // A file size limit of 1 KiB makes the write fail halfway; the signal it
    // raises is ignored so that the program sees the failed write.
    const CliRun r = runCli({QStringLiteral("export"), input, QStringLiteral("-o"), out},
                            QStringLiteral("trap '' XFSZ; ulimit -f 1;"));
    // The failed write is status 1, names the output, and the old contents stay byte for byte.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(out));
    EXPECT_EQ(readBytes(out), QByteArray("old contents\r\n"));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // No half-written or temporary file may remain beside them.
    EXPECT_EQ(left.size(), 2) << left.join(u' ').toStdString(); // input and the old output
}

// The output is checked before anything is read or written: the text
// itself (however the path is written), a folder, a device or a FIFO would
// be replaced by the export.
TEST_F(CliTest, OutputThatIsTheInputOrNoRegularFileIsRefused)
{
    const QByteArray original = cp932(QStringLiteral("店\n2000/1/1\n10:10\nりんご /果物 \\100\n"));
    const QString input = path("same.txt");
    writeBytes(input, original);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    tallyra::test::makeFifo(path("pipe"));
    // The input path appears twice, once written with /./, so the refusal must compare files and
    // not strings; a folder and a FIFO follow.
    QStringList outputs = {input, dir.path() + QStringLiteral("/./same.txt"), path("folder"),
                           path("pipe")};
    // A device of our own, so that nothing of the system's is at stake.
    if (::mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        outputs << path("full");
    for (const QString& out : outputs) {
        SCOPED_TRACE(out.toStdString());
        // Captured before both commands run, to show afterwards that the output's kind and size
        // did not change.
        const QFileInfo before(out);
        for (const char* command : {"export", "csv"}) {
            const CliRun r = runCli({QString::fromUtf8(command), input, QStringLiteral("-o"), out});
            // Both export and csv refuse with status 1 and name the output as it was given.
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.contains(out)) << r.err.toStdString();
        }
        const QFileInfo after(out);
        // A folder stays a folder and a regular file stays a regular file of the same size.
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
    }
    EXPECT_EQ(readBytes(input), original);
    struct stat st {};
    // The FIFO is still a FIFO and has not been replaced by a regular file.
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The settings read by the same command are as much an input as the text.
TEST_F(CliTest, OutputThatIsTheSettingsFileIsRefused)
{
    const QString input = textFile("店\n2000/1/1\n10:10\nりんご /果物 \\100\n");
    const QByteArray settings = cp932(QStringLiteral("tax= 5\n"));
    const QString ini = path("my.ini");
    writeBytes(ini, settings);
    // A symbolic link to the settings counts as the settings file itself.
    ASSERT_TRUE(QFile::link(ini, path("link.ini")));
    for (const QString& out : {ini, path("link.ini")}) {
        for (const char* command : {"export", "csv"}) {
            SCOPED_TRACE(std::string(command) + " " + out.toStdString());
            const CliRun r = runCli({QString::fromUtf8(command), input, QStringLiteral("-o"), out,
                                     QStringLiteral("--ini"), ini});
            EXPECT_EQ(r.exitCode, 1);
            // The message names the output as given, then the settings path given with --ini.
            EXPECT_TRUE(r.err.contains(out + QStringLiteral(" は読み込むファイル ") + ini))
                << r.err.toStdString();
        }
    }
    // Neither refusal touched the settings.
    EXPECT_EQ(readBytes(ini), settings);
}

// Output that does not reach standard output is a failure of every command
// that prints, whatever it would have said otherwise.
TEST_F(CliTest, PrintingToAFullDiskFails)
{
    // Out of date order, with a line that is no item: something to check and list.
    const QString text = textFile("A\n2000/3/14\n15:00\nx \\1\nz\n\nB\n2000/3/14\n10:00\ny \\1\n");
    const QString dat = path("receipt.dat");
    // The data file for addin-totals and quartan is made first; ASSERT stops the test if that
    // fails.
    ASSERT_EQ(runCli({QStringLiteral("export"), text, QStringLiteral("-o"), dat}).exitCode, 0);
    const QStringList commands[] = {
        {QStringLiteral("export"), text, QStringLiteral("-o"), QStringLiteral("-")},
        {QStringLiteral("summary"), text},
        {QStringLiteral("show"), text},
        {QStringLiteral("check"), text},
        {QStringLiteral("problems"), text},
        {QStringLiteral("addin-totals"), dat},
        {QStringLiteral("quartan"), dat},
        {QStringLiteral("--help")},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        // The shell sends standard output to /dev/full before exec, so every write the command
        // makes to it fails.
        const CliRun r = runCli(args, QStringLiteral("exec >/dev/full;"));
        EXPECT_EQ(r.exitCode, 1);
        // Whatever the command wrote to stderr before, the last line must be the write failure,
        // and the status is 1 even where it would otherwise be 0 or 4.
        EXPECT_EQ(r.err.trimmed().split(u'\n').last(),
                  QStringLiteral("標準出力に書けませんでした。"));
    }
}

// A reader that has seen enough (`| head`) ends the command without a word
// and without a signal: it keeps the status it would have had.
TEST_F(CliTest, AReaderThatClosesThePipeEndsTheCommandQuietly)
{
    QByteArray lines = "店\n2000/1/1\n10:10\n";
    // Forty thousand lines make far more output than head -c 1 takes, so the command is still
    // writing when the pipe closes.
    for (int i = 0; i < 20000; ++i)
        lines += "りんご /果物 \\100\nz\n";
    const QString text = textFile(lines.constData());
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("export"), text, QStringLiteral("-o"), QStringLiteral("-")}, 0},
        {{QStringLiteral("show"), text, QStringLiteral("--rows"), QStringLiteral("20000")}, 0},
        {{QStringLiteral("problems"), text}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QStringList quoted;
        // Each argument is wrapped in single quotes for sh; none of them contains one.
        for (const QString& a : c.args)
            quoted << u'\'' + a + u'\'';
        QProcess shell;
        // The command's stderr and exit status go to files, because head takes its stdout and the
        // pipeline's own status is head's.
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("('%1' %2 2>'%3'; echo $? >'%4') | head -c 1 >/dev/null")
                         .arg(QStringLiteral(TALLYRA_CLI), quoted.join(u' '), path("err"),
                              path("status"))});
        ASSERT_TRUE(shell.waitForFinished(60000));
        // The status is the one the command would have without head: problems still reports 4 for
        // the z lines.
        EXPECT_EQ(readBytes(path("status")).trimmed(), QByteArray::number(c.exitCode));
        // Not even a one-line message about the closed pipe.
        EXPECT_EQ(readBytes(path("err")), QByteArray());
    }
}

// Reading a FIFO that nobody writes to would wait for ever.
TEST_F(CliTest, InputThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    // The FIFO has no writer, so opening it to read would block.
    tallyra::test::makeFifo(path("pipe"));
    const QString ini = path("receipt.ini");
    // In the last case this empty file is the DATFILE; status 2 rather than 3 shows that the
    // filter is checked before the data is read.
    writeBytes(ini, QByteArray());
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("export"), path("pipe"), QStringLiteral("-o"), path("out.dat")}, 1},
        {{QStringLiteral("summary"), textFile("店\n"), QStringLiteral("--ini"), path("pipe")}, 1},
        {{QStringLiteral("addin-totals"), path("pipe")}, 1},
        // The filter is part of the arguments: one that cannot be used is a usage error.
        {{QStringLiteral("addin-totals"), ini, QStringLiteral("--filter"), path("pipe")}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        CliRun r;
        EXPECT_TRUE(
            tallyra::test::returnsWithoutWaiting(path("pipe"), [&] { r = runCli(c.args); }));
        EXPECT_EQ(r.exitCode, c.exitCode);
        // The refusal names the path and says that it is a named pipe.
        EXPECT_TRUE(r.err.contains(path("pipe"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("名前付きパイプ"))) << r.err.toStdString();
    }
    // The refused export created no output.
    EXPECT_FALSE(QFile::exists(path("out.dat")));
}

} // namespace
