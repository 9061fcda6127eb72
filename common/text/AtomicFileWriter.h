#pragma once

#include <QByteArray>
#include <QString>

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
