#pragma once
// Follows the receipt.dat an add-in shows: Tallyra replaces it on every
// reload (a new file renamed over the old), and a running add-in reads it
// again instead of needing a restart.

#include "addins/common/ReceiptData.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace addins {

// What identifies one version of a file without reading it.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const QString& path);

class DataFileWatcher : public QObject {
    Q_OBJECT
public:
    // What became of the file at a check.
    struct Change {
        bool replaced = false; // new rows to show; otherwise the old data stays
        DataTable rows;        // when replaced
        QString message;       // what to tell the user
    };

    // Notes the file as it is now: the version the add-in shows.
    explicit DataFileWatcher(QString path, QObject* parent = nullptr);

    // How often the file is looked at: a replaced file is read within a second.
    static constexpr int PollMs = 500;

    // Starts looking at the file every PollMs and handing each change to `onChange`.
    void start(std::function<void(Change&)> onChange);
    void stop();

    // Looks at the file now. Nothing when it is as it was, also when it was
    // replaced by the same bytes; a file that is gone or cannot be read is
    // told once, until it changes again.
    std::optional<Change> check();

private:
    QString m_path;
    FileStamp m_stamp;
    QByteArray m_digest; // of the bytes last shown
    QTimer m_timer;
    std::function<void(Change&)> m_onChange;
};

} // namespace addins
