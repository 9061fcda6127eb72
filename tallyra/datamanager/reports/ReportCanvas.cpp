/*
 * Holds the helpers every report uses: restoring a surface to a fixed starting state, printing a
 * bold title, and ending with a failing outcome.
 */
#include "tallyra/datamanager/reports/ReportCanvas.h"

namespace tallyra {

void resetSurface(drawing::PictureSurface& surface, const QString& fontName)
{
    // An empty font name keeps the surface's current font.
    if (!fontName.isEmpty())
        surface.setFontName(fontName);
    surface.setFontSize(9.75);
    surface.setFontBold(false);
    surface.setForeColor(Qt::black);
    surface.setBackColor(Qt::white);
    surface.setFillStyle(drawing::FillStyle::Transparent);
    surface.setFillColor(QColor(128, 0, 0));
    surface.setLineWidth(1);
}

void printTitle(drawing::PictureSurface& surface, const QString& title)
{
    surface.newLine();
    surface.setFontBold(true);
    surface.printLine({title});
    surface.setFontBold(false);
    surface.newLine();
}

ReportOutcome readError()
{
    return {false, QStringLiteral("読み込みエラーです。")};
}

ReportOutcome silentStop()
{
    // Fails with an empty message, for a report that stops without showing one.
    return {false, QString()};
}

} // namespace tallyra
