/*
 * Draws the two summary reports, on receipts and on spending, as text pages with small figures on
 * the graph surface. Each report starts with startPage, which resets the layout and both surfaces.
 * It then prints line by line at the surface's cursor, so the order of the print calls fixes where
 * everything lands. A day count that fails stops the page through readError or silentStop, and
 * what was already printed stays.
 */
#include "tallyra/datamanager/reports/OverallReports.h"

#include "common/drawing/DeviceDrawing.h"
#include "common/text/NumberFormat.h"
#include "tallyra/datamanager/reports/PieChart.h"
#include "tallyra/datamanager/reports/ReportRules.h"

#include <cmath>
#include <numbers>

namespace tallyra {
namespace {

constexpr double kPi = std::numbers::pi;

void startPage(ReportCanvas& canvas, const ReportInput& input, int width, int height)
{
    // Resetting the layout clears the scroll settings and any scrolled drawing or targets left by
    // the previous report.
    canvas.layout = ReportLayout{};
    canvas.graph.resize(width, height);
    resetSurface(canvas.graph, input.fontName);
    resetSurface(canvas.axis, input.fontName);
    canvas.graph.clear();
    canvas.axis.clear();
}

void printBold(drawing::PictureSurface& g, std::initializer_list<drawing::PrintItem> items,
               bool endLine)
{
    g.setFontBold(true);
    g.print(items, endLine);
    g.setFontBold(false);
}

void blankLines(drawing::PictureSurface& g, int count)
{
    for (int i = 0; i < count; ++i)
        g.newLine();
}

int cut(double v)
{
    return static_cast<int>(std::trunc(v));
}

int rounded(double v)
{
    return static_cast<int>(std::lround(v));
}

// The share of rows with a category as a small pie with its shadow, under
// the rate text, and a pointer from the text to it.
void drawCategoryRatePie(drawing::PictureSurface& g, int categorised, int rows)
{
    constexpr int o = 4950;
    // The sector's angle is the categorised share of a full turn: e.g. 3 of 4 rows give 1.5π.
    const double a = 2 * kPi * categorised / rows;
    g.setFillStyle(drawing::FillStyle::Solid);
    g.setFillColor(QColor(0xC0, 0xC0, 0xC0));
    // The disc is placed in twips at (2000, 5550); the sectors below use those twip positions
    // divided by 15, centring the face at about x 133 and y 370.
    g.circle(2000, o + 600, 285, Qt::black);

    // The shadow is the same sector moved 2 units right and 30 twips down; it is drawn first so
    // that the red face covers it.
    const int shadowTop = rounded((o + 345) / 15.0);
    g.setFillColor(QColor(128, 0, 0));
    // The sector starts at the top of the circle; its end point comes from cos and sin of a - π/2,
    // which puts angle 0 at the top and turns clockwise with y pointing down.
    drawing::clockwiseSector(g,
                             QRect(QPoint(116, shadowTop), QPoint(154, rounded((o + 915) / 15.0))),
                             QPoint(135, shadowTop),
                             QPoint(cut(135.33 + 19 * std::cos(a - kPi / 2)),
                                    cut((o + 630) / 15.0 + 19 * std::sin(a - kPi / 2))),
                             a);
    const int faceTop = rounded((o + 315) / 15.0);
    g.setFillColor(QColor(255, 0, 0));
    drawing::clockwiseSector(g, QRect(QPoint(114, faceTop), QPoint(152, rounded((o + 885) / 15.0))),
                             QPoint(133, faceTop),
                             QPoint(cut(133.33 + 19 * std::cos(a - kPi / 2)),
                                    cut((o + 600) / 15.0 + 19 * std::sin(a - kPi / 2))),
                             a);

    g.setFillStyle(drawing::FillStyle::Transparent);
    g.line(800, 4500, 3300, 4500);
    g.lineFromCursor(2100, o + 500);
}

} // namespace

ReportOutcome drawReceiptReport(const ReportInput& input, ReportCanvas& canvas)
{
    const ItemTable& table = input.table;
    const int rows = table.rowCount();
    startPage(canvas, input, 5200, 7200);
    drawing::PictureSurface& g = canvas.graph;

    printTitle(g, QStringLiteral("レシート総合レポート"));
    g.setFontSize(12);
    g.printLine({"  期間 :", table.date(0), " ～ ", table.date(rows - 1)});
    g.setFontSize(9.75);

    const std::optional<int> days = dayCount(table);
    // When dayCount fails, the page shows the read error, with the title and the period already
    // drawn.
    if (!days)
        return readError();
    g.setForeColor(QColor(0, 120, 0));
    g.printLine({"   日数 :          ", *days, "日間"});
    blankLines(g, 2);
    g.setForeColor(Qt::black);

    printBold(g, {" レシート枚数"}, true);
    // The top of the count line is kept so the receipt icon can be placed on it after later lines
    // have moved the cursor.
    const int countLineTop = g.currentY();
    g.printLine({"　　  　総レシート枚数:     ×", input.receiptCount, "枚"});
    g.newLine();
    // Zero days stops here with the read error, before the per-day average would divide by zero.
    if (*days == 0)
        return readError();
    const double perDay = double(input.receiptCount) / *days;
    g.printLine({"  一日平均レシート枚数:  ", text::formatNumber(perDay, u"#0.##0"), "枚"});

    // A little receipt with two rows of blue print, in the gap between the
    // colon and "×" of the count line: at a fixed place it covered the colon.
    const int gapLeft = g.textWidth(QStringLiteral("　　  　総レシート枚数:"));
    const int gapWidth = g.textWidth(QStringLiteral("     "));
    // The icon is centred in the gap and snapped down to a multiple of 15 twips: e.g. a gap of 500
    // gives (500 - 150) / 2 = 175, which becomes 165.
    const int iconLeft = gapLeft + (gapWidth - 150) / 2 / 15 * 15;
    const int iconTop = countLineTop + (g.lineHeight() - 180) / 2 / 15 * 15;
    g.box(iconLeft, iconTop, iconLeft + 150, iconTop + 180);
    for (int l = 1; l <= 4; ++l) {
        g.dot(iconLeft + 30 * l, iconTop + 60, QColor(0, 0, 255));
        g.dot(iconLeft + 30 * l, iconTop + 120, QColor(0, 0, 255));
    }

    g.dot(0, 2090, Qt::white);
    blankLines(g, 3);
    printBold(g, {" 明細項目数"}, true);
    g.printLine({QStringLiteral("　　　　総数　　　　　:　") + QString::number(rows)});

    // Whether a category name is non-empty is worked out once for each pool id, so each row then
    // needs only a lookup.
    std::vector<bool> hasCategory(static_cast<std::size_t>(table.categories.size()));
    for (int id = 0; id < table.categories.size(); ++id)
        hasCategory[static_cast<std::size_t>(id)] = !table.categories.text(id).isEmpty();
    int categorised = 0;
    for (int r = 0; r < rows; ++r)
        categorised += hasCategory[static_cast<std::size_t>(table.at(r).category)] ? 1 : 0;

    blankLines(g, 3);
    printBold(g, {" データ精密さ"}, true);
    blankLines(g, 2);
    // e.g. 30 of 40 rows with a category give a rate of 75.0 per cent.
    g.print({"  ", "分類率  : ", text::formatNumber(100.0 * categorised / rows, u"##0.0"),
             "%  　　", categorised, "/", rows},
            false);
    drawCategoryRatePie(g, categorised, rows);
    return {};
}

ReportOutcome drawSpendingReport(const ReportInput& input, ReportCanvas& canvas)
{
    const double total = input.afterTax;
    startPage(canvas, input, 4500, 5080);
    drawing::PictureSurface& g = canvas.graph;

    printTitle(g, QStringLiteral("支出額総合レポート"));
    g.setFontSize(12);
    g.printLine({"支出額総計 ", moneyText(total), "円"});
    g.setFontSize(9.75);
    blankLines(g, 5);

    const std::vector<DateTotal>& dates = input.totals.DateTotals;
    // An index outside DateTotals, including any index into an empty list, stops the page without
    // a message.
    const int top = input.totals.MaxDateIndex;
    if (top < 0 || top >= static_cast<int>(dates.size()))
        return silentStop();
    const DateTotal& topDay = dates[static_cast<std::size_t>(top)];
    printBold(g, {"  ", "最多額支出日: "}, false);
    g.printLine({topDay.date});
    // The top day's sum is cut to a whole number, not rounded, before it is formatted.
    g.printLine({QString(22, u' '), moneyColumn(std::trunc(topDay.sum), 15), "円"});

    blankLines(g, 3);
    const std::optional<int> days = dayCount(input.table);
    // Zero days, or days that cannot be counted, stop the page silently before the averages divide
    // by the day count.
    if (!days || *days == 0)
        return silentStop();
    printBold(g, {"  ", "一日平均使用額     : "}, false);
    g.printLine({moneyColumn(total / *days, 12), "円"});
    g.newLine();
    // The per-day average is scaled to 31 and 365 days: e.g. 62,000 spent over 31 days gives 2,000
    // a day, 62,000 for 31 days and 730,000 for 365 days.
    g.printLine({QString(15, u' '), "×31   : ", moneyColumn(31 * total / *days, 13), "円"});
    g.newLine();
    g.printLine({QString(15, u' '), "×365  : ", moneyColumn(365 * total / *days, 13), "円"});
    return {};
}

} // namespace tallyra
