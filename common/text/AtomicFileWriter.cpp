#include "AtomicFileWriter.h"

#include <QSaveFile>

#include <algorithm>

namespace text {

namespace {

// Large enough that a big text takes few calls, small enough that a short
// write is noticed near where it happened.
constexpr qint64 kChunkSize = 1 << 20;

} // namespace

bool AtomicFileWriter::write(const QString& path, const QByteArray& bytes)
{
    m_error.clear();

    // QSaveFile writes to a temporary file beside the target and renames it
    // over the target on commit(), so the old file survives any failure.
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the file at once and its count
    // is the real one: a buffered write that fails later, inside commit(),
    // was seen to leave a cut file in place of the old one (a size limit
    // reached while flushing goes unreported).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        return false;
    }

    const char* data = bytes.constData();
    const qint64 total = bytes.size();
    qint64 done = 0;
    while (done < total) {
        const qint64 want = std::min(kChunkSize, total - done);
        const qint64 written = writeChunk(file, data + done, want);
        if (written != want) {
            // A short count without an error is what a full disk can give;
            // commit() would then happily replace the target with a cut file.
            // The system's reason when there is one; a bare short count is
            // what a full disk can give.
            if (file.error() != QFileDevice::NoError)
                m_error = file.errorString();
            else
                m_error = QStringLiteral("書き込みが途中で止まりました（%1 バイト中 %2 バイト）。")
                              .arg(total)
                              .arg(done + std::max<qint64>(written, 0));
            file.cancelWriting();
            file.commit(); // refuses after cancelWriting() and removes the temporary file
            return false;
        }
        done += written;
    }

    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

qint64 AtomicFileWriter::writeChunk(QSaveFile& file, const char* data, qint64 size)
{
    return file.write(data, size);
}

} // namespace text
