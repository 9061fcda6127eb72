#pragma once
// A FIFO that nobody writes to: opening it for reading waits for ever, which
// is what a reader must never do.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra::test {

inline void makeFifo(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

// Runs `read` and tells whether it came back by itself. A reader stuck on
// the FIFO is let go (a writer opens and closes it) so the test can end.
template <typename Read> bool returnsWithoutWaiting(const QString& fifo, Read read)
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    if (fd >= 0)
        ::close(fd);
    done.get();
    return false;
}

} // namespace tallyra::test
