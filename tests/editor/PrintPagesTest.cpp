/*
 * Tests that splitPrintPages cuts text into pages of 68 lines, with each later page starting with
 * an empty line and holding 67 more, and that a page limit stops the split and sets tooMany.
 */
#include "tallyra/editor/PrintPages.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// Joins "1" to "count" with CRLF and no trailing break, so the text has exactly count lines.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(QStringLiteral("\r\n"));
}

TEST(PrintPages, SixtyEightLinesAPageAndLaterPagesStartEmpty)
{
    // Empty text still gives one empty page.
    EXPECT_EQ(splitPrintPages(u"").pages, QStringList{QString()});
    EXPECT_EQ(splitPrintPages(numberedLines(68)).pages.size(), 1);

    const PrintPages p = splitPrintPages(numberedLines(69));
    ASSERT_EQ(p.pages.size(), 2);
    EXPECT_TRUE(p.pages[0].endsWith(QStringLiteral("\r\n68")));
    EXPECT_EQ(p.pages[1], QStringLiteral("\r\n69"));
    EXPECT_FALSE(p.tooMany);

    // A page after the first holds its empty first line and 67 more.
    const PrintPages three = splitPrintPages(numberedLines(68 + 67 + 1));
    ASSERT_EQ(three.pages.size(), 3);
    EXPECT_TRUE(three.pages[1].endsWith(QStringLiteral("\r\n135")));
}

TEST(PrintPages, StopsAfterTheLastPageAllowed)
{
    // 207 lines would need four pages (68, 67, 67, 5); the limit keeps two.
    const PrintPages p = splitPrintPages(numberedLines(68 + 67 * 2 + 5), 2);
    EXPECT_EQ(p.pages.size(), 2);
    EXPECT_TRUE(p.tooMany);
    // 135 lines fill exactly two pages, so a limit of 2 is not exceeded.
    EXPECT_FALSE(splitPrintPages(numberedLines(68 + 67), 2).tooMany);
}

} // namespace
