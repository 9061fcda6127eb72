#pragma once

#include "tallyra/imagereading/RecognisedPage.h"

#include <QImage>

namespace tallyra::imagereading {

// Reads the text lines of an image, top to bottom, with boxes in the
// image's pixels. The layout reader needs only what this gives, so it is
// tested without images or an engine.
class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;
    virtual RecognisedPage recognise(const QImage& image) = 0;
};

} // namespace tallyra::imagereading
