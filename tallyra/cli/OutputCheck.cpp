/*
 * Records the errno of the first failed write or flush and stops writing after it, so the exit
 * status can tell lost output from finished output.
 */
#include "tallyra/cli/OutputCheck.h"

#include "tallyra/cli/CliCommands.h"

#include <QString>

#include <cerrno>

namespace tallyra::cli {

bool OutputCheck::write(QByteArrayView bytes)
{
    if (m_error != 0)
        return false;
    if (bytes.isEmpty())
        return true;
    // Cleared first so a stale errno is not blamed; EIO is used when the call failed without
    // setting one.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), m_file) !=
        std::size_t(bytes.size())) {
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool OutputCheck::finish()
{
    if (m_error != 0)
        return false;
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) {
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

int OutputCheck::exitStatus(int status) const
{
    if (m_error == 0 || m_error == EPIPE)
        return status;
    return complain(QStringLiteral("標準出力に書けませんでした。"), FileError);
}

} // namespace tallyra::cli
