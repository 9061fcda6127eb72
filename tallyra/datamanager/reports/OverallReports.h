#pragma once
// The two overall reports: receipts and spending over the whole data.

#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ReportCanvas.h"

namespace tallyra {

// "レシート総合レポート": period, days, receipts, item rows and how many of
// them have a category, with a pie of that rate.
ReportOutcome drawReceiptReport(const ReportInput& input, ReportCanvas& canvas);

// "支出額総合レポート": the total, the day of most spending and the daily average.
ReportOutcome drawSpendingReport(const ReportInput& input, ReportCanvas& canvas);

} // namespace tallyra
