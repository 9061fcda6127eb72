/*
 * Checks how parsed receipt rows are exported. exportOf runs a text through ParseReceiptText,
 * ApplyTax and exportBytes, then decodes the bytes from code page 932 so each test can compare
 * lines as text. Each exported row has seven comma-separated fields: store, date, time, item,
 * category, amount and tax label. An empty line ends the output. Other tests cover a character the
 * code page cannot hold, writing when there are no rows, and the raw CSV bytes on disk.
 */
#include "tallyra/files/ExportFile.h"
#include "tallyra/parser/ParseText.h"

#include "tests/ReceiptLines.h"

#include "tallyra/totals/TaxPass.h"
#include "tests/TaxSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace tallyra;
using tallyra::test::receiptLines;

namespace {

// Converts to std::string so that gtest prints a mismatched text readably in its failure message.
std::string s(const QString& q)
{
    return q.toStdString();
}

// Holds the parse state, the results and the tax totals alongside the decoded text, because some
// tests check the totals or the item table as well as the exported lines.
struct Exported {
    ParseState st;
    ParseResults results;
    TaxTotals totals;
    QString text;
};

Exported exportOf(const QString& receiptText, const Settings& settings)
{
    Exported e;
    ParseReceiptText(receiptText, settings, e.st, e.results);
    // The totals come from the same item table that is exported next, so a test can compare both.
    e.totals = ApplyTax(e.results.itemTable, settings);
    const text::EncodeResult bytes = exportBytes(e.results.itemTable, settings);
    EXPECT_TRUE(bytes.ok);
    // Decoding assumes the encoding succeeded; the EXPECT above reports it when it did not.
    e.text = text::decodeCp932(bytes.bytes).text;
    return e;
}

TEST(ExportFile, OneLinePerRowThenAnEmptyLine)
{
    // A quantity of *2 gives two identical rows of 100 each, not one row of 200.
    const Exported e =
        exportOf(receiptLines({u"八百屋", u"2000/1/1", u"10:10", u"きゅうり /食品 \\100 *2"}),
                 test::taxSettings(0));
    EXPECT_EQ(s(e.text), "八百屋,2000/1/1,10:10,きゅうり,食品,100,\r\n"
                         "八百屋,2000/1/1,10:10,きゅうり,食品,100,\r\n"
                         "\r\n");
}

// The add-ins read an amount by its leading number: "1E+15" would be 1.
TEST(ExportFile, HugeAmountsAreWrittenInPlainDigits)
{
    // One quadrillion is written out digit by digit, with no exponent form.
    const Exported e =
        exportOf(receiptLines({u"店", u"2000/1/1", u"10:10", u"土地 \\1000000000000000"}),
                 test::taxSettings(0));
    EXPECT_EQ(s(e.text), "店,2000/1/1,10:10,土地,,1000000000000000,\r\n\r\n");
}

TEST(ExportFile, FieldsAsTheAddInsReadThem)
{
    // The first receipt has no date or time line, so those fields are left empty. "03年1月5日"
    // becomes 2003/1/5, "9:05" becomes 9:5 and "A.M.9:30" becomes 9:30. The fractional amount 98.5
    // is kept as written.
    const Exported e =
        exportOf(receiptLines({u"店", u"りんご \\100", u"", u"パン屋", u"03年1月5日", u"9:05",
                               u"あんぱん \\130 内税", u"", u"市場", u"2003/1/6", u"A.M.9:30",
                               u"切手 \\84 非課税", u"量り売り \\98.5"}),
                 test::taxSettings(0));
    EXPECT_EQ(s(e.text), "店,,,りんご,,100,\r\n"
                         "パン屋,2003/1/5,9:5,あんぱん,,130,内税\r\n"
                         "市場,2003/1/6,9:30,切手,,84,非課税\r\n"
                         "市場,2003/1/6,9:30,量り売り,,98.5,\r\n"
                         "\r\n");
}

TEST(ExportFile, CommaInANameKeepsSevenFields)
{
    // Commas inside the store, item, category or label are written as full-width commas, so each
    // row still splits into exactly seven fields.
    Settings st = test::taxSettings(0);
    st.taxcancel1 = QStringLiteral("税,込");
    const Exported e = exportOf(
        receiptLines({u"A,B商店", u"2000/1/1", u"10:10", u"ねじ,大 /工具,DIY \\10 税,込"}), st);
    EXPECT_EQ(s(e.text), "A，B商店,2000/1/1,10:10,ねじ，大,工具，DIY,10,税，込\r\n\r\n");
    EXPECT_EQ(s(e.results.itemTable.item(0)), "ねじ,大"); // the rows themselves are unchanged
}

TEST(ExportFile, TaxIsAddedToUnmarkedRowsAndTruncated)
{
    // At 5%, 98 becomes 102.9, truncated to 102, and 1000 becomes 1050. The rows labelled 内税 and
    // 非課税 are exported unchanged, and those two labelled rows make marked equal 2.
    const Exported e =
        exportOf(receiptLines({u"店", u"2000/1/1", u"10:10", u"米 \\98", u"パン \\98 内税",
                               u"切手 \\80 非課税", u"茶 \\1000"}),
                 test::taxSettings(5));
    EXPECT_EQ(s(e.text), "店,2000/1/1,10:10,米,,102,\r\n"
                         "店,2000/1/1,10:10,パン,,98,内税\r\n"
                         "店,2000/1/1,10:10,切手,,80,非課税\r\n"
                         "店,2000/1/1,10:10,茶,,1050,\r\n"
                         "\r\n");
    EXPECT_EQ(e.totals.beforeTax, 98 + 98 + 80 + 1000);
    EXPECT_EQ(e.totals.afterTax, 102 + 98 + 80 + 1050);
    EXPECT_EQ(e.totals.net, 98 + 93 + 80 + 1000); // 98 / 1.05 = 93.3
    EXPECT_EQ(e.totals.marked, 2);
}

TEST(ExportFile, WithoutLabelsEveryRowCountsAsMarked)
{
    // An empty label is found in every line, so the tax is never added then.
    const Exported e =
        exportOf(receiptLines({u"店", u"2000/1/1", u"10:10", u"米 \\98"}), Settings{});
    // The single unlabelled row counts as marked, and its amount stays 98.
    EXPECT_EQ(e.totals.marked, 1);
    EXPECT_EQ(e.results.itemTable.amount(0), 98);
}

TEST(ExportFile, CharacterOutsideTheCodePageNamesItsLine)
{
    ParseState st;
    ParseResults results;
    ParseReceiptText(
        receiptLines({u"店", u"2000/1/1", u"10:10", u"りんご \\100 *2", u"ケーキ🍰 \\300"}),
        Settings{}, st, results);
    const text::EncodeResult r = exportBytes(results.itemTable, Settings{});
    EXPECT_FALSE(r.ok);
    // The cake is on the fifth line of the text, but the doubled りんご row makes it the third
    // exported row, so errorLine is 3.
    EXPECT_EQ(r.errorLine, 3);
    EXPECT_EQ(r.badChar, U'\U0001F370');
}

// Returns a placeholder for a file that cannot be opened, so a missing file fails the comparison
// visibly instead of matching empty content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(ExportFile, NoRowsLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString dat = dir.filePath(QStringLiteral("receipt.dat"));
    {
        QFile f(dat);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ParseState st;
    ParseResults results;
    ParseReceiptText(QStringLiteral("店\r\n2000/1/1\r\nメモだけ"), Settings{}, st, results);
    // With no item rows the write still reports success, but the earlier file content is left
    // untouched.
    EXPECT_TRUE(WriteExportFile(dat, results.itemTable, Settings{}).ok());
    EXPECT_EQ(readAll(dat), QByteArray("old\r\n"));

    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    // ExportCsv reports NoData and creates no CSV file at all.
    const CsvExportResult r = ExportCsv(QStringLiteral("メモだけ"), Settings{}, csv, st, results);
    EXPECT_EQ(r.status, CsvExportResult::Status::NoData);
    EXPECT_FALSE(QFile::exists(csv));
}

TEST(ExportFile, CsvIsWrittenInCodePage932)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    ParseState st;
    ParseResults results;
    const CsvExportResult r = ExportCsv(receiptLines({u"店", u"2000/1/1", u"10:10", u"卵 \\200"}),
                                        test::taxSettings(5), csv, st, results);
    ASSERT_EQ(r.status, CsvExportResult::Status::Ok);
    // The bytes are compared raw, as they stand on disk; the 5% tax turns 200 into 210.
    EXPECT_EQ(readAll(csv), QByteArray("\x93\x58,2000/1/1,10:10,\x97\x91,,210,\r\n\r\n"));
}

} // namespace
