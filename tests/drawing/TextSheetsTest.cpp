/*
 * Tests layOutSheets, which splits pages of CR LF text into sheets of lines that fit a width and
 * height measured with QFontMetricsF, and pdfOfTextPages, which renders such pages into a PDF. The
 * checks cover that no character is lost, reordered or split, that lines stay within the width,
 * and that sheets stay within the line count. They also check that each input page starts a new
 * sheet and that a larger font needs more PDF pages.
 */
#include "common/drawing/TextSheets.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

using namespace drawing;

namespace {

QFont textFont(int points)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(points);
    return font;
}

// A page of the editor's text: `lines` lines, CR LF between them.
QString pageOf(int lines, const QString& text)
{
    QStringList out;
    for (int i = 0; i < lines; ++i)
        out << QStringLiteral("%1 %2").arg(i + 1).arg(text);
    return out.join(QStringLiteral("\r\n"));
}

// What the sheets hold, every printed line of every sheet in order.
QString joined(const std::vector<QStringList>& sheets)
{
    // Drops the line breaks, so a comparison with the input minus its CR LF pairs shows that
    // nothing was lost, added or reordered.
    QString all;
    for (const QStringList& sheet : sheets)
        all += sheet.join(QString());
    return all;
}

TEST(TextSheets, EveryLineAndCharacterLandsOnASheetWithinItsArea)
{
    const QFontMetricsF metrics(textFont(14));
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"more lines than a sheet holds", pageOf(68, QStringLiteral("きゅうり /食品 \\100"))},
        {"lines wider than the paper", pageOf(5, QString(300, u'あ'))},
        {"characters outside the BMP are never split",
         pageOf(3, QString::fromUtf8("𠮷野家").repeated(60))},
        {"empty lines keep their place", QStringLiteral("a\r\n\r\n\r\nb")},
    };
    // Forty full-width characters wide and 20.5 line spacings high, so at most 20 whole lines fit,
    // as checked below.
    const QSizeF area(metrics.horizontalAdvance(QString(40, u'あ')), metrics.lineSpacing() * 20.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QStringList> sheets = layOutSheets({c.text}, metrics, area);
        QString expected = c.text;
        expected.remove(QStringLiteral("\r\n"));
        EXPECT_EQ(joined(sheets), expected);
        qsizetype printedLines = 0;
        for (const QStringList& sheet : sheets) {
            EXPECT_LE(sheet.size(), 20);
            for (const QString& line : sheet) {
                EXPECT_LE(metrics.horizontalAdvance(line), area.width()) << line.toStdString();
                // A line ending in this code unit would hold only the first half of a character
                // outside the BMP.
                EXPECT_FALSE(line.endsWith(QChar(0xD842))) << "a surrogate pair was split";
            }
            printedLines += sheet.size();
        }
        // Wrapping can only add lines, so each source line gives at least one printed line.
        EXPECT_GE(printedLines, c.text.count(QStringLiteral("\r\n")) + 1);
    }
}

TEST(TextSheets, EachPageOfTextStartsANewSheet)
{
    const QFontMetricsF metrics(textFont(9));
    // The width of 1000 is enough that no line such as "68 a" wraps, so only the 50-line height
    // splits the text.
    const QSizeF area(1000, metrics.lineSpacing() * 50);
    // 68 lines take two sheets of 50; the next page starts on a third.
    const std::vector<QStringList> sheets =
        layOutSheets({pageOf(68, QStringLiteral("a")), QStringLiteral("\r\nnext")}, metrics, area);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].size(), 50);
    EXPECT_EQ(sheets[1].size(), 18);
    EXPECT_EQ(sheets[1].last(), QStringLiteral("68 a"));
    // The second page begins with CR LF, so its sheet starts with an empty line that keeps its
    // place.
    EXPECT_EQ(sheets[2], (QStringList{QString(), QStringLiteral("next")}));
}

// The PDF for a user without a printer: one sheet a page at the usual font,
// more where the font is larger, never fewer.
TEST(TextSheets, PdfHoldsAsManySheetsAsTheTextNeeds)
{
    const auto pdfPages = [](const QByteArray& pdf) {
        // [^s] makes the count skip the /Pages tree object and match only the page objects.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return QString::fromLatin1(pdf).count(page);
    };
    const QStringList pages{pageOf(68, QStringLiteral("八百屋")),
                            pageOf(68, QStringLiteral("魚屋"))};
    const QByteArray small = pdfOfTextPages(pages, textFont(9), QStringLiteral("家計.txt"));
    ASSERT_TRUE(small.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(small), 2);
    const QByteArray large = pdfOfTextPages(pages, textFont(14), QStringLiteral("家計.txt"));
    EXPECT_EQ(pdfPages(large), 4);
}

} // namespace
