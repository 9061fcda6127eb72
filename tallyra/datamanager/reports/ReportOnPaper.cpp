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
constexpr int BlankBelow = 8;     // pixels kept under the last drawn row

// The rows down to the last one that holds anything but the back colour:
// a report drawn whole on a surface taller than its lines would otherwise
// put blank sheets out.
int drawnHeight(const QImage& image, QColor back)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = back.rgb();
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((row[x] | 0xff000000u) != (ground | 0xff000000u))
                return std::min(rgb.height(), y + 1 + BlankBelow);
    }
    return 0;
}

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
        paper.rowPitch = double(shown.scrolled->rowHeightTwips()) / text::TwipsPerPixel;
        drawn = [drawing = shown.scrolled, wholeWidth](const QRect& part) {
            drawing::PictureSurface surface;
            drawing->drawPart(surface, wholeWidth, twipsOf(part));
            return surface.image();
        };
    } else {
        const QImage whole = shown.graph.image();
        paper.whole = QSize(whole.width(), drawnHeight(whole, shown.graph.backColor()));
        drawn = [whole](const QRect& part) { return whole.copy(part); };
    }
    const QImage axis = shown.axis ? shown.axis->image() : QImage();
    paper.keptLeft = axis.width();
    paper.part = [drawn, axis](const QRect& part) {
        QImage image(part.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, drawn(part));
        if (!axis.isNull())
            painter.drawImage(0, twipsToPixels(AxisPanelTop), axis);
        return image;
    };
    // What the window shows at once: the frame's width of a drawing that
    // scrolls sideways, else the whole width (a few pixels of which may be
    // under the scroll bar).
    paper.sheet = twipsToPixels(QRect(QPoint(), shown.frameTwips)).size();
    if (!shown.scrollsSideways)
        paper.sheet.setWidth(paper.whole.width());
    return paper;
}

QString reportHeading(const QString& reportName, QDate printed)
{
    return reportName + QStringLiteral("　") + printed.toString(QStringLiteral("yyyy/M/d"));
}

} // namespace tallyra
