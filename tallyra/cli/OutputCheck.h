#pragma once

#include <QByteArrayView>

#include <cstdio>

namespace tallyra::cli {

// A command's printing, checked: a full disk or a closed terminal is a
// failure of the command, not a silent loss of its output.
class OutputCheck {
public:
    explicit OutputCheck(std::FILE* f) : m_file(f) {}

    // Writes all of `bytes`; false once anything failed, after which nothing
    // more is written.
    bool write(QByteArrayView bytes);
    // Pushes out what is buffered; false when anything failed.
    bool finish();

    // The command's exit status: `status` when everything was written, and
    // also when the reader closed the pipe early (as `| head` does: it wanted
    // no more, and there is nothing to say); otherwise FileError, after the
    // message on standard error.
    int exitStatus(int status) const;

private:
    std::FILE* m_file;
    int m_error = 0; // errno of the first failure
};

} // namespace tallyra::cli
