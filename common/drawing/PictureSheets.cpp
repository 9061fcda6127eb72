/*
 * Cuts a drawing into sheet-sized rectangles and prints each on its own page under a heading line,
 * scaled to fit the device's printable area. printPicture derives the scale and the part height,
 * gets the rectangles from sheetParts, and asks picture.part for one rectangle at a time.
 * pdfOfPicture runs the same printing inside pdfOnA4 and passes the page-limit flag out through
 * its callback.
 */
#include "common/drawing/PictureSheets.h"

#include "common/drawing/TextSheets.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace drawing {

std::vector<QRect> sheetParts(const PictureOnPaper& picture, int partHeight)
{
    std::vector<QRect> parts;
    const QSize whole = picture.whole;
    if (whole.isEmpty())
        return parts;
    const int width = std::clamp(picture.sheet.width(), 1, whole.width());
    const int height = std::max(partHeight, 1);
    // A panel kept at the left covers that much of every part after the first.
    const int step = std::max(1, width - std::clamp(picture.keptLeft, 0, width - 1));
    for (int y = 0; y < whole.height();) {
        int next = std::min(y + height, whole.height());
        if (picture.rowPitch >= 1 && next < whole.height()) {
            const int betweenRows =
                int(std::floor(std::floor(next / picture.rowPitch) * picture.rowPitch));
            if (betweenRows > y)
                next = betweenRows;
        }
        for (int x = 0;; x += step) {
            parts.emplace_back(x, y, std::min(width, whole.width() - x), next - y);
            if (x + width >= whole.width())
                break;
        }
        y = next;
    }
    return parts;
}

bool wantsLandscape(const PictureOnPaper& picture)
{
    return picture.sheet.width() > picture.sheet.height();
}

PrintedSheets printPicture(QPagedPaintDevice& device, const PictureOnPaper& picture, int maxSheets)
{
    PrintedSheets printed;
    QPainter painter;
    if (!painter.begin(&device))
        return printed;
    painter.setFont(picture.headingFont);
    const QFontMetricsF metrics(painter.font(), &device);
    const QSizeF area = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const double headingHeight = metrics.lineSpacing() * 1.5;
    const double below = std::max(1.0, area.height() - headingHeight);
    const int sheetWidth = std::clamp(picture.sheet.width(), 1, std::max(1, picture.whole.width()));
    const int sheetHeight =
        std::clamp(picture.sheet.height(), 1, std::max(1, picture.whole.height()));
    // The smaller of the two factors, so one sheet of the drawing fits both the width and the
    // height left under the heading.
    const double scale = std::min(area.width() / sheetWidth, below / sheetHeight);
    // At least the sheet's height, which the scale was chosen to fit.
    const int partHeight = std::max(sheetHeight, int(std::floor(below / scale)));
    const std::vector<QRect> parts = sheetParts(picture, partHeight);
    // Counted before anything is printed, so the flag holds even when a later page fails.
    printed.tooMany = int(parts.size()) > maxSheets;
    const int sheets = std::min(int(parts.size()), maxSheets);
    for (int s = 0; s < sheets; ++s) {
        if (s > 0 && !device.newPage())
            return printed;
        painter.drawText(QPointF(0, metrics.ascent()), picture.heading);
        const QRect& part = parts[std::size_t(s)];
        // Pixels kept square and sharp: lines and text stay crisp, not blurred.
        painter.drawImage(QRectF(0, headingHeight, part.width() * scale, part.height() * scale),
                          picture.part(part));
    }
    printed.ok = painter.end();
    return printed;
}

PdfPages pdfOfPicture(const PictureOnPaper& picture, const QString& title, int maxSheets)
{
    PdfPages out;
    out.pdf =
        pdfOnA4(title, wantsLandscape(picture) ? QPageLayout::Landscape : QPageLayout::Portrait,
                [&](QPagedPaintDevice& device) {
                    const PrintedSheets printed = printPicture(device, picture, maxSheets);
                    out.tooMany = printed.tooMany;
                    return printed.ok;
                });
    return out;
}

} // namespace drawing
