#pragma once
// The share reports: each entry's percentage of the listed total, and a pie.

#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ReportCanvas.h"

namespace tallyra {

// "店名別支出割合": the store ranking as shares, yellow to red.
ReportOutcome drawStoreShare(const ReportInput& input, ReportCanvas& canvas);

// "分類別支出割合": the category totals as shares, cyan to blue.
ReportOutcome drawCategoryShare(const ReportInput& input, ReportCanvas& canvas);

} // namespace tallyra
