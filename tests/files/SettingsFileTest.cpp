/*
 * Checks the settings file. settingsText lays out every key in a fixed order under three sections
 * with CRLF line ends. readSettingsText and ReadSettings parse such text back, and WriteSettings
 * saves it to disk. The tests pin down the defaults used when no file exists, exact round trips,
 * keys matched in any case, keyword lines matched by their index after a count line, reading that
 * stops at the first unreadable line, and a failed write that leaves the earlier file in place.
 */
#include "tallyra/files/SettingsFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tallyra;

namespace {

std::string s(const QString& q)
{
    return q.toStdString();
}

// Lets the expected texts be written with plain \n and still match output that uses CRLF.
QString crlf(const char* utf8)
{
    return QString::fromUtf8(utf8).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

TEST(SettingsFile, MissingFileKeepsTheDesignedDefaults)
{
    QTemporaryDir dir;
    // Only a missing file gives these defaults; an existing file without a key reads that key as 0
    // or empty instead.
    const SettingsReadResult r = ReadSettings(dir.filePath(QStringLiteral("receipt.ini")));
    EXPECT_FALSE(r.found);
    EXPECT_EQ(s(r.settings.textfontname), "ＭＳ ゴシック");
    EXPECT_EQ(r.settings.textfontvalue, 9.75);
    EXPECT_TRUE(r.settings.commentA.isEmpty());
    EXPECT_EQ(r.settings.tax, 0);
    EXPECT_FALSE(r.settings.errorthrow);
    EXPECT_EQ(r.settings.keywords, QStringList{QStringLiteral("(Bunruiname)")});
}

TEST(SettingsFile, WritesEveryLineInItsOrder)
{
    Settings st;
    st.mainleft = 1200;
    st.maintop = 900.5;
    st.mainwidth = 540; // exactly 540 is written empty
    st.mainheight = 6000;
    st.subleft = 10;
    st.subtop = 20;
    st.subwidth = 7000;
    st.subheight = 540;
    st.maintopmost = true;
    st.mainframecolor = -2147483633;
    st.bunruikeywordsWidth = 1500;
    st.mouseinputtervisible = true;
    st.textreturntimes = 3;
    st.usefile = QStringLiteral("/home/Hanako/家計.txt");
    st.commentA = QStringLiteral("「");
    st.commentB = QStringLiteral("」");
    st.taxcancel1 = QStringLiteral("内税");
    st.tax = 5;
    st.errorthrow = true;
    st.keywords = {QStringLiteral("食品"), QStringLiteral("Food")};
    // Besides the fields set above, subheight of 540 is also written empty, 900.5 keeps its
    // fraction, tax gets a leading space, unset keys appear as 0, false or empty, and the keyword
    // count comes before the indexed lines.
    EXPECT_EQ(s(settingsText(st)), s(crlf("\n"
                                          "  for  Tallyra  \n"
                                          "\n"
                                          "[window]\n"
                                          "mainleft=1200\n"
                                          "maintop=900.5\n"
                                          "mainwidth=\n"
                                          "mainheight=6000\n"
                                          "mainwindowstate=0\n"
                                          "subleft=10\n"
                                          "subtop=20\n"
                                          "subwidth=7000\n"
                                          "subheight=\n"
                                          "maintopmost=true\n"
                                          "mainframecolor=-2147483633\n"
                                          "textfontname=ＭＳ ゴシック\n"
                                          "textfontvalue=9.75\n"
                                          "bunruikeywordsWidth=1500\n"
                                          "mouseinputterleft=0\n"
                                          "mouseinputtertop=0\n"
                                          "mouseinputtervisible=true\n"
                                          "mouseinputtermover=\n"
                                          "textreturntimes=3\n"
                                          "\n"
                                          "[setting]\n"
                                          "usefile=/home/Hanako/家計.txt\n"
                                          "commentA=「\n"
                                          "commentB=」\n"
                                          "taxcancel1=内税\n"
                                          "taxcancel2=\n"
                                          "tax= 5\n"
                                          "bunruislash=false\n"
                                          "errorthrow=true\n"
                                          "\n"
                                          "[bunruikeyword]\n"
                                          "count=2\n"
                                          "0=食品\n"
                                          "1=Food\n"
                                          "\n")));
}

TEST(SettingsFile, MinimisedWindowIsStoredAtAFixedPlace)
{
    Settings st;
    st.mainwindowstate = 1;
    // When the window state is 1, the size and position fields are written as 500, 500, 5000 and
    // 5000, whatever the Settings held.
    const Settings back = readSettingsText(settingsText(st));
    EXPECT_EQ(back.mainleft, 500);
    EXPECT_EQ(back.maintop, 500);
    EXPECT_EQ(back.mainwidth, 5000);
    EXPECT_EQ(back.mainheight, 5000);
    EXPECT_EQ(back.mainwindowstate, 1);
}

TEST(SettingsFile, WriteThenReadGivesTheSameFile)
{
    Settings st;
    st.mainwidth = 8000;
    st.subwidth = 7000;
    st.mainframecolor = 0x80FFFF;
    st.textfontname = QStringLiteral("IPAGothic");
    st.textfontvalue = 12;
    st.usefile = QStringLiteral("/Data/Receipts.TXT");
    st.commentA = QStringLiteral("//");
    st.commentB = QStringLiteral("\\\\");
    st.taxcancel2 = QStringLiteral("非課税");
    st.tax = -3;
    st.bunruislash = true;
    st.keywords.clear();
    for (int i = 0; i < 12; ++i)
        st.keywords << QStringLiteral("分類%1").arg(i);
    // Writing the read-back settings must reproduce the first text exactly, including the negative
    // tax and all twelve keywords.
    const QString once = settingsText(st);
    const Settings back = readSettingsText(once);
    EXPECT_EQ(s(settingsText(back)), s(once));
    EXPECT_EQ(s(back.usefile), "/Data/Receipts.TXT");
    EXPECT_EQ(s(back.textfontname), "IPAGothic");
    // Written empty, a width of 540 comes back as 0: not applied at the next start.
    EXPECT_EQ(readSettingsText(QStringLiteral("subwidth=\r\nsubheight=540")).subwidth, 0);
}

TEST(SettingsFile, ReadsKeysAnywhereInAnyCase)
{
    // Keys are found without their section headers and in any case, and "tax= 5" reads as 5
    // despite the space. Values are lower-cased for taxcancel1 and the keywords, while the font
    // name and file path keep their case.
    const Settings st = readSettingsText(crlf("TAXCANCEL1=ABC\n"
                                              "tax= 5\n"
                                              "ErrorThrow=TRUE\n"
                                              "maintopmost=True\n"
                                              "textfontname=MS Mincho\n"
                                              "usefile=/Home/A.txt\n"
                                              "count=2\n"
                                              "0=Food\n"
                                              "1=Drink\n"));
    EXPECT_EQ(s(st.taxcancel1), "abc");
    EXPECT_EQ(st.tax, 5);
    EXPECT_TRUE(st.errorthrow);
    EXPECT_TRUE(st.maintopmost);
    EXPECT_EQ(s(st.textfontname), "MS Mincho");
    EXPECT_EQ(s(st.usefile), "/Home/A.txt");
    EXPECT_EQ(st.keywords, (QStringList{QStringLiteral("food"), QStringLiteral("drink")}));
    // A key missing from an existing file reads as 0 or empty.
    EXPECT_EQ(st.mainwidth, 0);
    // Because the file exists, the default font is not filled in for the missing key.
    EXPECT_TRUE(st.textfontname != QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(readSettingsText(QStringLiteral("tax=5")).tax, 5);
}

TEST(SettingsFile, KeywordLinesAreMatchedByTheirWholeIndex)
{
    // The keyword lines are written in reverse order but still land at their indexes. "01" is not
    // taken as index 1, because the whole index text is compared, and "12" lies beyond the count
    // of 12, so both extra lines are ignored.
    QString text = QStringLiteral("count=12\r\n");
    for (int i = 11; i >= 0; --i)
        text += QStringLiteral("%1=kw%1\r\n").arg(i);
    text += QStringLiteral("01=not a keyword line\r\n12=beyond the count\r\n");
    const Settings st = readSettingsText(text);
    ASSERT_EQ(st.keywords.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s(st.keywords[i]), s(QStringLiteral("kw%1").arg(i)));
}

TEST(SettingsFile, UnreadableLineEndsTheReadingThere)
{
    // A keyword line before the count.
    Settings st = readSettingsText(crlf("tax=5\n0=Food\ncount=1\nerrorthrow=true\n"));
    // Values read before the unreadable line keep their settings; keys after it stay at 0 or
    // false.
    EXPECT_EQ(st.tax, 5);
    EXPECT_TRUE(st.keywords.isEmpty());
    EXPECT_FALSE(st.errorthrow);

    // A colour beyond 32 bits.
    st = readSettingsText(crlf("mainleft=100\nmainframecolor=99999999999\nmaintop=200\n"));
    EXPECT_EQ(st.mainleft, 100);
    // The colour that overflows 32 bits is itself left at 0, and reading stops there, so maintop
    // after it is never read.
    EXPECT_EQ(st.mainframecolor, 0);
    EXPECT_EQ(st.maintop, 0);

    // An absurd keyword count.
    st = readSettingsText(crlf("count=999999999\ntax=5\n"));
    // The oversized count stops the reading, so the tax line after it is never applied.
    EXPECT_TRUE(st.keywords.isEmpty());
    EXPECT_EQ(st.tax, 0);
}

TEST(SettingsFile, FailedWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipt.ini"));
    Settings st;
    ASSERT_TRUE(WriteSettings(path, st).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    st.usefile = QStringLiteral("/tmp/🧾.txt"); // not in the code page
    const text::TextWriteResult r = WriteSettings(path, st);
    EXPECT_EQ(r.status, text::TextWriteResult::Status::Unmappable);
    EXPECT_EQ(r.errorLine, 26);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier bytes are still on disk, so the failed write replaced nothing.
    EXPECT_EQ(f.readAll(), before);

    const SettingsReadResult back = ReadSettings(path);
    EXPECT_TRUE(back.found);
    // The default keyword written the first time reads back lower-cased, as keyword values always
    // do on reading.
    EXPECT_EQ(back.settings.keywords, QStringList{QStringLiteral("(bunruiname)")});
}

} // namespace
