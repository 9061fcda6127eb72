#pragma once

#include "tallyra/imagereading/ReceiptImage.h"
#include "tallyra/imagereading/TextRecognizer.h"
#include "tallyra/imagereading/Vocabulary.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace tallyra {

// Makes the recognizer a run reads with, on the run's own thread (an engine
// is never shared between threads); null with `error` saying why.
using RecognizerMaker =
    std::function<std::unique_ptr<imagereading::TextRecognizer>(QString& error)>;

// One image read: its draft (or why there is none) and the picture shown beside the text.
struct ReadReceiptImage {
    imagereading::ImageDraft read;
    QImage picture;  // the image as the user sees it, scaled down to a screen's size
    QSize shownSize; // the size the draft's boxes are measured in
};

// Reads images one after another on a thread of its own, so the window goes
// on while the engine works. Results come on the thread that made the run.
class ImageReadingRun : public QObject {
    Q_OBJECT
public:
    ImageReadingRun(QStringList paths, RecognizerMaker makeRecognizer,
                    std::optional<imagereading::Vocabulary> vocabulary, QObject* parent = nullptr);
    // Stops after the image being read and waits for that.
    ~ImageReadingRun() override;

    void start();
    // No image after the one being read; what that one gives is not sent.
    void cancel() { m_cancelled = true; }
    bool isRunning() const;

Q_SIGNALS:
    void imageRead(int index, std::shared_ptr<const tallyra::ReadReceiptImage> image);
    // The run is over; `error` when no recognizer could be made.
    void finished(const QString& error);

private:
    void run();

    const QStringList m_paths;
    const RecognizerMaker m_makeRecognizer;
    const std::optional<imagereading::Vocabulary> m_vocabulary;
    std::atomic<bool> m_cancelled{false};
    QThread* m_thread = nullptr;
};

// The image as the user sees it (turned as its EXIF says), at most
// `longestSide` pixels on its longer side; null when it cannot be read.
QImage pictureOfImage(const QString& path, int longestSide = 1600);

} // namespace tallyra
