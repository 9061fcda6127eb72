#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSaveFile;

namespace text {

// Writes a whole file through a temporary file in the same folder and renames
// it over the target, so a failure leaves the old file as it was.
class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // Returns true when the file now holds exactly `bytes`; otherwise false
    // with the reason in errorString() and the target untouched.
    bool write(const QString& path, const QByteArray& bytes);

    // The same for content made a piece at a time: `next` fills the buffer
    // with the next piece and returns false when there is none left. Large
    // files need not be held in memory whole.
    bool writePieces(const QString& path, const std::function<bool(QByteArray&)>& next);
    QString errorString() const { return m_error; }

protected:
    // One chunk of the data. A full disk can make QSaveFile::write() take
    // fewer bytes than asked while commit() still succeeds, so every count is
    // checked. Tests override this to simulate such short writes.
    virtual qint64 writeChunk(QSaveFile& file, const char* data, qint64 size);

private:
    QString m_error;
};

} // namespace text
