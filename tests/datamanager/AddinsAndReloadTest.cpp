// The add-in list and launch, and the reload that writes receipt.dat.

#include "tallyra/datamanager/AddinPrograms.h"
#include "tallyra/datamanager/ReloadData.h"
#include "tallyra/datamanager/TotalsListRows.h"

#include "tests/PrintQt.h"
#include "tests/TaxSettings.h"
#include "tests/TestFiles.h"
#include "tests/datamanager/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace tallyra;
using tallyra::test::readBytes;
using tallyra::test::sixRows;
using tallyra::test::writeBytes;

namespace {

void writeProgram(const QString& path, const QByteArray& script = "#!/bin/sh\n")
{
    writeBytes(path, script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

TEST(Addins, EveryOtherExecutableOfTheFolderByName)
{
    QTemporaryDir dir;
    writeProgram(dir.filePath("Tallyra"));
    EXPECT_TRUE(listAddins(dir.path(), "Tallyra").isEmpty());
    EXPECT_EQ(totalsListRows({}).mid(14),
              QStringList({QString(), QStringLiteral("-アドイン ---------------------------"),
                           QStringLiteral("(なし)")}));

    writeProgram(dir.filePath("Prodigo"));
    writeProgram(dir.filePath("Cyclora"));
    writeProgram(dir.filePath("TALLYRA")); // Tallyra under another case is still Tallyra
    writeBytes(dir.filePath("receipt.dat"), "x\r\n");
    writeBytes(dir.filePath("receipt.ini"), "x\r\n");
    QDir(dir.path()).mkdir("plugins");
    const QStringList addins = listAddins(dir.path(), "Tallyra");
    EXPECT_EQ(addins, QStringList({"Cyclora", "Prodigo"}));
    const QStringList rows = totalsListRows(addins);
    EXPECT_EQ(rows.size(), FirstAddinRow + 2);
    EXPECT_EQ(rows[FirstAddinRow], "Cyclora");
    EXPECT_EQ(rows[13], QStringLiteral("明細支出高額ＴＯＰ２０"));
}

TEST(Addins, StartsTheProgramWithTheDataFileAsOneArgument)
{
    QTemporaryDir parent;
    // A folder name with a space and a shell character: the argument must arrive whole and as it
    // is.
    const QString folder = parent.filePath("program folder $HOME");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeProgram(QDir(folder).filePath("Echo"),
                 "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                 "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    const AddinStart start = startAddin(folder, "Echo", QDir(folder).filePath("receipt.dat"));
    ASSERT_TRUE(start.started) << qPrintable(start.message);
    const QString argsFile = QDir(folder).filePath("args.txt");
    for (int i = 0; i < 100 && !QFile::exists(argsFile); ++i)
        QThread::msleep(50);
    EXPECT_EQ(QString::fromUtf8(readBytes(argsFile)),
              QStringLiteral("1|") + QDir(folder).filePath("receipt.dat"));
}

TEST(Addins, AProgramThatIsGoneIsReportedNotStarted)
{
    QTemporaryDir dir;
    const AddinStart start = startAddin(dir.path(), "Prodigo", dir.filePath("receipt.dat"));
    EXPECT_FALSE(start.started);
    EXPECT_TRUE(start.message.contains(dir.filePath("Prodigo")));
}

TEST(Reload, WritesReceiptDatAndLeavesItForATextWithoutItems)
{
    QTemporaryDir dir;
    TallyraState state;
    state.dataFolder = dir.path();
    state.settings = tallyra::test::taxSettings(10);
    ReloadOutcome outcome = ReloadData(state, sixRows());
    EXPECT_TRUE(outcome.parse.complete);
    EXPECT_TRUE(outcome.wroteExport);
    EXPECT_TRUE(outcome.writeFailureMessage().isEmpty());
    EXPECT_EQ(state.results.itemTable.rowCount(), 6);
    EXPECT_EQ(state.taxTotals.afterTax, 2400 + 240);
    EXPECT_TRUE(state.results.itemTable.taxAdded());
    const QByteArray written = readBytes(exportFilePath(state));
    EXPECT_EQ(written.count("\r\n"), 7); // six rows and the closing line end

    outcome = ReloadData(state, QStringLiteral("店A\r\n2026/3/1\r\n"));
    EXPECT_FALSE(outcome.wroteExport);
    EXPECT_EQ(state.results.itemTable.rowCount(), 0);
    EXPECT_EQ(readBytes(exportFilePath(state)), written);

    // An editor command's parse of the same text gives the amounts as typed.
    state.parseText(sixRows());
    EXPECT_FALSE(state.results.itemTable.taxAdded());
}

TEST(Reload, AFailedWriteSaysWhichFile)
{
    QTemporaryDir dir;
    TallyraState state;
    state.dataFolder = dir.filePath("gone"); // no such folder
    const ReloadOutcome outcome = ReloadData(state, sixRows());
    // The whole path: the folder is what the user has to mend.
    const QStringList said = outcome.writeFailureMessage().split(QStringLiteral("\r\n"));
    ASSERT_EQ(said.size(), 3) << outcome.writeFailureMessage().toStdString();
    EXPECT_EQ(said[0], QStringLiteral("receipt.datファイルの作成に失敗しました。"));
    EXPECT_EQ(said[1], dir.filePath("gone/receipt.dat"));
    EXPECT_FALSE(said[2].isEmpty());
}

} // namespace

// A name the code page lacks is named where the user can mend it: the text's
// line (not receipt.dat's), or the tax label setting; the old file stays.
TEST(Reload, ACharacterTheFileCannotHoldNamesTheTextsLine)
{
    QTemporaryDir dir;
    TallyraState state;
    state.dataFolder = dir.path();
    ASSERT_TRUE(ReloadData(state, sixRows()).writeFailureMessage().isEmpty());
    const QByteArray before = readBytes(exportFilePath(state));

    struct Case {
        const char16_t* line;
        const char16_t* taxLabel;
        QString detail;
    };
    const Case cases[] = {
        {u"café /飲料 \\500", u"",
         QStringLiteral("テキストの9行目の文字「é」(U+00E9)は書き出せません。")},
        {u"ティー /café \\500", u"",
         QStringLiteral("テキストの9行目の文字「é」(U+00E9)は書き出せません。")},
        {u"紅茶 /飲料 \\500 免税é", u"免税é",
         QStringLiteral("設定の税ラベル1「免税é」の文字「é」(U+00E9)は書き出せません。")},
    };
    state.settings.taxcancel2 = QStringLiteral("内税");
    for (const Case& c : cases) {
        state.settings.taxcancel1 = QString::fromUtf16(c.taxLabel);
        // Rows of the first receipt come first in receipt.dat, so its line
        // numbers and the text's differ.
        const QString text = tallyra::test::receiptLines(
            {u"八百屋", u"2003/5/11", u"9:05", u"きゅうり /食品 \\100 *3", u"", u"喫茶店",
             u"2003/5/12", u"10:00", c.line});
        const ReloadOutcome outcome = ReloadData(state, text);
        EXPECT_EQ(outcome.writeFailureMessage(),
                  QStringLiteral("receipt.datファイルの作成に失敗しました。\r\n") + c.detail +
                      QStringLiteral("\r\nreceipt.dat は書き換えず、前のデータのままです。"));
        EXPECT_EQ(readBytes(exportFilePath(state)), before);
    }
    // A store name stands on its receipt's store line.
    state.settings.taxcancel1.clear();
    const ReloadOutcome store = ReloadData(
        state, tallyra::test::receiptLines({u"", u"Café", u"2003/5/12", u"10:00", u"紅茶 \\500"}));
    EXPECT_TRUE(store.writeFailureMessage().contains(QStringLiteral("テキストの2行目の文字「é」")));
}
