#include "tallyra/datamanager/reports/DrawReport.h"

#include "tests/PrintQt.h"
#include "tests/drawing/DrawingProbe.h"
#include "tests/reports/ReportHarness.h"
#include "tests/totals/TestRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tallyra;
using namespace tallyra::test;
using namespace Qt::StringLiterals;

const QString kReadError = QStringLiteral("読み込みエラーです。");

// Four rows over four days, three receipts, one row without a category.
ItemTable receiptData()
{
    return makeTable({
        {u"食品", 100, u"八百屋", u"2004/3/1", u"10:00"},
        {u"", 200, u"八百屋", u"2004/3/1", u"10:00"},
        {u"書籍", 300, u"本屋", u"2004/3/2", u"11:00"},
        {u"食品", 400, u"八百屋", u"2004/3/4", u"9:00"},
    });
}

TEST(ReceiptReport, PrintsPeriodDaysReceiptsItemsAndCategoryRate)
{
    const auto d = drawReport(ReceiptReport, receiptData(), 3, kTextFrame);
    EXPECT_TRUE(d->outcome.complete);
    EXPECT_EQ(printedLines(d->graph), (QStringList{
                                          u"レシート総合レポート"_s,
                                          u"  期間 :2004/3/1 ～ 2004/3/4"_s,
                                          u"   日数 :           4 日間"_s,
                                          u" レシート枚数"_s,
                                          u"　　  　総レシート枚数:     × 3 枚"_s,
                                          u"  一日平均レシート枚数:  0.750枚"_s,
                                          u" 明細項目数"_s,
                                          u"　　　　総数　　　　　:　4"_s,
                                          u" データ精密さ"_s,
                                          u"  分類率  : 75.0%  　　 3 / 4 "_s,
                                      }));

    const drawing::PrintedText* period = findPrinted(d->graph, u"  期間 :"_s);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->size, 12);
    const drawing::PrintedText* days = findPrinted(d->graph, u" 4 "_s);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(nameOf(days->color), nameOf(QColor(0, 120, 0)));
    // The lower half starts from a fixed point, whatever the lines above took.
    EXPECT_EQ(findPrinted(d->graph, u" 明細項目数"_s)->yTwips, 2090 + 3 * 195);
    EXPECT_EQ(findPrinted(d->graph, u"分類率  : "_s)->yTwips, 4235);

    const QImage& image = d->graph.image();
    // The receipt sign (outline and blue print) stands in the gap between
    // the colon and "×" of the count line, touching neither.
    const drawing::PrintedText* count = findPrinted(d->graph, u"　　  　総レシート枚数:     ×"_s);
    ASSERT_NE(count, nullptr);
    const int colonEnd = (count->xTwips + d->graph.textWidth(u"　　  　総レシート枚数:"_s)) / 15;
    const int timesStart =
        (count->xTwips + d->graph.textWidth(u"　　  　総レシート枚数:     "_s)) / 15;
    int blue = 0;
    for (int y = count->yTwips / 15; y < (count->yTwips + 195) / 15; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colorAt(image, x, y) != nameOf(QColor(0, 0, 255)))
                continue;
            ++blue;
            EXPECT_GT(x, colonEnd) << x << "," << y;
            EXPECT_LT(x, timesStart) << x << "," << y;
        }
    }
    EXPECT_EQ(blue, 8);                                     // two rows of four dots
    EXPECT_EQ(colorAt(image, 100, 300), nameOf(Qt::black)); // the pointer to the pie
}

TEST(ReceiptReport, CategoryRatePieShowsTheShareInRedOverGrey)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        bool rightHalfRed;
        bool leftHalfRed;
    };
    const std::vector<Case> cases = {
        // No categorised row leaves the grey disc as it is.
        {"0 %", {{u"", 100}, {u"", 100}}, false, false},
        {"50 %", {{u"食品", 100}, {u"", 100}}, true, false},
        {"100 %", {{u"食品", 100}, {u"食品", 100}}, true, true},
    };
    const QString grey = nameOf(QColor(0xC0, 0xC0, 0xC0));
    const QString red = nameOf(QColor(255, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = drawReport(ReceiptReport, makeTable(c.rows), 1, kTextFrame);
        const QImage& image = d->graph.image();
        // The face is centred on pixel (133, 370) with radius 19.
        EXPECT_EQ(colorAt(image, 143, 370), c.rightHalfRed ? red : grey);
        EXPECT_EQ(colorAt(image, 123, 370), c.leftHalfRed ? red : grey);
        // The shadow, 2 pixels right and below, shows as a dark rim at the lower right.
        EXPECT_EQ(colorAt(image, 147, 384),
                  c.rightHalfRed ? nameOf(QColor(128, 0, 0)) : nameOf(Qt::white));
    }
}

TEST(ReceiptReport, StopsWithTheReadErrorWhereDaysCannotBeCounted)
{
    struct Case {
        const char16_t* first;
        const char16_t* last;
        QString lastLine;
    };
    const std::vector<Case> cases = {
        // No such calendar day: the period is shown, the days are not.
        {u"2004/2/30", u"2004/3/1", u"  期間 :2004/2/30 ～ 2004/3/1"_s},
        // The last row a day before the first: no receipts per day.
        {u"2004/3/2", u"2004/3/1", u"　　  　総レシート枚数:     × 2 枚"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine.toStdString());
        const ItemTable table =
            makeTable({{u"食品", 100, u"店", c.first}, {u"食品", 100, u"店", c.last, u"12:00"}});
        const auto d = drawReport(ReceiptReport, table, 2, kTextFrame);
        EXPECT_FALSE(d->outcome.complete);
        EXPECT_EQ(d->outcome.message, kReadError);
        EXPECT_EQ(printedLines(d->graph).last(), c.lastLine);
    }
}

TEST(SpendingReport, PrintsTotalTopDayAndDailyAverages)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        double afterTax;
        QStringList lines;
    };
    const QString pad22(22, u' ');
    const QString pad15(15, u' ');
    const std::vector<Case> cases = {
        {"four days",
         {{u"食品", 1234.9, u"店", u"2004/3/1"},
          {u"食品", 100, u"店", u"2004/3/1"},
          {u"食品", 900, u"店", u"2004/3/4"}},
         10001,
         {u"支出額総合レポート"_s, u"支出額総計 10,001円"_s, u"  最多額支出日: 2004/3/1"_s,
          // The top day's amount is cut, not rounded, to whole yen.
          pad22 + u"          1,334円"_s, u"  一日平均使用額     :        2,500円"_s,
          // Multiplied before rounding: not 31 x 2,500.
          pad15 + u"×31   :        77,508円"_s, pad15 + u"×365  :       912,591円"_s}},
        {"one day: the average is the total",
         {{u"食品", 500, u"店", u"2004/3/1"}, {u"食品", 700, u"店", u"2004/3/1"}},
         1200,
         {u"支出額総合レポート"_s, u"支出額総計 1,200円"_s, u"  最多額支出日: 2004/3/1"_s,
          pad22 + u"          1,200円"_s, u"  一日平均使用額     :        1,200円"_s,
          pad15 + u"×31   :        37,200円"_s, pad15 + u"×365  :       438,000円"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = drawReport(SpendingReport, makeTable(c.rows), 1, kTextFrame, c.afterTax);
        EXPECT_TRUE(d->outcome.complete);
        EXPECT_EQ(printedLines(d->graph), c.lines);
    }
}

TEST(SpendingReport, StopsSilentlyWhereDaysCannotBeCounted)
{
    const ItemTable table =
        makeTable({{u"食品", 100, u"店", u"2004/3/1"}, {u"食品", 100, u"店", u"2004/2/30"}});
    const auto d = drawReport(SpendingReport, table, 2, kTextFrame);
    EXPECT_FALSE(d->outcome.complete);
    EXPECT_TRUE(d->outcome.message.isEmpty());
    const QStringList lines = printedLines(d->graph);
    EXPECT_EQ(lines.last(), QString(22, u' ') + u"            100円"_s);
}

} // namespace
