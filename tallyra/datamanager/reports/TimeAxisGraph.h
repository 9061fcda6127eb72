#pragma once
// The four bar graphs along a time axis: per date and per hour, of amounts
// and of receipts, with the value axis on a panel of its own.

#include "tallyra/datamanager/reports/DrawReport.h"
#include "tallyra/datamanager/reports/ReportCanvas.h"
#include "tallyra/datamanager/reports/ScrolledDrawing.h"

#include <QDate>
#include <QString>

#include <vector>

namespace tallyra {

// A time-axis graph as worked out when its report opened: enough to draw any
// part of it again. Its surface holds only the part in view, a frame's width:
// over a span of decades (one mistyped year is enough) the whole drawing would
// take hundreds of megabytes, and the window shows one frame of it at a time.
class TimeAxisGraph final : public ScrolledDrawing {
public:
    struct Bar {
        int column = 0;
        double value = 0;
    };

    // `bars` in column order; `linesWidth` is how far the baseline and grid
    // lines run (the drawing's width when it was opened).
    TimeAxisGraph(int report, QString fontName, int height, int linesWidth, QDate firstDay,
                  int columns, std::vector<Bar> bars, double scaleTop, int gridCount);

    // Draws the part of the drawing from `origin` on, `viewWidth` wide (twips),
    // on `graph` sized to `wholeWidth` by the graph's height. Every pixel
    // comes out as it would in the whole drawing.
    void drawView(drawing::PictureSurface& graph, int wholeWidth, int origin, int viewWidth) const;
    // The graph is as high as the frame it opened in and always drawn whole
    // in height: only the view's left edge and width count.
    void drawPart(drawing::PictureSurface& graph, int wholeWidth, const QRect& view) const override;
    int heightTwips() const override { return m_height; }

    // Days of a per-date graph, 24 for the hours.
    int columns() const { return m_columns; }

private:
    void drawDateColumns(drawing::PictureSurface& g) const;
    void drawHourColumns(drawing::PictureSurface& g) const;
    int yOf(double value) const;

    int m_report;
    QString m_fontName;
    int m_height;
    int m_linesWidth;
    QDate m_firstDay;
    int m_columns;
    std::vector<Bar> m_bars;
    double m_scaleTop;
    int m_gridCount;
};

// Reports 5 to 8. The drawing is as high as the frame and as wide as its
// columns need (at least the frame); wider ones scroll sideways. The graph
// surface gets the frame's width of it from the left end; the layout carries
// the graph for drawing the rest.
ReportOutcome drawTimeAxisGraph(int report, const ReportInput& input, ReportCanvas& canvas);

} // namespace tallyra
