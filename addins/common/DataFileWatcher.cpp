/*
 * Watches a data file by polling its stat stamp and, only when that changes, reads the bytes and
 * compares their SHA-1 digest with the version last shown before parsing them. The constructor
 * notes the shown version; start arms the timer that runs check and passes each change to the
 * callback; stop disarms it.
 */
#include "addins/common/DataFileWatcher.h"

#include "common/text/FileBytes.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace addins {
namespace {

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

FileStamp stampOf(const QString& path)
{
    // A failed stat gives the default stamp with exists false, so a missing file matches itself at
    // later checks.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    FileStamp s;
    s.exists = true;
    s.size = qint64(st.st_size);
    // Nanosecond precision: 2 s and 5 ns give 2000000005, so a rewrite within one second still
    // changes the stamp.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    // Device and inode tell apart a new file renamed over the old even when its size and time
    // agree.
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    return s;
}

DataFileWatcher::DataFileWatcher(QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_stamp(stampOf(m_path))
{
    const text::FileBytes file = text::FileBytes::read(m_path);
    if (file.ok())
        m_digest = digestOf(file.bytes());
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (std::optional<Change> change = check(); change && m_onChange)
            m_onChange(*change);
    });
}

void DataFileWatcher::start(std::function<void(Change&)> onChange)
{
    m_onChange = std::move(onChange);
    m_timer.start(PollMs);
}

void DataFileWatcher::stop()
{
    m_timer.stop();
    m_onChange = nullptr;
}

std::optional<DataFileWatcher::Change> DataFileWatcher::check()
{
    const FileStamp now = stampOf(m_path);
    if (now == m_stamp)
        return std::nullopt;
    // Taken before reading, so an unreadable file is told once until its stamp moves again.
    m_stamp = now;
    Change change;
    const text::FileBytes file = text::FileBytes::read(m_path);
    if (!file.ok()) {
        ReadOutcome outcome;
        outcome.status = file.status() == text::FileBytes::Status::NotFound
                             ? ReadOutcome::Status::NotFound
                             : ReadOutcome::Status::OpenFailed;
        outcome.systemReason = file.reason();
        // Forgetting the digest makes the same bytes, once back, count as new and be read.
        m_digest.clear();
        change.message = QStringLiteral("receipt.dat を読み込めないため、前のデータのままです: ") +
                         readErrorDetail(m_path, outcome);
        return change;
    }
    const QByteArray digest = digestOf(file.bytes());
    if (digest == m_digest)
        return std::nullopt; // rewritten with the same bytes
    m_digest = digest;
    const ReadOutcome outcome = ReadReceiptBytes(file.bytes(), change.rows);
    if (outcome.status == ReadOutcome::Status::NoRows) {
        change.message = QStringLiteral("receipt.dat にデータがないため、前のデータのままです。");
        return change;
    }
    if (!outcome.ok()) {
        change.message = QStringLiteral("receipt.dat を読み込めないため、前のデータのままです: ") +
                         readErrorDetail(m_path, outcome);
        return change;
    }
    change.replaced = true;
    change.message = QStringLiteral("receipt.dat を読み込み直しました。");
    if (outcome.skipped > 0)
        change.message += u' ' + skippedRowsMessage(outcome);
    return change;
}

} // namespace addins
