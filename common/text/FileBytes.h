#pragma once
// A whole file's bytes, read only from a regular file and never waiting on one
// that is not (a FIFO without a writer, a terminal, a device).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

class FileBytes {
public:
    enum class Status { Ok, NotFound, NotRegularFile, ReadFailed };

    FileBytes() = default;
    ~FileBytes();
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    Status status() const { return m_status; }
    bool ok() const { return m_status == Status::Ok; }
    // Why the file could not be read, for the message; empty when it was.
    QString reason() const { return m_reason; }
    // The bytes, valid while this object lives.
    QByteArrayView bytes() const;

    // Reads the whole of `path`. Large files are mapped from the page cache
    // instead of being copied.
    static FileBytes read(const QString& path);

private:
    void release();

    Status m_status = Status::ReadFailed;
    QString m_reason;
    void* m_mapped = nullptr;
    qsizetype m_mappedSize = 0;
    QByteArray m_copy;
};

// Why a file of this kind (st_mode) is no regular file, e.g. "名前付きパイプ
// (FIFO) です。"; empty for a regular file.
QString notRegularFileReason(unsigned mode);

} // namespace text
