/*
 * Builds the four ranking list reports as ListPage objects. Each report calls startPage to reset
 * the canvas and add a title, then adds one text line per entry, with blank bar lines or indented
 * store lines as the report needs. Clickable areas go into a ReportTargets, and showPage receives
 * both. showPage draws only the frame-sized top of the page and leaves the page in the layout, so
 * the rest is drawn from it later. Page heights are worked out before any line is added: 600
 * twips, plus 390 per ranked entry and 195 per store line.
 */
#include "tallyra/datamanager/reports/RankingReports.h"

#include "common/text/NumberFormat.h"
#include "tallyra/datamanager/reports/ItemsBehind.h"
#include "tallyra/datamanager/reports/ListPage.h"
#include "tallyra/datamanager/reports/ReportRules.h"
#include "tallyra/datamanager/reports/ReportTargets.h"
#include "tallyra/datamanager/reports/StoreRanking.h"
#include "tallyra/totals/StoreBreakdown.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace tallyra {
namespace {

// Page width in twips, used for drawing the page and for every target area, so each area spans the
// whole line.
constexpr int kWidth = 5200;

// The report's page of `height` twips, with its title; the report adds its
// lines and shows it with showPage().
std::shared_ptr<ListPage> startPage(ReportCanvas& canvas, const ReportInput& input,
                                    const QString& title, int height,
                                    const QColor& barColour = Qt::black)
{
    // Clears whatever layout the previous report left and turns on vertical scrolling. Both
    // surfaces are reset, and the axis panel is cleared so that nothing from a time-axis graph
    // stays on it.
    canvas.layout = ReportLayout{};
    canvas.layout.vScroll = true;
    resetSurface(canvas.graph, input.fontName);
    resetSurface(canvas.axis, input.fontName);
    canvas.axis.clear();
    auto page = std::make_shared<ListPage>(canvas.graph.fontName(), height, barColour);
    page->addTitle(title);
    return page;
}

// The graph surface gets the frame's part of the page from its top; the
// layout carries the page for drawing the rest, and what its lines stand for.
ReportOutcome showPage(ReportCanvas& canvas, std::shared_ptr<ListPage> page,
                       std::shared_ptr<const ReportTargets> targets)
{
    // Only the part of the page inside the frame is drawn now. Scrolling draws the rest from the
    // listPage kept in the layout.
    page->drawPart(canvas.graph, kWidth, QRect(QPoint(0, 0), canvas.frame));
    canvas.layout.listPage = std::move(page);
    canvas.layout.targets = std::move(targets);
    return {};
}

// Text line `line` of a page and the `lines` - 1 under it, across the page.
QRect linesArea(const ReportCanvas& canvas, int line, int lines)
{
    // A line index becomes twips from the page top through the graph surface's line height. The
    // areas therefore only match the page while its lines have that height.
    const int height = canvas.graph.lineHeight();
    return QRect(0, line * height, kWidth, lines * height);
}

QString categoryName(const QString& key)
{
    // An empty key is the bucket of rows without a category, and it is shown with a fixed label.
    return key.isEmpty() ? QStringLiteral("（未分類）") : key;
}

// One bar per entry in the blank line under its text line (`textLines`), the
// first one 3450 twips long and the others in proportion. Nothing to scale by
// when the first is 0.
void addBars(ListPage& page, const std::vector<double>& sums, const std::vector<int>& textLines)
{
    // Returning early avoids dividing by a zero first sum. Bars run from 270 twips: sums 5000 and
    // 2500 end at 3720 and 1995. Through fabs, a negative sum draws a bar as long as its
    // magnitude.
    if (sums.empty() || sums.front() == 0)
        return;
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const int end = static_cast<int>(std::lround(270 + std::fabs(3450 * sums[k] / sums[0])));
        page.addBar(textLines[k], end);
    }
}

} // namespace

ReportOutcome drawStoreRanking(const ReportInput& input, ReportCanvas& canvas)
{
    // An empty ranking gives a page of only its title, 600 twips high.
    const std::vector<RankedStore> ranks = RankStores(input.table, input.totals);
    const int n = static_cast<int>(ranks.size());
    auto page = startPage(canvas, input, QStringLiteral("店名別支出額ランキング"), 390 * n + 600,
                          QColor(130, 130, 0));

    auto targets = std::make_shared<ReportTargets>();
    std::vector<double> sums;
    std::vector<int> textLines;
    // Every store gets a line and a bar, but only a store marked placed gets a clickable area over
    // its line and bar line.
    for (int r = 0; r < n; ++r) {
        const RankedStore& rank = ranks[static_cast<std::size_t>(r)];
        // The previous sum lets rankLabel blank the rank of a tie.
        const double previous = r > 0 ? sums.back() : 0;
        textLines.push_back(page->addLine(
            {rankLabel(r, rank.sum, previous), rank.name}, 2000,
            {moneyColumn(rank.sum, 20), "円", QStringLiteral(" %1").arg(rank.receipts), "枚"}));
        page->addBlankLine();
        sums.push_back(rank.sum);
        // The entry's line and its bar's.
        if (rank.placed)
            targets->addArea(linesArea(canvas, textLines.back(), 2),
                             {ReportEntry::Kind::Store, rank.name, {}, 0, rank.sum});
    }
    addBars(*page, sums, textLines);
    return showPage(canvas, std::move(page), std::move(targets));
}

ReportOutcome drawCategoryRanking(const ReportInput& input, ReportCanvas& canvas)
{
    const ItemTable& table = input.table;
    const std::vector<KeyTotal>& categories = input.totals.CategoryTotals;
    const int count = static_cast<int>(categories.size());
    auto page = startPage(canvas, input, QStringLiteral("分類別支出額ランキング"),
                          390 * count + 600, QColor(0, 60, 200));

    // Counts item rows per category id, so each row's category id must lie within the category
    // list. The counts are then keyed by category text, because the totals' keys are texts. A key
    // with no match shows 0, and when two ids share a text the later id's count stays.
    std::vector<int> rowsOfId(static_cast<std::size_t>(table.categories.size()), 0);
    for (int r = 0; r < table.rowCount(); ++r)
        ++rowsOfId[static_cast<std::size_t>(table.at(r).category)];
    QHash<QString, int> rowsOfName;
    for (int id = 0; id < table.categories.size(); ++id)
        rowsOfName.insert(table.categories.text(id), rowsOfId[static_cast<std::size_t>(id)]);

    // Runs parallel to the categories; an empty entry leaves that category's lines without a
    // clickable area.
    const std::vector<std::optional<ReportEntry>> entries = categoryEntries(table, categories);
    auto targets = std::make_shared<ReportTargets>();
    std::vector<double> sums;
    std::vector<int> textLines;
    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        const double previous = k > 0 ? sums.back() : 0;
        textLines.push_back(
            page->addLine({rankLabel(k, c.sum, previous), categoryName(c.key)}, 1400,
                          {moneyColumn(c.sum, 20), "円",
                           QStringLiteral(" 明細数:%1").arg(rowsOfName.value(c.key, 0))}));
        page->addBlankLine();
        sums.push_back(c.sum);
        if (const auto& entry = entries[static_cast<std::size_t>(k)])
            targets->addArea(linesArea(canvas, textLines.back(), 2), *entry);
    }
    addBars(*page, sums, textLines);
    return showPage(canvas, std::move(page), std::move(targets));
}

ReportOutcome drawCategoryStores(const ReportInput& input, ReportCanvas& canvas)
{
    // Runs before the category-store breakdown is read from input.totals below.
    BreakDownCategoriesByStore(input.table, input.totals);
    const std::vector<KeyTotal>& categories = input.totals.CategoryTotals;
    const std::vector<CategoryStores>& blocks = input.totals.CategoryStoreBreakdown;
    const int count = static_cast<int>(categories.size());
    int storeLines = 0;
    for (const CategoryStores& block : blocks)
        storeLines += static_cast<int>(block.stores.size());
    auto page = startPage(canvas, input, QStringLiteral("分類別店舗構成"),
                          600 + 390 * count + 195 * storeLines);

    const std::vector<std::optional<ReportEntry>> entries =
        categoryEntries(input.table, categories);
    auto targets = std::make_shared<ReportTargets>();
    for (int k = 0; k < count; ++k) {
        const KeyTotal& c = categories[static_cast<std::size_t>(k)];
        // This report keeps no sums vector, so the tie check reads the previous category's sum
        // directly.
        const int line =
            page->addLine({rankLabel(k, c.sum, k > 0 ? categories[std::size_t(k) - 1].sum : 0),
                           categoryName(c.key)},
                          1400, {moneyColumn(c.sum, 20), "円"});
        if (const auto& entry = entries[static_cast<std::size_t>(k)])
            targets->addArea(linesArea(canvas, line, 1), *entry);
        // The breakdown has one block per category, in the same order.
        if (k < static_cast<int>(blocks.size())) {
            // Store lines are indented by two spaces. Each one is clickable as a CategoryStore
            // entry carrying the category key and the store.
            for (const StoreTotal& s : blocks[static_cast<std::size_t>(k)].stores) {
                const int storeLine =
                    page->addLine({"  ", s.store}, 1400, {moneyColumn(s.sum, 25), "円"});
                targets->addArea(linesArea(canvas, storeLine, 1),
                                 {ReportEntry::Kind::CategoryStore, c.key, s.store, 0, s.sum});
            }
        }
        // The blank line closes the whole category block, after its store lines.
        page->addBlankLine();
    }
    return showPage(canvas, std::move(page), std::move(targets));
}

ReportOutcome drawTopItems(const ReportInput& input, ReportCanvas& canvas)
{
    const ItemTable& table = input.table;
    const double total = input.afterTax;
    // A fixed height is enough, since the list never has more than twenty lines.
    auto page = startPage(canvas, input, QStringLiteral("明細支出高額ＴＯＰ２０"), 4500);

    // Dearest first, equal amounts in row order; a row of 0 or less never places.
    std::vector<int> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.amount(r) > 0)
            rows.push_back(r);
    }
    // Only the first `places` rows are sorted. Ties keep table order: amounts 300, 500, 300 in
    // rows 0 to 2 rank as row 1, row 0, row 2.
    const auto places = std::min<std::size_t>(rows.size(), 20);
    std::partial_sort(rows.begin(), rows.begin() + std::ptrdiff_t(places), rows.end(),
                      [&](int a, int b) {
                          const double x = table.amount(a);
                          const double y = table.amount(b);
                          return x > y || (x == y && a < b);
                      });

    auto targets = std::make_shared<ReportTargets>();
    for (std::size_t p = 0; p < places; ++p) {
        const int row = rows[p];
        // A share works as amount 1250 of total 50000, which prints 2.5%.
        const double amount = table.amount(row);
        const double previous = p > 0 ? table.amount(rows[p - 1]) : 0;
        // A share of nothing cannot be given, so a zero total prints none.
        const QString share =
            total != 0 ? text::formatText(text::formatNumber(100 * amount / total, u"##0.0") + u'%',
                                          u"@@@@@")
                       : QString();
        // Item names are cut to 30 characters on the line, but the target keeps the full name.
        const int line = page->addLine(
            {rankLabel(static_cast<int>(p), amount, previous), table.item(row).left(30)}, 2000,
            {moneyColumn(amount, 18), "円", " ", share});
        // The area carries the row index, so the entry refers to that exact table row.
        targets->addArea(linesArea(canvas, line, 1),
                         {ReportEntry::Kind::Row, table.item(row), {}, row, amount});
    }
    return showPage(canvas, std::move(page), std::move(targets));
}

} // namespace tallyra
