#pragma once
// Plain text on paper: pages of text laid out on printed sheets so that no
// line is lost at any font size and no line runs off the paper's edge.

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace drawing {

// The lines each sheet shows, top to bottom. A line wider than `area` goes
// on over as many printed lines as it needs, cut between characters; a page
// of text with more lines than fit a sheet goes on over further sheets, and a
// new page of text always starts a new sheet. Line ends may be CR LF, CR or LF.
std::vector<QStringList> layOutSheets(const QStringList& pages, const QFontMetricsF& metrics,
                                      const QSizeF& area);

// Margins of at least 10 mm (more where the device cannot print closer to
// the edge): some queues report the whole sheet as printable.
void keepPrintMargins(QPagedPaintDevice& device);

// Lays the pages out at `font` on the device's printable area and prints
// them; false when a sheet could not be begun or the device failed.
bool printTextPages(QPagedPaintDevice& device, const QStringList& pages, const QFont& font);

// A PDF on A4 paper at 300 dpi, 10 mm from the edges, of what `draw` puts on
// the device; empty when `draw` fails.
QByteArray pdfOnA4(const QString& title, QPageLayout::Orientation orientation,
                   const std::function<bool(QPagedPaintDevice&)>& draw);

// A PDF of the pages on A4 paper, for saving where there is no printer.
QByteArray pdfOfTextPages(const QStringList& pages, const QFont& font, const QString& title);

} // namespace drawing
