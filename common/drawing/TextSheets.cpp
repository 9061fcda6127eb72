/*
 * Lays pages of plain text out on printed sheets and draws them, either on a paged device the
 * caller gives or into a PDF held in memory. layOutSheets splits each page at every line end and
 * wraps each line by a binary search over grapheme boundaries, measured with the font metrics. It
 * then cuts the wrapped lines into sheets of a whole number of line spacings. printTextPages
 * measures the device's paint area at its logical dpi, lays the pages out for it, and draws each
 * sheet line by line. pdfOnA4 sets up an A4 writer on a buffer and hands it to a drawing callback,
 * which pdfOfTextPages fills with printTextPages.
 */
#include "common/drawing/TextSheets.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

constexpr double LeastMarginMm = 10;

// The places a line may be cut: between graphemes, so that no character
// (nor a surrogate pair or a mark on its base) is split.
std::vector<qsizetype> cutPlaces(const QString& line)
{
    // The finder starts at position 0 and returns -1 when no boundary is left, so 0 is never
    // listed and the line's end is always the last place: "ab" gives {1, 2}.
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        places.push_back(at);
    return places;
}

// Cuts one line of text into printed lines no wider than `width`; each
// printed line holds at least one character.
void wrapLine(const QString& line, const QFontMetricsF& metrics, double width, QStringList& out)
{
    // An empty line is kept as an empty printed line, so a blank line still takes a row.
    if (line.isEmpty() || metrics.horizontalAdvance(line) <= width) {
        out << line;
        return;
    }
    const std::vector<qsizetype> places = cutPlaces(line);
    qsizetype start = 0;
    std::size_t first = 0; // the first cut place after `start`
    while (first < places.size()) {
        // The furthest cut place whose text from `start` still fits.
        std::size_t lo = first, hi = places.size();
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (metrics.horizontalAdvance(line.mid(start, places[mid] - start)) <= width)
                lo = mid;
            else
                hi = mid;
        }
        out << line.mid(start, places[lo] - start);
        start = places[lo];
        first = lo + 1;
    }
}

} // namespace

std::vector<QStringList> layOutSheets(const QStringList& pages, const QFontMetricsF& metrics,
                                      const QSizeF& area)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // The spacing is taken as at least 1 so the division cannot blow up, and a sheet holds at
    // least one line even when the area is shorter: height 2700 at spacing 50 gives 54 lines.
    const int linesPerSheet =
        std::max(1, int(std::floor(area.height() / std::max(1.0, metrics.lineSpacing()))));
    std::vector<QStringList> sheets;
    for (const QString& page : pages) {
        QStringList printed;
        for (const QString& line : page.split(lineEnd))
            wrapLine(line, metrics, area.width(), printed);
        // split always yields at least one line, so every page, even an empty one, takes at least
        // one sheet of its own.
        for (qsizetype from = 0; from < printed.size(); from += linesPerSheet)
            sheets.push_back(printed.mid(from, linesPerSheet));
    }
    return sheets;
}

void keepPrintMargins(QPagedPaintDevice& device)
{
    const QMarginsF now = device.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF least(std::max(now.left(), LeastMarginMm), std::max(now.top(), LeastMarginMm),
                          std::max(now.right(), LeastMarginMm),
                          std::max(now.bottom(), LeastMarginMm));
    device.setPageMargins(least, QPageLayout::Millimeter);
}

bool printTextPages(QPagedPaintDevice& device, const QStringList& pages, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), &device);
    // The area is in device pixels at the logical dpi, the same units as the metrics made for this
    // device.
    const QSizeF area = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const std::vector<QStringList> sheets = layOutSheets(pages, metrics, area);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // Every sheet after the first needs a new page before it is drawn.
        if (s > 0 && !device.newPage())
            return false;
        // The first baseline sits at the ascent, so the top of the first line meets the top of the
        // area.
        double baseline = metrics.ascent();
        for (const QString& line : sheets[s]) {
            painter.drawText(QPointF(0, baseline), line);
            baseline += metrics.lineSpacing();
        }
    }
    return painter.end();
}

QByteArray pdfOnA4(const QString& title, QPageLayout::Orientation orientation,
                   const std::function<bool(QPagedPaintDevice&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is scoped so that it is gone before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tallyra"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(orientation);
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(LeastMarginMm, LeastMarginMm, LeastMarginMm, LeastMarginMm),
                           QPageLayout::Millimeter);
        if (!draw(pdf))
            return {};
    }
    return buffer.data();
}

QByteArray pdfOfTextPages(const QStringList& pages, const QFont& font, const QString& title)
{
    return pdfOnA4(title, QPageLayout::Portrait,
                   [&](QPagedPaintDevice& device) { return printTextPages(device, pages, font); });
}

} // namespace drawing
