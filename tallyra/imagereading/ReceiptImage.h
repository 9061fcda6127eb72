#pragma once

#include "tallyra/imagereading/ReceiptDraft.h"
#include "tallyra/imagereading/RecognisedPage.h"
#include "tallyra/imagereading/TextRecognizer.h"
#include "tallyra/imagereading/Vocabulary.h"

#include <QImage>
#include <QString>

#include <optional>

namespace tallyra::imagereading {

// An image ready for recognition: turned as its EXIF orientation says,
// scaled down when very large, grey, faded print stretched to full contrast.
struct PreparedImage {
    QImage image;    // null when the file could not be read
    QSize shownSize; // the image as the user sees it, after its EXIF rotation
    QString error;   // why it could not be read, naming the file
};

// Reads an image by its content, whatever its name: PNG, JPEG, TIFF, BMP.
// A PDF, a HEIC photo, an empty or broken file gets a message.
PreparedImage prepareReceiptImage(const QString& path);

// What a file is by its content, whatever its name: an image the reader
// takes, a picture it does not (a PDF, a HEIC photo), or anything else.
enum class PictureKind { Image, UnreadablePicture, Other };
PictureKind pictureKind(const QString& path);

// One image read into a draft, its boxes in pixels of the image as shown.
struct ImageDraft {
    QString image;
    std::optional<ReceiptDraft> draft; // none when the image could not be read
    RecognisedPage page;
    QString error;
};

ImageDraft readReceiptImage(const QString& path, TextRecognizer& recognizer,
                            const Vocabulary* vocabulary = nullptr);

// The longest side an image is recognised at: a receipt of 80 mm at 300 dpi
// is under a thousand pixels wide, so a photo gets room for its margins.
inline constexpr int MaxRecognisedSide = 3500;

} // namespace tallyra::imagereading
