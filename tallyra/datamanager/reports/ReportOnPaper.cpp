/*
 * Turns the report on show into a PictureOnPaper for printing. It supplies the whole size, a
 * function that renders any pixel part, the axis width kept at the left, and a sheet at least the
 * size of the frame. A scrolled report is redrawn part by part from its ScrolledDrawing onto a
 * fresh surface. Any other report is cut from the graph's finished image.
 */
#include "tallyra/datamanager/reports/ReportOnPaper.h"

#include "common/text/Twips.h"
#include "tallyra/datamanager/reports/ScrolledDrawing.h"

#include <QPainter>

#include <algorithm>

namespace tallyra {
namespace {

using text::pixelsToTwips;
using text::twipsToPixels;

constexpr int AxisPanelTop = 300; // twips below the frame's top edge

// Converts each coordinate and size separately from pixels to twips.
QRect twipsOf(const QRect& pixels)
{
    return QRect(pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()),
                 pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

} // namespace

drawing::PictureOnPaper reportOnPaper(const ReportOnShow& shown, const QString& heading,
                                      const QFont& headingFont)
{
    drawing::PictureOnPaper paper;
    paper.heading = heading;
    paper.headingFont = headingFont;
    std::function<QImage(const QRect&)> drawn;
    if (shown.scrolled) {
        const int wholeWidth = shown.graph.widthTwips();
        paper.whole =
            QSize(twipsToPixels(wholeWidth), twipsToPixels(shown.scrolled->heightTwips()));
        // Capturing the shared pointer keeps the drawing alive for as long as the part function
        // is.
        drawn = [drawing = shown.scrolled, wholeWidth](const QRect& part) {
            drawing::PictureSurface surface;
            drawing->drawPart(surface, wholeWidth, twipsOf(part));
            return surface.image();
        };
    } else {
        const QImage whole = shown.graph.image();
        paper.whole = whole.size();
        drawn = [whole](const QRect& part) { return whole.copy(part); };
    }
    const QImage axis = shown.axis ? shown.axis->image() : QImage();
    // Is 0 when there is no axis, since a null image has no width.
    paper.keptLeft = axis.width();
    paper.part = [drawn, axis](const QRect& part) {
        // The white fill covers whatever the drawn part leaves. The axis is painted over the part
        // at the same height on every sheet, whatever its position.
        QImage image(part.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, drawn(part));
        if (!axis.isNull())
            painter.drawImage(0, twipsToPixels(AxisPanelTop), axis);
        return image;
    };
    paper.sheet = twipsToPixels(QRect(QPoint(), shown.frameTwips)).size();
    return paper;
}

QString reportHeading(const QString& reportName, QDate printed)
{
    // Uses a full-width space as the separator and prints the day and month without leading zeros.
    return reportName + QStringLiteral("　") + printed.toString(QStringLiteral("yyyy/M/d"));
}

} // namespace tallyra
