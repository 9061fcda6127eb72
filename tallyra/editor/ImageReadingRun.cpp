/*
 * Reads a list of receipt images on a worker thread and reports back through queued signals.
 * start() runs run() on a new QThread. For each path it emits imageRead with the path's index and
 * the result. It ends with finished, whose text is non-empty only when no recognizer could be
 * made. The destructor cancels and waits for the thread.
 */
#include "tallyra/editor/ImageReadingRun.h"

#include <QImageReader>
#include <QThread>

namespace tallyra {

ImageReadingRun::ImageReadingRun(QStringList paths, RecognizerMaker makeRecognizer,
                                 std::optional<imagereading::Vocabulary> vocabulary,
                                 QObject* parent)
    : QObject(parent), m_paths(std::move(paths)), m_makeRecognizer(std::move(makeRecognizer)),
      m_vocabulary(std::move(vocabulary))
{
}

ImageReadingRun::~ImageReadingRun()
{
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ImageReadingRun::start()
{
    // The thread calls run() on this object, which is why the destructor waits for it before
    // deleting anything.
    m_thread = QThread::create([this] { run(); });
    m_thread->start();
}

bool ImageReadingRun::isRunning() const
{
    return m_thread && !m_thread->isFinished();
}

void ImageReadingRun::run()
{
    // Sent as queued calls on this object: dropped if it is gone by then.
    const auto send = [this](auto call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    QString error;
    // Made on the worker thread, and destroyed there when run() returns.
    const std::unique_ptr<imagereading::TextRecognizer> recognizer = m_makeRecognizer(error);
    if (!recognizer) {
        send([this, error] { Q_EMIT finished(error); });
        return;
    }
    const imagereading::Vocabulary* vocabulary = m_vocabulary ? &*m_vocabulary : nullptr;
    // m_cancelled is checked before each image and again after each read.
    for (int i = 0; i < m_paths.size() && !m_cancelled; ++i) {
        auto image = std::make_shared<ReadReceiptImage>();
        image->read = imagereading::readReceiptImage(m_paths[i], *recognizer, vocabulary);
        if (image->read.draft) {
            image->picture = pictureOfImage(m_paths[i]);
            image->shownSize = image->read.page.size;
        }
        // A cancel during a slow read drops that image's result instead of sending it.
        if (m_cancelled)
            break;
        send([this, i, image = std::shared_ptr<const ReadReceiptImage>(image)] {
            Q_EMIT imageRead(i, image);
        });
    }
    send([this] { Q_EMIT finished(QString()); });
}

QImage pictureOfImage(const QString& path, int longestSide)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // Example: a 4000 x 3000 image with longestSide 2000 is read at 2000 x 1500; smaller images,
    // or images whose size the reader cannot tell, are read as stored.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > longestSide)
        reader.setScaledSize(stored.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace tallyra
