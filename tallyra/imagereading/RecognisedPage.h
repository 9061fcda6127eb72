#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace tallyra::imagereading {

// What a text recognizer read, in pixels of the image as the user sees it
// (after its EXIF rotation). Confidences run from 0 to 1.
struct RecognisedWord {
    QString text;
    QRect box;
    double confidence = 0;
};

struct RecognisedLine {
    QString text;
    QRect box;
    double confidence = 0;
    std::vector<RecognisedWord> words; // may be empty when the engine gives lines only
};

struct RecognisedPage {
    QSize size;
    std::vector<RecognisedLine> lines; // top to bottom
};

} // namespace tallyra::imagereading
