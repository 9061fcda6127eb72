#pragma once
// The four bar graphs along a time axis: per date and per hour, of amounts
// and of receipts, with the value axis on a panel of its own.

#include "DrawReport.h"
#include "ReportCanvas.h"

namespace tallyra {

// Reports 5 to 8. The drawing is as high as the frame and as wide as its
// columns need (at least the frame); wider ones scroll sideways.
ReportOutcome drawTimeAxisGraph(int report, const ReportInput& input, ReportCanvas& canvas);

} // namespace tallyra
