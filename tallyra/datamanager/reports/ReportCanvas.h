#pragma once
// What a report draws on: the window's two surfaces and the frame they show in.

#include "common/drawing/PictureSurface.h"
#include "tallyra/datamanager/reports/DrawReport.h"

#include <QSize>
#include <QString>

namespace tallyra {

struct ReportCanvas {
    drawing::PictureSurface& graph;
    drawing::PictureSurface& axis; // the time-axis graphs' axis panel
    QSize frame;                   // the window's drawing frame, twips
    ReportLayout& layout;
};

// The state every report starts from, whatever the last one left: the text
// font at 9.75 pt, regular, black; no fill, the default dark red fill colour.
void resetSurface(drawing::PictureSurface& surface, const QString& fontName);

// An empty line, the title in bold, an empty line.
void printTitle(drawing::PictureSurface& surface, const QString& title);

// A report's failing step: stops it, with the read error message when the
// report shows one.
ReportOutcome readError();
ReportOutcome silentStop();

} // namespace tallyra
