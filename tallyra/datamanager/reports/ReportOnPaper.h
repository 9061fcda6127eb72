#pragma once
// The report on show as a picture for paper: its whole drawing, any part of
// it as the totals window shows it, and the line that heads its sheets.

#include "common/drawing/PictureSheets.h"
#include "common/drawing/PictureSurface.h"

#include <QDate>
#include <QFont>
#include <QSize>
#include <QString>

#include <memory>

namespace tallyra {

class ScrolledDrawing;

struct ReportOnShow {
    const drawing::PictureSurface& graph; // the window's drawing
    // The value axis panel where the window shows one: it stands 300 twips
    // down the frame's left edge whatever part of the drawing is in view.
    const drawing::PictureSurface* axis = nullptr;
    // The drawing where the window keeps only the part in view.
    std::shared_ptr<const ScrolledDrawing> scrolled;
    QSize frameTwips; // the window's drawing frame: a sheet shows at least as much
    bool scrollsSideways = false;
};

// A sheet shows at least what the window's frame shows, so a report that
// fits the window fits one sheet, and a wider graph or a taller list goes on
// over further sheets, a graph's each with the axis panel at its left.
drawing::PictureOnPaper reportOnPaper(const ReportOnShow& shown, const QString& heading,
                                      const QFont& headingFont);

// "日付別支出額　2026/12/13": the report's name and the day it was printed.
QString reportHeading(const QString& reportName, QDate printed);

} // namespace tallyra
