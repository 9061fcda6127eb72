#pragma once
// The twelve totals reports, drawn into picture surfaces. The totals window
// shows the surfaces; everything here works without a window.

#include "common/drawing/PictureSurface.h"
#include "tallyra/parser/ItemTable.h"
#include "tallyra/totals/Totals.h"

#include <QSize>
#include <QString>

#include <memory>

namespace tallyra {

class ListPage;
class ReportTargets;
class ScrolledDrawing;
class TimeAxisGraph;

// Everything a report reads. The report rebuilds the totals tables it needs.
struct ReportInput {
    const ItemTable& table;
    int receiptCount = 0; // store lines accepted by the last parse
    double afterTax = 0;  // the after-tax total of the tax pass
    Totals& totals;
    QString fontName; // the text font setting; empty keeps the surfaces' font
};

// Report numbers are the rows of the totals list; rows 2 and 12 are empty.
enum ReportKind {
    ReceiptReport = 0,
    SpendingReport = 1,
    StoreRankingReport = 3,
    StoreShareReport = 4,
    DailySpendingGraph = 5,
    DailyReceiptGraph = 6,
    HourlySpendingGraph = 7,
    HourlyReceiptGraph = 8,
    CategoryRankingReport = 9,
    CategoryShareReport = 10,
    CategoryStoreReport = 11,
    TopItemsReport = 13,
};

bool isTimeAxisGraph(int report);

// The totals window's outer size for a report, in twips: 8000 x 5700 for the
// time-axis graphs, otherwise 5200 x 7200.
QSize reportWindowTwips(int report);

// How the window must show the drawing.
struct ReportLayout {
    bool vScroll = false; // which to show
    bool hScroll = false;
    bool axisPanel = false;
    // (drawing height - frame height) / 15 rounded, never negative.
    int vScrollMax = 0;
    // Time-axis graphs: (width - frame width) / 15 rounded when positive;
    // -1 otherwise, which keeps the scroll bar's previous maximum.
    int hScrollMax = -1;
    // A time-axis graph leaves only a frame's width of its drawing on the
    // surface; this draws whatever part scrolling or a wider frame shows.
    std::shared_ptr<const TimeAxisGraph> timeAxis;
    // So does a list report with a frame's height of its page.
    std::shared_ptr<const ListPage> listPage;

    // The bars, sectors and entries a click can open the items of; none for
    // a report without any.
    std::shared_ptr<const ReportTargets> targets;

    // Whichever of the two the report left; none for a report drawn whole.
    std::shared_ptr<const ScrolledDrawing> scrolledDrawing() const;
};

struct ReportOutcome {
    bool complete = true;
    // "読み込みエラーです。" when the report stopped on a failing step and its
    // rule shows that; empty otherwise (also when it stopped silently).
    QString message;
};

// Draws report `report` into `graph` and, for the time-axis graphs, into
// `axis` (the axis panel, 900 twips wide, standing 300 twips lower than
// `graph`), given the size of the window's drawing frame in twips. Sets the
// surfaces' sizes itself. What was drawn before a failing step stays. A
// time-axis graph is drawn from its left end, a list report from its top
// (each a frame of it); every other report whole.
ReportOutcome DrawReport(int report, const ReportInput& input, QSize frameTwips,
                         drawing::PictureSurface& graph, drawing::PictureSurface& axis,
                         ReportLayout& layout);

} // namespace tallyra
