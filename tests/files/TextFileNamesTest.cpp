/*
 * Checks the name rules for the edited text: the path Save As writes to, the title shown for it,
 * and where the open, save and PDF dialogs start. "newfile" stands for a text that has never been
 * saved.
 */
#include "tallyra/files/TextFileNames.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// ".txt" is added only to a name with no extension: ".csv" and ".bak" stay, ".CSV" still counts as
// CSV, and a name ending in "txt" without a dot is left as it is. The dot in the ".local" folder
// name is not taken as an extension.
TEST(TextFileNames, SaveAsAppendsTxtOnlyToANameWithoutExtension)
{
    const struct {
        const char* chosen;
        const char* saved;
        bool csv;
    } cases[] = {
        {"/home/a/receipts", "/home/a/receipts.txt", false},
        {"/home/a/receipts.txt", "/home/a/receipts.txt", false},
        {"/home/a/data.csv", "/home/a/data.csv", true},
        {"/home/a/DATA.CSV", "/home/a/DATA.CSV", true},
        {"/home/a/mytxt", "/home/a/mytxt", false},
        {"/home/a/receipts.bak", "/home/a/receipts.bak", false},
        {"/home/.local/receipts", "/home/.local/receipts.txt", false},
    };
    for (const auto& c : cases) {
        const QString path = saveAsPath(QString::fromUtf8(c.chosen));
        EXPECT_EQ(path, QString::fromUtf8(c.saved));
        EXPECT_EQ(isCsvPath(path), c.csv) << c.chosen;
    }
}

TEST(TextFileNames, CaptionShowsTheFileNameOrNewfile)
{
    EXPECT_EQ(captionFileName(QStringLiteral("/home/a/家計.txt")), QStringLiteral("家計.txt"));
    EXPECT_EQ(captionFileName(QStringLiteral("newfile")), QStringLiteral("newfile"));
    // A path ending in a slash has an empty file name, and the caption then falls back to
    // "newfile".
    EXPECT_EQ(captionFileName(QStringLiteral("/home/a/")), QStringLiteral("newfile"));
}

// The open dialog starts in the text's folder ("/" for a file at the root), while the save dialog
// starts on the whole path. Both are given an empty string for "newfile", which leaves the start
// to the dialog.
TEST(TextFileNames, FileDialogsStartAtTheEditedTextOrWhereTheyLike)
{
    EXPECT_EQ(openDialogStart(QStringLiteral("/home/a/家計.txt")), QStringLiteral("/home/a"));
    EXPECT_EQ(saveDialogStart(QStringLiteral("/home/a/家計.txt")),
              QStringLiteral("/home/a/家計.txt"));
    EXPECT_EQ(openDialogStart(QStringLiteral("/家計.txt")), QStringLiteral("/"));
    EXPECT_EQ(openDialogStart(QStringLiteral("newfile")), QString());
    EXPECT_EQ(saveDialogStart(QStringLiteral("newfile")), QString());
}

TEST(TextFileNames, PdfIsOfferedBesideTheTextUnderItsName)
{
    EXPECT_EQ(pdfDialogStart(QStringLiteral("/home/a/家計.txt")),
              QStringLiteral("/home/a/家計.pdf"));
    EXPECT_EQ(pdfDialogStart(QStringLiteral("/home/a.b/家計簿")),
              QStringLiteral("/home/a.b/家計簿.pdf"));
    // A leading dot does not start an extension, so ".hidden" keeps its whole name and only gets
    // ".pdf" added.
    EXPECT_EQ(pdfDialogStart(QStringLiteral("/home/a/.hidden")),
              QStringLiteral("/home/a/.hidden.pdf"));
    EXPECT_EQ(pdfDialogStart(QStringLiteral("newfile")), QStringLiteral("newfile.pdf"));
}

} // namespace
