#pragma once
// A drawing on paper: a picture too wide or too tall for one sheet goes on
// over as many sheets as it needs, each headed by a line of text, without
// the whole picture ever being held at once.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace drawing {

struct PictureOnPaper {
    QSize whole; // the whole drawing, in pixels
    // How much of the drawing a sheet shows at least, as large as the sheet
    // takes it: a sheet shows this much of the width and as much of the
    // height as fits.
    QSize sheet;
    // Pixels at the left of every part where the drawing shows a panel of
    // its own (a value axis kept in view): the parts overlap by as much, so
    // nothing of the drawing is hidden under it.
    int keptLeft = 0;
    // The height of the drawing's rows of text, in pixels, where it is made
    // of them: a sheet then ends between two rows, never through one.
    double rowPitch = 0;
    std::function<QImage(const QRect&)> part; // any part of the drawing, as shown
    QString heading;                          // the line at the top of every sheet
    QFont headingFont;
};

// The parts of the drawing that the sheets show, in reading order (across,
// then down): `sheet` wide and at most `partHeight` high (less where a sheet
// ends between rows, and at the right and bottom ends). Empty for an empty
// drawing.
std::vector<QRect> sheetParts(const PictureOnPaper& picture, int partHeight);

// How the sheets lie: across where `sheet` is wider than high.
bool wantsLandscape(const PictureOnPaper& picture);

struct PrintedSheets {
    bool ok = false;
    bool tooMany = false; // the drawing needs more sheets than were printed
};

// Prints at most `maxSheets` sheets on the device's printable area; not ok
// when a sheet could not be begun or the device failed.
PrintedSheets printPicture(QPagedPaintDevice& device, const PictureOnPaper& picture, int maxSheets);

// A PDF of printed pages; empty bytes when the pages could not be drawn.
struct PdfPages {
    QByteArray pdf;
    bool tooMany = false; // stopped at the page limit
};

// A PDF of the sheets on A4 paper.
PdfPages pdfOfPicture(const PictureOnPaper& picture, const QString& title, int maxSheets);

} // namespace drawing
