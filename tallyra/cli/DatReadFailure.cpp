/*
 * Turns a ReadOutcome into a message and exit status. No rows gives NoData, and a missing or
 * unopenable file gives the common cannot-read message. Bad bytes or too few fields give the
 * add-ins' own error title and detail.
 */
#include "tallyra/cli/DatReadFailure.h"

#include "tallyra/cli/CliCommands.h"

namespace tallyra::cli {

int complainAboutRead(const QString& path, const addins::ReadOutcome& read)
{
    using Status = addins::ReadOutcome::Status;
    switch (read.status) {
    case Status::Ok: return Ok;
    case Status::NoRows: return complain(QStringLiteral("データがありません。"), NoData);
    case Status::NotFound:
    case Status::OpenFailed:
        // Said as for every other file the commands read.
        return complain(cannotRead(path, read.systemReason), FileError);
    case Status::InvalidBytes:
    case Status::TooFewFields: break;
    }
    return complain(addins::readErrorTitle() + u'\n' + addins::readErrorDetail(path, read),
                    FileError);
}

} // namespace tallyra::cli
