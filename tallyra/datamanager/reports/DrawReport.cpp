#include "tallyra/datamanager/reports/DrawReport.h"

#include "tallyra/datamanager/reports/ListPage.h"
#include "tallyra/datamanager/reports/OverallReports.h"
#include "tallyra/datamanager/reports/RankingReports.h"
#include "tallyra/datamanager/reports/ReportCanvas.h"
#include "tallyra/datamanager/reports/ShareReports.h"
#include "tallyra/datamanager/reports/TimeAxisGraph.h"
#include "tallyra/datamanager/reports/TotalsWindowRules.h"
#include "tallyra/totals/SumTotals.h"

#include <algorithm>
#include <cmath>

namespace tallyra {

std::shared_ptr<const ScrolledDrawing> ReportLayout::scrolledDrawing() const
{
    if (timeAxis)
        return timeAxis;
    return listPage;
}

bool isTimeAxisGraph(int report)
{
    return report >= DailySpendingGraph && report <= HourlyReceiptGraph;
}

QSize reportWindowTwips(int report)
{
    return isTimeAxisGraph(report) ? QSize(8000, 5700) : QSize(5200, 7200);
}

ReportOutcome DrawReport(int report, const ReportInput& input, QSize frameTwips,
                         drawing::PictureSurface& graph, drawing::PictureSurface& axis,
                         ReportLayout& layout)
{
    // Opening a report on no data does nothing.
    if (input.table.isEmpty())
        return {};
    Totals& totals = input.totals;
    // No day has a positive sum: the first one stands for the top day.
    totals.MaxDateIndex = 0;
    SumByDate(input.table, totals);
    SumByCategory(input.table, totals);
    ListStores(input.table, totals);

    // The last time-axis graph may have left a viewport over a drawing of
    // decades; shrunk first, the surface never holds that drawing whole.
    if (graph.hasViewport()) {
        graph.resize(0, 0);
        graph.clearViewport();
    }

    ReportCanvas canvas{graph, axis, frameTwips, layout};
    ReportOutcome outcome;
    switch (report) {
    case ReceiptReport: outcome = drawReceiptReport(input, canvas); break;
    case SpendingReport: outcome = drawSpendingReport(input, canvas); break;
    case StoreRankingReport: outcome = drawStoreRanking(input, canvas); break;
    case StoreShareReport: outcome = drawStoreShare(input, canvas); break;
    case DailySpendingGraph:
    case DailyReceiptGraph:
    case HourlySpendingGraph:
    case HourlyReceiptGraph: outcome = drawTimeAxisGraph(report, input, canvas); break;
    case CategoryRankingReport: outcome = drawCategoryRanking(input, canvas); break;
    case CategoryShareReport: outcome = drawCategoryShare(input, canvas); break;
    case CategoryStoreReport: outcome = drawCategoryStores(input, canvas); break;
    case TopItemsReport: outcome = drawTopItems(input, canvas); break;
    default: return {}; // an empty row of the list
    }
    layout.vScrollMax =
        totalsWindowRanges(report, 0, QSize(graph.widthTwips(), graph.heightTwips()), frameTwips)
            .vScrollMax;
    return outcome;
}

} // namespace tallyra
