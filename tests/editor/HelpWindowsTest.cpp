/*
 * Tests the help, format-card and version windows, finding their widgets by object name and
 * checking layout, text and printing. The help window prints through a ScriptedDialogs object,
 * which records the printed pieces and print titles without showing anything. The print check can
 * therefore compare the recorded text directly against helpText().
 */
#include "tallyra/editor/EditorDialogs.h"
#include "tallyra/editor/HelpText.h"
#include "tallyra/editor/HelpWindows.h"

#include "tests/PrintQt.h"
#include "tests/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tallyra;

namespace {

TEST(HelpWindows, HelpTextFillsTheWindowBelowItsButtonsAndPrintsWhole)
{
    test::ScriptedDialogs dialogs;
    FrmHelp help(QFont(), Qt::lightGray, dialogs);
    help.show();
    help.resize(500, 300);
    // Processing events lets the show and resize reach the layout before any geometry is read;
    // without it the text box could still have its size from before the resize.
    QApplication::processEvents();
    auto* text = help.findChild<QPlainTextEdit*>(QStringLiteral("HelpDsp"));
    // The top edge at 30 leaves room for the button row above the text. A width of 500, equal to
    // the resized window, means the box spans the whole width.
    EXPECT_EQ(text->geometry().top(), 30);
    EXPECT_EQ(text->width(), 500);
    EXPECT_GT(text->height(), 200);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains(
        QStringLiteral("「入力のしかた」/１．入力の仕方　２．認識文字列形式一覧")));

    QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // Joined, the recorded pieces must equal the whole help text. Printing may split the text over
    // several calls, but it may not drop or reorder any part.
    EXPECT_EQ(dialogs.printed.join(QString()), helpText());
    EXPECT_EQ(dialogs.printTitles, QStringList{QStringLiteral("入力のしかた")});
}

TEST(HelpWindows, GuideHasItsTwoPartsAndNinePoints)
{
    const QString guide = helpText();
    EXPECT_TRUE(guide.contains(QStringLiteral("\r\n１．入力の仕方\r\n")));
    EXPECT_TRUE(guide.contains(QStringLiteral("\r\n２．認識文字列形式一覧\r\n")));
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(guide.contains(QStringLiteral("\r\n1-%1　").arg(i))) << i;
    EXPECT_TRUE(guide.contains(QStringLiteral("2-2")));
}

TEST(HelpWindows, FormatCardAndVersionWindow)
{
    Syosikicard card(Qt::lightGray);
    EXPECT_EQ(card.windowTitle(), QStringLiteral("書式カード（記入例）"));
    EXPECT_EQ(card.size(), QSize(385, 264));
    QStringList texts;
    for (const QLabel* l : card.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("（計350円）")));
    EXPECT_TRUE(texts.contains(QStringLiteral("きゅうり /食品 \\100 *2 ")));

    FrmAboutme about(Qt::lightGray, QDateTime(QDate(2009, 5, 26), QTime(9, 5, 7)),
                     QStringLiteral("データの保存先: /home/hanako/.local/share/tallyra"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Todaytext"))->text(),
              QStringLiteral("2009年5月26日(火)"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Timetext"))->text(), QStringLiteral("9:05"));
    // The boxes show their texts whole and stay inside the window, also for
    // the longest dates, in a font larger than the designed boxes allow for.
    const QFont before = QApplication::font();
    // The 16-point application font applies only while the long-date window is built, and is
    // restored right after so that later windows use the default font.
    QFont large = before;
    large.setPointSize(16);
    QApplication::setFont(large);
    FrmAboutme longDate(Qt::lightGray, QDateTime(QDate(2026, 12, 28), QTime(23, 59)),
                        QStringLiteral("データの保存先: /home/a-rather-long-user-name/.local/share/"
                                       "tallyra (ユーザーのフォルダー)"));
    QApplication::setFont(before);
    for (const char* name : {"Todaytext", "Timetext", "Datafoldertext"}) {
        const auto* box = longDate.findChild<QLabel*>(QString::fromLatin1(name));
        // Each label's contents must be at least as wide as its text, measured in that label's own
        // font, and its right edge must lie inside the window.
        EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(box->text()))
            << name;
        EXPECT_LT(box->geometry().right(), longDate.width()) << name;
    }
}

} // namespace
