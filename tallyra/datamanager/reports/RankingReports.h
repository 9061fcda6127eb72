#pragma once
// The ranking lists: stores, categories, categories split by store, and the
// twenty dearest items. Each grows as long as its list and scrolls.

#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ReportCanvas.h"

namespace tallyra {

// "店名別支出額ランキング": stores by spending, with receipt counts and bars.
ReportOutcome drawStoreRanking(const ReportInput& input, ReportCanvas& canvas);

// "分類別支出額ランキング": categories by spending, with item counts and bars.
ReportOutcome drawCategoryRanking(const ReportInput& input, ReportCanvas& canvas);

// "分類別店舗構成": each category with the stores it was bought at.
ReportOutcome drawCategoryStores(const ReportInput& input, ReportCanvas& canvas);

// "明細支出高額ＴＯＰ２０": the twenty dearest item rows.
ReportOutcome drawTopItems(const ReportInput& input, ReportCanvas& canvas);

} // namespace tallyra
