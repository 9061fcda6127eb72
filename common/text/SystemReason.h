#pragma once
// What went wrong with a file, in the words the messages use.

#include <QString>

namespace text {

// The cause behind a failed system call, said plainly: a full disk, a
// missing permission, a read-only disk, ... so that a message never shows a
// bare byte count or an English system text for the common cases.
QString systemReason(int errorNumber);

} // namespace text
