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
    bool given = false;
    return writePieces(path, [&](QByteArray& piece) {
        if (given)
            return false;
        piece = bytes;
        given = true;
        return true;
    });
}

bool AtomicFileWriter::writePieces(const QString& path,
                                   const std::function<bool(QByteArray&)>& next)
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

    QByteArray piece;
    qint64 done = 0;
    while (next(piece)) {
        const char* data = piece.constData();
        const qint64 total = piece.size();
        for (qint64 at = 0; at < total;) {
            const qint64 want = std::min(kChunkSize, total - at);
            const qint64 written = writeChunk(file, data + at, want);
            if (written != want) {
                // The system's reason when there is one; a bare short count is
                // what a full disk can give, and commit() would then happily
                // replace the target with a cut file.
                if (file.error() != QFileDevice::NoError)
                    m_error = file.errorString();
                else
                    m_error = QStringLiteral("書き込みが途中で止まりました（%1 バイト目まで）。")
                                  .arg(done + at + std::max<qint64>(written, 0));
                file.cancelWriting();
                file.commit(); // refuses after cancelWriting() and removes the temporary file
                return false;
            }
            at += written;
        }
        done += total;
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
